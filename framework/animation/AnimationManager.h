#pragma once

#include "engine/core/CallbackPort.h"
#include "engine/core/Component.h"
#include "framework/animation/AnimationEntry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kestrovan {

class AnimationLayer;

/// One per scene. It registers locators by location kind (0 to 63) and instance id, starts and queues animations
/// between them, keeps an entry for each, tells subscribers when entries begin and end, and raises the wait flags
/// through which the game holds the rules library until the animations it waits for are over. Once per frame it ticks
/// every object that has something to animate.
///
/// It owns its lists and entries, never the objects or locators they name: those are handles, and an entry whose
/// object has gone is dropped.
class AnimationManager : public engine::Component {
public:
    using Family = AnimationManager;
    /// (object, animationFlags, sourceLocatorIndex, sourceLocatorInstanceID, destinationLocatorIndex,
    /// destinationLocatorInstanceID)
    using AnimationManagerCallback = engine::CallbackPort<AnimationManager, AnimateObject&, std::uint32_t, std::int32_t,
                                                          std::int32_t, std::int32_t, std::int32_t>;

    static constexpr std::uint32_t k_AnimationFlagForceToStart = 0x80000000;
    static constexpr std::int32_t k_LocationKindCount = 64;
    static constexpr float k_DefaultMaxAnimationSpeed = 5;

    /// The bit of a destination kind in the flag sets: none for kind 0, and kinds 32 to 63 share those of 0 to 31.
    static constexpr std::uint64_t GetDestinationBit(std::int32_t kind) {
        return kind == 0 ? 0 : std::uint64_t{1u << (static_cast<std::uint32_t>(kind) & 31u)};
    }

    // Begin fires for every entry added to the running list, end for every entry removed from it.
    engine::Subscription AddOnBeginAnimationCallback(auto&&... args) {
        return m_OnBeginAnimationCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnBeginAnimationCallback(engine::Subscription subscription) {
        m_OnBeginAnimationCallback.Remove(subscription);
    }
    engine::Subscription AddOnEndAnimationCallback(auto&&... args) {
        return m_OnEndAnimationCallback.Add(std::forward<decltype(args)>(args)...);
    }
    void RemoveOnEndAnimationCallback(engine::Subscription subscription) {
        m_OnEndAnimationCallback.Remove(subscription);
    }

    /// Travelling objects join it when their destination names no layer of its own.
    AnimationLayer* GetDefaultAnimationLayer() const;
    void SetDefaultAnimationLayer(AnimationLayer* layer);

    AnimationLocator* GetAnimationLocator(std::int32_t locatorIndex, std::int32_t locatorID) const;
    /// False, and nothing registered, for a kind outside 0 to 63.
    bool SetAnimationLocator(std::int32_t locatorIndex, std::int32_t locatorID, AnimationLocator* locator);
    /// Running animations keep going; their objects still know their locators.
    void RemoveAllAnimationLocators();

    /// Starts an animation between registered locators. False without an object, without a registered destination
    /// or when the destination refuses; a start whose destination is missing may already have put the object at its
    /// source.
    bool StartAnimation(AnimateObject* object, std::int32_t sourceIndex, std::int32_t sourceID,
                        std::int32_t destinationIndex, std::int32_t destinationID, std::uint32_t animationFlags,
                        engine::Vector3 additionalRotation, float delayAtStart, float pauseAtDestination,
                        bool bCancelQueuedAnimation);
    /// Starts at once, with no delay and no pause, when the object has nothing running; otherwise queues.
    bool QueueAnimation(AnimateObject* object, std::int32_t sourceIndex, std::int32_t sourceID,
                        std::int32_t destinationIndex, std::int32_t destinationID, std::uint32_t animationFlags,
                        engine::Vector3 additionalRotation, float delayAtStart, float pauseAtDestination);
    bool StartAnimationToLocator(AnimateObject* object, AnimationLocator* destination, std::int32_t destinationIndex,
                                 AnimationLocator* source, float delayAtStart, float pauseAtDestination,
                                 bool bCancelQueuedAnimation);
    bool StartAnimationToPlaceholder(AnimateObject* object, engine::SceneObject* placeholder,
                                     std::int32_t destinationIndex, std::int32_t destinationID, float delayAtStart,
                                     float pauseAtDestination, bool bCancelQueuedAnimation);

    /// Replaces the object's running entries with this one.
    void AddToAnimationList(AnimateObject* object, const AnimationEntry& entry, bool bCancelQueuedAnimation);
    /// Removes the object's running entries, and with `bCancelQueuedAnimation` its queued ones; true when a running
    /// one was removed.
    bool RemoveFromAnimationList(AnimateObject* object, bool bCancelQueuedAnimation);
    /// Starts the object's first queued animation; false when it has none.
    bool CheckForQueuedAnimation(AnimateObject* object);

    /// The object's first running entry, or none.
    const AnimationEntry* GetCurrentAnimationEntry(const AnimateObject* object) const;
    /// Running and queued entries.
    std::int32_t CountCurrentAnimationEntriesToDestination(std::int32_t destinationIndex) const;
    bool IsAnimationToDestination(std::int32_t destinationIndex) const;

    /// While this holds, the game neither pumps the library nor refreshes its options.
    virtual bool PauseForAnimationManager() const;
    /// False when nothing runs or waits in the queue; otherwise the game waits for every animation to end.
    bool AddWaitForAllAnimation();
    /// False when no animation heads for that kind; otherwise the game waits for those to end.
    bool AddWaitForDestination(std::int32_t destinationIndex);

    /// Ticks the object from the next frame on, until it has nothing more to animate.
    void AddUpdateAnimateList(AnimateObject* object);
    /// From 0 to 1, for speed factors of 1 to the maximum animation speed.
    void SetAnimationSpeedScale(float scale) { m_AnimationSpeedScale = scale; }

    std::uint64_t GetAnimationDestinationFlags() const { return m_AnimationDestinationFlags; }
    std::uint64_t GetWaitForDestinationFlags() const { return m_WaitForDestinationFlags; }
    bool IsWaitingForAllAnimation() const { return m_WaitForAllAnimation; }
    std::size_t GetRunningCount() const { return m_AnimationList.size(); }
    std::size_t GetQueuedCount() const { return m_QueuedAnimationList.size(); }

protected:
    void FrameStep() override;

private:
    void FireBegin(const AnimationEntry& entry) const;
    void RebuildDestinationFlags();

    engine::Handle<AnimationLayer> m_DefaultAnimationLayer;
    /// Made with the first registration, each list with its first entry.
    std::optional<std::array<std::vector<AnimationLocatorEntry>, k_LocationKindCount>> m_LocatorMap;
    std::vector<AnimationEntry> m_AnimationList;
    std::vector<AnimationEntry> m_QueuedAnimationList;
    std::uint64_t m_AnimationDestinationFlags = 0;
    std::uint64_t m_WaitForDestinationFlags = 0;
    bool m_WaitForAllAnimation = false;
    AnimationManagerCallback m_OnBeginAnimationCallback;
    AnimationManagerCallback m_OnEndAnimationCallback;
    std::vector<engine::Handle<AnimateObject>> m_UpdateAnimateList;
    float m_AnimationSpeedScale = 0;
    float m_MaxAnimationSpeed = k_DefaultMaxAnimationSpeed;
};

} // namespace kestrovan
