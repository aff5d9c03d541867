#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "framework/audio/RoundAnnouncement.h"
#include "library/GameEventFeedback.h"
#include "library/events/GameEvent.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
}

namespace kestrovan {

class AnimateObject;
class CardObject;
class DragManager;
class DragObject;
class GameEventBuffer;
class KestrovanAnimationManager;
class MagnifyManager;

/// The board's sound effects: a random clip of a list for each happening on the board (a card or cell starting to
/// move, a card drag, a magnify, the library's option and card-sound events, dice, trays), with a lock of 2 s on some
/// lists so that a burst of moves plays one sound. The ambience asks it whether the round announcement plays.
class KestrovanAudioHandlerIngame final : public engine::Component, public RoundAnnouncement {
public:
    using ClipList = std::vector<std::shared_ptr<const engine::AudioClip>>;

    /// A list that is locked, and since when.
    struct Lockout {
        const ClipList* lockout;
        double startTime;
        float timer;
    };

    static constexpr float k_lockoutSeconds = 2.0f;

    /// Nothing without a buffer.
    void RegisterEventHandlers(GameEventBuffer* buffer);
    /// Nothing without a manager.
    void RegisterMagnifyManager(MagnifyManager* manager);

    void PlayDiceRollSound();
    /// The clip of the specific list whose name is the one given; with no name or no specific list, a generic one.
    void PlayAudioTrayOpen(std::string_view specificSound);
    void PlayAudioTrayClose(std::string_view specificSound);
    bool GetIsRoundAnnounceClipPlaying() const override;
    /// Plays the clip of that name at the ambience's volume, whatever the listener's.
    void PlayRoundAnnounceTrackAudio(std::string_view clipName);
    void PlayAudioActionSelect();
    void PlayCardSwipeSound();
    /// The next magnify plays no sound.
    void IgnoreNextMagnifyAudio() { m_ignoreNextMagnifyAudio = true; }

    const std::vector<Lockout>& GetLockouts() const { return m_lockouts; }

    // What the animation, drag and magnify managers and the library tell it.
    void HandleBeginAnimation(AnimateObject& object, std::uint32_t flags, std::int32_t sourceLocation,
                              std::int32_t sourceID, std::int32_t destinationLocation, std::int32_t destinationID);
    void HandleBeginDrag(DragObject& object);
    void HandleUpdateDrag(DragObject& object);
    void HandleBeginMagnifyCard(CardObject& card);
    void HandleEndMagnifyCard(CardObject& card);
    void HandlePlayerSelectedOption(const GameEvent::PlayerSelectedOption& event, GameEventFeedback& feedback);
    void HandleUseCardSoundEvent(const GameEvent::UseCardSound& event, GameEventFeedback& feedback);

    // Scene data.
    engine::Handle<KestrovanAnimationManager> m_AnimationManager;
    engine::Handle<DragManager> m_DragManager;
    engine::Handle<engine::AudioSource> m_AudioSource;
    engine::Handle<engine::AudioSource> m_DragAudioSource;
    engine::Handle<engine::AudioSource> m_RoundAnnounceSource;
    ClipList m_ClipActionSelect, m_ClipActionActivateCard, m_ClipActionMagnifyCard, m_ClipActionUnmagnifyCard;
    ClipList m_ClipStartAnimCardDeck, m_ClipStartAnimCardDiscard, m_ClipStartAnimCardSlide;
    ClipList m_ClipStartCardDrag, m_ClipUpdateCardDrag, m_ClipCardSwipe, m_ClipCellPlaced, m_ClipUseCardSounds;
    ClipList m_ClipOperationJihad, m_ClipOperationPlot, m_ClipOperationRecruit, m_ClipOperationReserves,
        m_ClipOperationTravel, m_ClipOperationWarOfIdeas;
    ClipList m_ClipRoundAnnounce, m_ClipDiceRoll, m_ClipTrayOpen, m_ClipTrayClose;
    ClipList m_ClipSpecificTraysOpen, m_ClipSpecificTraysClose;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void FrameStep() override;
    void OnTeardown() override;

    /// A random clip of the list, unless it is locked; a lock time above 0 then locks the list.
    void PlayRandom(const ClipList& list, float lockSeconds = 0);
    bool IsLocked(const ClipList& list) const;
    /// The first clip of the list with that name, or null.
    static std::shared_ptr<const engine::AudioClip> FindClip(const ClipList& list, std::string_view name);
    void PlayOnDragSource(const ClipList& list);

    bool m_ignoreNextMagnifyAudio = false;
    std::vector<Lockout> m_lockouts;
    engine::Subscription m_animationSubscription = engine::Subscription::None;
    engine::Subscription m_dragBeginSubscription = engine::Subscription::None;
    engine::Subscription m_dragUpdateSubscription = engine::Subscription::None;
};

} // namespace kestrovan
