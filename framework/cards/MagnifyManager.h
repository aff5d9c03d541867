#pragma once

#include "engine/core/CallbackPort.h"
#include "engine/core/Component.h"

namespace kestrovan {

class AnimationLayer;
class AnimationLocator;
class CardObject;

/// The one magnified card. The enlarged picture is the card itself, flown to a magnify locator over a dimming panel,
/// and flown back to its return placeholder.
class MagnifyManager : public engine::Component {
public:
    using Family = MagnifyManager;
    using MagnifyCallback = engine::CallbackPort<MagnifyManager, CardObject&>;

    virtual AnimationLocator* GetMagnifyCardLocator(CardObject& card, bool bTutorialMagnify);
    /// The card counts as magnified from the start, also when it cannot fly: a click on it then puts it back.
    virtual bool StartMagnifyCard(CardObject& card, bool bTutorialMagnify);
    /// False, and nothing done, for a card that is not the magnified one.
    virtual bool RemoveMagnifiedCard(CardObject& card);

    // The magnify callbacks come before the card moves; the unmagnify ones after it has stopped being the magnified
    // card, so that PauseForMagnifyManager then answers false.
    engine::Subscription AddOnMagnifyCallback(auto&&... args) {
        return m_OnMagnifyCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnMagnifyCallback(engine::Subscription subscription) { m_OnMagnifyCallback.Remove(subscription); }
    engine::Subscription AddOnUnmagnifyCallback(auto&&... args) {
        return m_OnUnmagnifyCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnUnmagnifyCallback(engine::Subscription subscription) { m_OnUnmagnifyCallback.Remove(subscription); }

    CardObject* GetMagnifiedCard() const;
    /// While a card is magnified the game advances only the tutorial.
    bool PauseForMagnifyManager() const { return static_cast<bool>(m_MagnifiedCard); }

    void SetOverrideLayerObject(AnimationLayer* layer);
    void SetOverridePanelObject(engine::SceneObject* panel) { m_MagnifyCardPanelOverride = panel; }
    /// The tutorial's magnify place: the override panel, and the override layer for the way back.
    void SetUseOverrideLayer(bool bUse) { m_bUseOverrideLayer = bUse; }
    bool GetUseOverrideLayer() const { return m_bUseOverrideLayer; }
    /// Hides the override panel.
    void ForceOverrideLayerOff();

    // Scene data.

    /// The dimming panel behind a magnified card.
    engine::Handle<engine::SceneObject> m_MagnifyCardPanel;
    engine::Handle<engine::SceneObject> m_MagnifyCardPanelOverride;
    engine::Handle<AnimationLocator> m_MagnifyCardLocator;
    engine::Handle<AnimationLayer> m_MagnifyCardOverrideLayer;

protected:
    void OnFirstFrame() override;

    /// The override panel while the flag is set and there is one, else the ordinary one.
    engine::SceneObject* GetPanel() const;

    engine::Handle<CardObject> m_MagnifiedCard;
    bool m_bUseOverrideLayer = false;

private:
    MagnifyCallback m_OnMagnifyCallback;
    MagnifyCallback m_OnUnmagnifyCallback;
};

} // namespace kestrovan
