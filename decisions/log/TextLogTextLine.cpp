/*
 * Shows one converted log message and turns a click on a link in it into a call on the log that
 * owns the line. AddLine sets m_parent and then the text; without a parent or a label, clicks do
 * nothing.
 */
#include "decisions/log/TextLogTextLine.h"

#include "decisions/log/Popup_TextLog.h"
#include "engine/core/Engine.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/UILocalizedText.h"

namespace kestrovan {

void TextLogTextLine::SetTextLine(std::string_view textLine, std::uint32_t index) {
    if (!m_text)
        m_text = GetObject().GetComponent<engine::RichLabel>();
    // A key left on the line would replace the text at the next change of language.
    if (auto* localized = GetObject().GetComponent<UILocalizedText>())
        localized->ClearText();
    if (m_text)
        m_text->SetText(textLine);
    m_Index = index;
}

void TextLogTextLine::OnClick(engine::PointerEvent& event) {
    if (!m_text || !m_parent)
        return;
    const std::optional<engine::TextLink> link = m_text->FindLink(event.position);
    // A click beside the links ends here.
    if (!link || link->id.empty())
        return;
    engine::Log& log = GetEngine().GetLog();
    // ConvertLinks puts a "c" before a country's id and nothing before a card's, so "c12" opens a
    // country and "12" a card.
    if (link->id.find('c') != std::string::npos) {
        log.Info("Detected click on country name: {}", link->text);
        m_parent->HandleClickOnCountryName(link->id);
    } else {
        log.Info("Detected click on card name: {}", link->text);
        m_parent->HandleClickOnCardName(GetObject(), link->id);
    }
}

} // namespace kestrovan
