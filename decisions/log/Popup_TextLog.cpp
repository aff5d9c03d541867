/*
 * Keeps one scene object per message of the library's log and previews the card or country whose
 * name is clicked. RebuildTextList fetches the library's whole log, while AddTextLogLine appends
 * one message and refetches the earlier ones when the line count disagrees. Both end in AddLine,
 * which converts the message, makes a line from the template and hides it if it is bot output.
 * Clicks come back from a line to the two HandleClick methods, which replace the current preview.
 * The methods that add lines or open previews initialise on demand, so they also work before
 * OnCreate.
 */
#include "decisions/log/Popup_TextLog.h"

#include "board/KestrovanGame.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "decisions/log/TextLogMarkup.h"
#include "decisions/log/TextLogTextLine.h"
#include "decisions/popups/PopupParts.h"
#include "engine/core/Engine.h"
#include "engine/text/RichText.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/localization/UILocalizedText.h"
#include "library/KestrovanLib.h"

#include <charconv>

namespace kestrovan {
namespace {

constexpr std::string_view k_botMark = "[BOT]";
constexpr std::string_view k_tabSpaces = "   ";

// The whole text must be one number that fits 32 bits: "12" gives 12, while "", "12a" and " 12"
// give nothing.
std::optional<std::int32_t> ParseID(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Needed for localized text only: ConvertLinks has already replaced the tabs of the message
// itself, but expanding a key can bring in new ones.
std::string ReplaceTabs(std::string_view text) {
    std::string result;
    for (const char character : text) {
        if (character == '\t')
            result += k_tabSpaces;
        else
            result += character;
    }
    return result;
}

} // namespace

void Popup_TextLog::OnCreate() {
    if (!m_bInitialized)
        Initialize();
}

void Popup_TextLog::OnTeardown() {
    ClearTextList();
    DestroyCreatedObj(false);
}

void Popup_TextLog::Initialize() {
    m_bInitialized = true;
    m_textLogList.clear();
    ResetColorStrings();
    FindManagers();
    DestroyCreatedObj(true);
}

// Without a game the handles stay as they were, so the click handlers call this again while their
// manager is missing.
void Popup_TextLog::FindManagers() {
    if (KestrovanGame* game = KestrovanGame::Find(GetEngine())) {
        m_CardManager = game->GetCardManager();
        m_CountryManager = game->GetCountryManager();
    }
}

// The tags are copies made from the two colours. After a colour changes, this must run again, and
// lines that already exist keep their old tags until they are rebuilt.
void Popup_TextLog::ResetColorStrings() {
    m_countryTextColorString = engine::MakeColorTag(m_countryTextColor);
    m_cardTextColorString = engine::MakeColorTag(m_cardTextColor);
}

void Popup_TextLog::RebuildTextList() {
    if (!m_bInitialized)
        Initialize();
    // Hidden before any line is added, because AddLine reads this object's state: while it is
    // hidden, lines with the bot mark are hidden too, whatever the toggle says.
    popup::SetShown(m_showBotObject, false);
    ClearTextList();
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    const std::uint32_t count = library.GetOutputMessageLogCount();
    // The label offers the opposite of the toggle's state; a missing toggle counts as off.
    if (m_showBotText)
        m_showBotText->SetKeyText(m_showBotOutput && m_showBotOutput->IsOn() ? "UI_HidBotOutput" : "UI_ShowBotOutput");
    AddEntries(0, count);
}

// `expectedIndex` is also the number of lines that must already stand. With 5 lines and an index
// of 7, the list is cleared, entries 0 to 6 are fetched and `logLine` becomes the eighth line. If
// one of those entries could not be fetched, the list stays one short and the next call rebuilds
// it again.
void Popup_TextLog::AddTextLogLine(std::string_view logLine, std::uint32_t expectedIndex) {
    if (!m_bInitialized)
        Initialize();
    if (m_textLogList.size() != expectedIndex) {
        // The library's log may already be ahead of the event being handled, so only the entries before this one
        // are fetched: a line must neither repeat nor come out of order.
        GetEngine().GetLog().Info("Rebuilding Popup_TextLog due to unexpected index");
        ClearTextList();
        AddEntries(0, expectedIndex);
    }
    AddLine(logLine, expectedIndex);
}

void Popup_TextLog::AddEntries(std::uint32_t first, std::uint32_t end) {
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    for (std::uint32_t index = first; index < end; ++index) {
        const std::optional<GameEvent::OutputMessage> entry = library.GetOutputMessageLogAtIndex(index);
        if (!entry) {
            GetEngine().GetLog().Error("Popup_TextLog: Unable to retrieve output message at index {}", index);
            continue;
        }
        // The line gets the index that the entry itself carries, not the loop's counter.
        AddLine(entry->message.GetText(), entry->messageIndex);
    }
}

std::string Popup_TextLog::ConvertLine(std::string_view message) {
    std::string text = TextLogMarkup::ConvertLinks(TextLogMarkup::ReadMessage(message), m_cardTextColorString,
                                                   m_countryTextColorString);
    // Keys are expanded after the links are made, when the names inside links are already escaped
    // against expansion. If the expansion comes out blank, the unexpanded text stays, so that the
    // line still shows something.
    if (text.find("${") != std::string::npos) {
        std::string expanded = ReplaceTabs(popup::Localize(GetEngine(), text));
        if (!IsBlank(expanded))
            text = std::move(expanded);
    }
    return text;
}

void Popup_TextLog::AddLine(std::string_view message, std::uint32_t index) {
    const std::string text = ConvertLine(message);
    if (!m_TextLineTemplate || !m_ContentTextPanel)
        return;
    engine::SceneObject& line = m_ContentTextPanel->AddChild(m_TextLineTemplate(GetEngine()));
    // The panel owns the line; the list holds only a handle to it, in log order.
    m_textLogList.emplace_back(&line);
    if (auto* textLine = line.GetComponent<TextLogTextLine>()) {
        textLine->m_parent = *this;
        textLine->SetTextLine(text, index);
    }
    // A bot line is made and then hidden, not left out, because AddTextLogLine compares the number
    // of lines with the log's index. A missing toggle hides nothing by itself.
    const bool bBotHidden = !popup::IsShown(m_showBotObject) || (m_showBotOutput && !m_showBotOutput->IsOn());
    if (bBotHidden && text.find(k_botMark) != std::string::npos)
        line.SetActive(false);
}

void Popup_TextLog::ClearTextList() {
    popup::DestroyAll(m_textLogList);
}

void Popup_TextLog::DestroyCreatedObj(bool bHideButton) {
    popup::DestroyAll(m_createdObjs);
    if (bHideButton)
        popup::SetShown(m_createdObjCloseButton, false);
}

void Popup_TextLog::OpenPopup() {
    popup::SetShown(m_PopupWindow, true);
}

void Popup_TextLog::ClosePopup() {
    popup::SetShown(m_PopupWindow, false);
}

void Popup_TextLog::TogglePopup() {
    popup::SetShown(m_PopupWindow, !popup::IsShown(m_PopupWindow));
}

void Popup_TextLog::HandleClickOnCardName(engine::SceneObject&, std::string_view cardID) {
    if (!m_bInitialized)
        Initialize();
    // One preview shows at a time, so the old one goes before the new one is looked up. The button
    // is left alone here, as a successful lookup shows it anyway.
    DestroyCreatedObj(false);
    if (!m_CardManager)
        FindManagers();
    const std::optional<std::int32_t> id = ParseID(cardID);
    // Null when the id is no number, when there is no manager, or when the manager finds no card.
    engine::SceneObject* card = id && m_CardManager ? m_CardManager->CreateTemporaryCardFromInstanceID(*id) : nullptr;
    if (!card)
        return;
    card->SetActive(true);
    // The face is set up first and destroyed last, since both calls need the component.
    if (auto* face = card->GetComponent<KestrovanCard>()) {
        face->ShowFullCard(-1);
        face->SetSelectable(false, engine::Color::White());
        // The copy is a picture only: it neither drags nor takes part in the board's card table.
        face->Destroy();
    }
    if (auto* drag = card->GetComponent<DragObject>())
        drag->Destroy();
    AddPreview(*card, m_createdCardLocator);
    ShowCloseButton();
}

void Popup_TextLog::HandleClickOnCountryName(std::string_view countryID) {
    if (!m_bInitialized)
        Initialize();
    DestroyCreatedObj(false);
    std::string digits;
    // Country links carry a "c" before the number so that a line can tell them from card links:
    // "c12" becomes "12" here.
    for (const char character : countryID) {
        if (character != 'c')
            digits += character;
    }
    const std::optional<std::int32_t> id = ParseID(digits);
    if (!m_CountryManager)
        FindManagers();
    KestrovanCountry* country = id && m_CountryManager ? m_CountryManager->GetCountryByInstanceID(*id) : nullptr;
    // The locator is required here, as the copies are created as its children; a card already
    // exists and is only moved by AddPreview.
    if (!country || !m_createdCountryLocator)
        return;
    const auto copy = [&](const engine::SceneObject& original) {
        // Taken off before the copy joins the scene, so that the copy never acts as a country of the board.
        std::unique_ptr<engine::SceneObject> clone = original.Clone();
        if (auto* component = clone->GetComponent<KestrovanCountry>())
            component->DestroyNow();
        AddPreview(m_createdCountryLocator->AddChild(std::move(clone)), m_createdCountryLocator);
    };
    copy(country->GetObject());
    // A country may have a second object. Its copy gets the same local origin as the first, and
    // both are destroyed together with the preview.
    if (const engine::SceneObject* second = country->GetCountryObject())
        copy(*second);
    ShowCloseButton();
}

// Records the preview so that DestroyCreatedObj can remove it, and moves it under the locator
// unless it is there already, as the country copies are.
void Popup_TextLog::AddPreview(engine::SceneObject& preview, const engine::Handle<engine::SceneObject>& locator) {
    m_createdObjs.emplace_back(&preview);
    if (locator && preview.GetParent() != locator.Get())
        preview.SetParent(locator.Get(), engine::Keep::LocalValues);
    // The local values survive the change of parent, so the position and scale from the board are
    // reset here to fit the locator.
    preview.GetTransform().SetLocalPosition({});
    preview.GetTransform().SetLocalScale({1, 1, 1});
}

void Popup_TextLog::ShowCloseButton() {
    popup::SetShown(m_createdObjCloseButton, true);
}

} // namespace kestrovan
