#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <unordered_map>

namespace kestrovan {

class AnimationManager;
class DragManager;
class MagnifyManager;

/// The factory and registry of the card views by library instance id. The game's manager makes the cards; this base
/// wires each new one to the animation and drag managers and keeps the registered ones.
class CardManager : public engine::Component {
public:
    using Family = CardManager;

    /// Makes the card's object, finished with FinishCreateCard, and registers it when asked. The base makes none.
    virtual engine::SceneObject* CreateCardFromInstanceID(std::int32_t, bool) { return nullptr; }

    MagnifyManager* GetMagnifyManager() const;
    /// What every new card receives: its managers, its id and its owner. It is left inactive, so that it is not seen
    /// until an animation or a locator places it.
    void FinishCreateCard(engine::SceneObject& card, std::int32_t instanceID);
    /// The registered card; when there is none and `bCreateIfNecessary` is set, a new registered one.
    engine::SceneObject* GetCardFromInstanceID(std::int32_t instanceID, bool bCreateIfNecessary);
    /// A card that is not registered, named with " (temp)". Whoever asks for it owns it and destroys it.
    engine::SceneObject* CreateTemporaryCardFromInstanceID(std::int32_t instanceID);
    /// Updates every registered card.
    void UpdateSelectionState(bool bHighlight, bool bExcludeIfAnimating);

    // Scene data.

    engine::Handle<AnimationManager> m_AnimationManager;
    engine::Handle<DragManager> m_DragManager;
    engine::Handle<MagnifyManager> m_MagnifyManager;

protected:
    /// For CreateCardFromInstanceID: a later card of the same id takes the place of the earlier one.
    void AddToMasterCardList(std::int32_t instanceID, engine::SceneObject& card);

private:
    std::unordered_map<std::int32_t, engine::Handle<engine::SceneObject>> m_MasterCardList;
};

} // namespace kestrovan
