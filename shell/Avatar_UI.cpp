/*
 * Keeps the current avatar index, -1 for none, in step with the image's colour and the number
 * label. Deactivation moves the index into the starting one, from which the next activation
 * restores it.
 */
#include "shell/Avatar_UI.h"

#include "engine/core/Engine.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"

namespace kestrovan {

void Avatar_UI::SetAvatar(std::int32_t index, bool bSetAsStarting) {
    if (!m_image)
        Init();
    if (index == -1 || !IsEnabled())
        return;
    if (index < 0 || index >= GetAvatarCount())
        index = 1;
    if (index == m_avatarIndex)
        return;
    m_avatarIndex = index;
    // The fallback index 1 is itself out of range with fewer than two avatars, so the colour
    // lookup is guarded again.
    if (m_image && index < GetAvatarCount())
        m_image->SetColor(m_avatarColors[static_cast<std::size_t>(index)]);
    if (m_number)
        m_number->SetText(std::to_string(index));
    if (bSetAsStarting)
        m_startingAvatarIndex = index;
}

void Avatar_UI::Init() {
    if (!m_image)
        m_image = GetObject().GetComponent<engine::Image>();
    if (!m_image) {
        GetEngine().GetLog().Error("Unable to find image");
        SetEnabled(false);
        return;
    }
    // Avatar 3, once released, leaves -1 here and 3 as the start, so 3 returns.
    if (m_avatarIndex == -1)
        SetAvatar(m_startingAvatarIndex, false);
}

void Avatar_UI::ReleaseAvatar() {
    if (!IsEnabled() || m_avatarIndex == -1)
        return;
    m_startingAvatarIndex = m_avatarIndex;
    m_avatarIndex = -1;
}

} // namespace kestrovan
