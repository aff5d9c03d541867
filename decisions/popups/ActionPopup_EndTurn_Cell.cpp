#include "decisions/popups/ActionPopup_EndTurn_Cell.h"

#include "decisions/popups/PopupParts.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/widgets/ColorByFaction.h"

namespace kestrovan {

void ActionPopup_EndTurn_Cell::SetText(std::string_view text, std::uint32_t colorizerIndex) {
    if (!m_text)
        return;
    // A key left on the line would replace the text at the next change of language.
    if (auto* localized = m_text->GetObject().GetComponent<UILocalizedText>())
        localized->ClearText();
    m_text->SetText(text);
    if (m_colorizer)
        m_colorizer->Colorize(colorizerIndex);
}

void ActionPopup_EndTurn_Cell::AddToken(engine::SceneObject& icon) {
    popup::SetShown(m_tokenRoot, true);
    if (m_tokenLocator)
        popup::PlaceInLocator(icon, *m_tokenLocator);
}

} // namespace kestrovan
