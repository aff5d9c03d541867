#pragma once

#include "engine/core/Component.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kestrovan {

class KestrovanAnimationLocator;
class KestrovanGame;
class KestrovanToken;
class KestrovanTokenManager;

/// The box of event markers: six containers by side and lasting or lapsing, and the scene objects that some markers
/// switch while they lie in the box.
class KestrovanMarkEventBox final : public engine::Component {
public:
    /// Scene objects switched by a marker type.
    struct SpecialEventObject {
        std::int32_t tokenId = 0;
        /// Shown while the marker is in the box.
        std::vector<engine::Handle<engine::SceneObject>> specialObjects;
        /// Shown while it is not.
        std::vector<engine::Handle<engine::SceneObject>> defaultObjects;
    };

    /// A container and the token types that it takes.
    struct Container {
        engine::Handle<KestrovanAnimationLocator> locator;
        std::vector<std::int32_t> tokenIDs;
    };

    static constexpr std::size_t k_containerCount = 6;

    void AddToken(KestrovanToken* token);
    bool GetIsTokenInBox(const KestrovanToken& token) const;
    void SetSpecialEventObj(std::int32_t tokenType, bool bOn);
    void PlaceAllTokensInLimbo(KestrovanTokenManager* manager);

    // Scene data: JihadistPermanent, NeutralPermanent, UsPermanent, JihadistLapsing, NeutralLapsing, UsLapsing.
    std::array<Container, k_containerCount> m_Containers;
    std::vector<SpecialEventObject> m_SpecialEventObjs;

private:
    KestrovanGame* FindGameController();

    engine::Handle<KestrovanGame> m_GameController;
};

} // namespace kestrovan
