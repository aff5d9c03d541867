#include "decisions/panels/HotseatOverlay.h"

#include "engine/text/RichText.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/widgets/ColorByFaction.h"
#include "shell/Avatar_UI.h"

namespace kestrovan {

void HotseatOverlay::SetIsVisible(bool bVisible) {
    if (m_HotseatBase)
        m_HotseatBase->SetActive(bVisible);
}

void HotseatOverlay::SetData(std::string_view displayName, std::int32_t avatarIndex, EPlayer faction) {
    // A name is the player's own text and must show as typed, whatever it holds.
    if (m_PlayerNameText)
        m_PlayerNameText->SetText(engine::EscapeRichText(displayName));
    if (m_PlayerAvatar)
        m_PlayerAvatar->SetAvatar(avatarIndex, true);
    if (m_Colorizer)
        m_Colorizer->Colorize(static_cast<std::uint32_t>(faction));
}

} // namespace kestrovan
