/*
 * Builds the token help popup in one pass: the frame with its title, text, token and card places
 * first, then two rows of plot toggles, then a table of entries, and last the buttons. Entries
 * share the same widgets and differ in the token types and state they match, the text keys they
 * put into those widgets and the rows they list as visible. The widgets must therefore exist
 * before the entries that refer to them. The popup component sits on the frame and receives
 * handles to what it controls.
 */
#include "decisions/popups/TokenHelpPopupBuilder.h"

#include "board/tokens/BoardPalette.h"
#include "board/tokens/TokenTemplates.h"
#include "decisions/popups/DetailsPopup_TokenHelp.h"
#include "decisions/popups/PopupDice.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/build/Theme.h"
#include "framework/build/WidgetKit.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"
#include "library/records/BoardValues.h"

#include <numeric>

namespace kestrovan {
namespace {

using engine::SceneObject;
using engine::Vector2;
using W = WidgetKit;
using build::Place;
constexpr const build::Theme& k_popups = build::Theme::k_popups;
using State = DetailsPopup_TokenHelp::TokenHelpTokenState;
namespace anchor = engine::anchor;

constexpr Vector2 k_frameSize{760, 560};
constexpr Vector2 k_toggleSize{108, 40};
constexpr float k_toggleTextSize = 17;

/// The types from `first` to `last`.
std::vector<std::int32_t> Types(std::int32_t first, std::int32_t last) {
    // Both ends count, so 501 to 502 gives two types. `last` must not be below `first`, because a
    // negative count would become a huge unsigned size.
    std::vector<std::int32_t> types(static_cast<std::size_t>(last - first + 1));
    std::iota(types.begin(), types.end(), first);
    return types;
}

/// What each kind of counter is called and told; a plot shows its value row face up, and its country row both ways.
struct EntryText {
    // The entry applies to each of these types, but only in the state given below.
    std::vector<std::int32_t> types;
    State state;
    const char* title;
    const char* text;
    // Passed on as the entry's isCard. It comes first of the three flags that the table gives by
    // position, before the plot value and the plot country.
    bool bCard = false;
    bool bPlotValue = false;
    bool bPlotCountry = false;
};

// Cells and plots have one entry for each way up, because their title and text depend on it; the
// other kinds use State::Any. The ranges are inclusive, and the marker range starts right after
// the cadre's own type.
std::vector<EntryText> MakeEntryTexts() {
    constexpr std::int32_t cell = static_cast<std::int32_t>(TokenType::Cell);
    constexpr std::int32_t troop = static_cast<std::int32_t>(TokenType::Troop);
    constexpr std::int32_t plot = static_cast<std::int32_t>(TokenType::Plot);
    constexpr std::int32_t cadre = static_cast<std::int32_t>(TokenType::Cadre);
    return {
        {{cell}, State::Faceup, "${TokenHelp_CellRevealed}", "${TokenHelp_CellRevealed_Text}"},
        {{cell}, State::Facedown, "${TokenHelp_CellHidden}", "${TokenHelp_CellHidden_Text}"},
        {{troop}, State::Any, "${TokenHelp_Troop}", "${TokenHelp_Troop_Text}"},
        {{plot}, State::Faceup, "${TokenHelp_Plot}", "${TokenHelp_Plot_Text}", false, true, true},
        {{plot}, State::Facedown, "${TokenHelp_PlotHidden}", "${TokenHelp_PlotHidden_Text}", false, false, true},
        {{cadre}, State::Any, "${TokenHelp_Cadre}", "${TokenHelp_Cadre_Text}"},
        // Every other type below 200 is an event marker, which carries its card.
        {Types(cadre + 1, 199), State::Any, "${TokenHelp_Marker}", "${TokenHelp_Marker_Text}", true},
        {Types(201, 299), State::Any, "${TokenHelp_TrackMarker}", "${TokenHelp_TrackMarker_Text}"},
        {Types(301, 304), State::Any, "${TokenHelp_Governance}", "${TokenHelp_Governance_Text}"},
        {Types(401, 403), State::Any, "${TokenHelp_Alignment}", "${TokenHelp_Alignment_Text}"},
        {Types(501, 502), State::Any, "${TokenHelp_Posture}", "${TokenHelp_Posture_Text}"},
    };
}

/// A row of toggles that only show a value: the player cannot switch them, and at most one is on. A text with "${"
/// is a key.
std::vector<engine::Handle<engine::Toggle>> AddToggleRow(SceneObject& row, const std::vector<std::string>& texts) {
    // The group must allow that no toggle is on, since a row may have no value to show.
    auto& group = row.AddComponent<engine::ToggleGroup>();
    group.SetAllowsSwitchOff(true);
    std::vector<engine::Handle<engine::Toggle>> toggles;
    // Centres the row. Five texts give -0.5 * 116 * 4 = -232 for the first box, and the 60 added
    // below, half the caption's width, moves it to -172. The boxes then reach from -226 to 346,
    // within the row's 720 units.
    const float first = -0.5f * (k_toggleSize.x + 8) * static_cast<float>(texts.size() - 1);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SceneObject& box =
            W::Panel(row, "Toggle " + std::to_string(i + 1),
                     Place::At(anchor::k_center, {first + (k_toggleSize.x + 8) * static_cast<float>(i) + 60, 0},
                               k_toggleSize),
                     palette::k_slot)
                .GetObject();
        // The mark has the full size of the box, so a toggle that is on changes the colour of the
        // whole box instead of showing a small tick.
        SceneObject& mark =
            W::Panel(box, "On", Place::At(anchor::k_center, {0, 0}, k_toggleSize), palette::k_jihadist).GetObject();
        // Plot values are plain digits and go into an ordinary label as they are; only keys need
        // the localized text.
        if (texts[i].starts_with("${"))
            W::KeyText(box, "Text", texts[i], Place::At(anchor::k_center, {0, 0}, k_toggleSize),
                       k_popups.body.WithSize(k_toggleTextSize));
        else
            W::Label(box, "Text", Place::At(anchor::k_center, {0, 0}, k_toggleSize),
                     k_popups.body.WithSize(k_toggleTextSize))
                .SetText(texts[i]);
        auto& toggle = box.AddComponent<engine::Toggle>();
        toggle.SetCheckMark(&mark);
        toggle.SetInteractable(false);
        toggle.SetGroup(&group);
        // The handles keep the order of `texts`, so a toggle's index is the index of its text.
        toggles.emplace_back(toggle);
    }
    return toggles;
}

// Makes a captioned row that starts inactive. Entries that need it list it among their visible
// objects.
SceneObject& AddRow(SceneObject& frame, std::string name, const char* caption, float y) {
    SceneObject& row = W::Group(frame, std::move(name), Place::At(anchor::k_center, {0, y}, {k_frameSize.x - 40, 48}));
    W::KeyText(row, "Caption", caption, Place::At(anchor::k_left, {0, 0}, {120, 48}), k_popups.body);
    row.SetActive(false);
    return row;
}

} // namespace

void TokenHelpPopupBuilder::Build(SceneObject& place, PopupManager& host) {
    SceneObject& frame = W::Frame(place, "Token Help", Place::Centered(k_frameSize), k_popups).GetObject();
    auto& popup = frame.AddComponent<DetailsPopup_TokenHelp>();
    // The host finds its popups by the value of EPopups, so the component must go into exactly
    // this slot.
    host.m_Popups[static_cast<std::size_t>(EPopups::TOKEN_HELP)] = popup;

    // The title, and the text below, start without a key; each entry carries the keys to put into
    // them.
    UILocalizedText& title =
        W::KeyText(frame, "Title", "", Place::At(anchor::k_top, {0, -24}, {680, 40}), k_popups.heading);
    AnimationLocator& token =
        W::Locator<AnimationLocator>(frame, "Token", Place::At(anchor::k_left, {30, 70}, {120, 120}), PopupDice::k_row);
    UILocalizedText& text =
        W::KeyText(frame, "Text", "", Place::At(anchor::k_center, {-30, 70}, {360, 200}), k_popups.body);
    // The card's place is given to the popup once, while the token's place is repeated in every
    // entry.
    popup.m_cardLocator = W::Locator<AnimationLocator>(frame, "Card", Place::At(anchor::k_right, {-20, 60}, {190, 260}),
                                                       PopupDice::k_row);

    SceneObject& values = AddRow(frame, "Plot Value", "${TokenHelp_PlotValue}", -95);
    std::vector<std::string> valueKeys;
    // The loop stops before k_maxPlotValue, whose place the WMD text takes. The toggle of value v
    // is therefore at index v - 1, and the row has k_maxPlotValue toggles in all.
    for (int value = 1; value < TokenTemplates::k_maxPlotValue; ++value)
        valueKeys.push_back(std::to_string(value));
    valueKeys.emplace_back("${TokenHelp_PlotWMD}");
    popup.m_plotValueToggles = AddToggleRow(values, valueKeys);
    SceneObject& countries = AddRow(frame, "Plot Country", "${TokenHelp_PlotCountry}", -150);
    // The popup receives these handles without their keys, so the order of the list is all that
    // tells one class from another.
    popup.m_plotCountryToggles =
        AddToggleRow(countries, {"${TokenHelp_ClassUnitedStates}", "${TokenHelp_ClassSchengen}",
                                 "${TokenHelp_ClassNonMuslim}", "${TokenHelp_ClassMuslim}", "${TokenHelp_ClassOther}"});

    // Each entry is filled in place through the reference from emplace_back, which is not used
    // again once the next entry is added.
    for (const EntryText& each : MakeEntryTexts()) {
        DetailsPopup_TokenHelp::DetailsPopup_TokenHelp_Index& entry = popup.m_tokenData.emplace_back();
        entry.tokenTypeIndex = each.types;
        entry.tokenState = each.state;
        entry.isCard = each.bCard;
        entry.textFields = {{.key = each.title, .textField = title}, {.key = each.text, .textField = text}};
        entry.tokenLocator = token;
        // The face-up plot lists both rows, the hidden plot only the country row, and the other
        // entries neither.
        if (each.bPlotValue)
            entry.visableObjects.emplace_back(values);
        if (each.bPlotCountry)
            entry.visableObjects.emplace_back(countries);
    }

    // The button is built for every token but starts inactive. The popup keeps its object so that
    // it can be shown when a cadre may be removed.
    engine::Button& remove = W::Button(frame, "Button Remove Cadre", "${TokenHelp_RemoveCadre}",
                                       Place::At(anchor::k_bottom, {0, 96}), k_popups.button);
    remove.GetClicked().Add(popup, [&popup] { popup.OnRemoveCadreButtonPressed(); });
    popup.m_removeCadreButton = remove.GetObject();
    remove.GetObject().SetActive(false);
    engine::Button& close =
        W::Button(frame, "Button Close", "${Key_OK}", Place::At(anchor::k_bottom, {0, 24}), k_popups.button);
    // The handler captures the popup by reference. The popup sits on the frame that is the parent
    // of this button.
    close.GetClicked().Add(popup, [&popup] { popup.OnActionButtonCheck(); });
}

} // namespace kestrovan
