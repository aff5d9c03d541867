#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace engine {
class Image;
class RichLabel;
} // namespace engine

namespace kestrovan {

/// Shows one player's avatar on an image. Until the avatar registry and its pictures exist, an avatar is a numbered
/// disc of its own colour.
class Avatar_UI final : public engine::Component {
public:
    /// `index` -1 shows nothing; one outside the avatars shows avatar 1. With `bSetAsStarting` the avatar is also the
    /// one shown when the component is next activated with nothing shown.
    void SetAvatar(std::int32_t index, bool bSetAsStarting);
    /// -1 for none.
    std::int32_t GetIndex() const { return m_avatarIndex; }
    std::int32_t GetStartingIndex() const { return m_startingAvatarIndex; }
    std::int32_t GetAvatarCount() const { return static_cast<std::int32_t>(m_avatarColors.size()); }

    // Scene data.
    std::int32_t m_startingAvatarIndex = -1;
    engine::Handle<engine::Image> m_image;
    engine::Handle<engine::RichLabel> m_number;
    /// One per avatar, indexed by the avatar.
    std::vector<engine::Color> m_avatarColors;

private:
    void OnFirstFrame() override { Init(); }
    void OnActivate() override { Init(); }
    void OnDeactivate() override { ReleaseAvatar(); }

    void Init();
    void ReleaseAvatar();

    std::int32_t m_avatarIndex = -1;
};

} // namespace kestrovan
