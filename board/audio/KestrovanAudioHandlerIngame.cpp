/*
 * Turns what happens on the board into sounds. Managers and the library call the Handle methods,
 * other code calls the Play methods, and most of both end in PlayRandom, which checks the list's
 * lock, draws a clip and may lock the list again. FrameStep releases the locks as their time runs
 * out. Card drags and round announcements bypass the locks and play on sources of their own, whose
 * clip they replace. A missing source or an empty list leads to silence, so calls are allowed
 * before the clips have loaded.
 */
#include "board/audio/KestrovanAudioHandlerIngame.h"

#include "board/animation/KestrovanAnimationManager.h"
#include "board/tokens/KestrovanToken.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "framework/animation/AnimateObject.h"
#include "framework/audio/AudioSettingKeys.h"
#include "framework/cards/CardObject.h"
#include "framework/cards/MagnifyManager.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragObject.h"
#include "library/GameEventBuffer.h"

#include <algorithm>

namespace kestrovan {
namespace {

using M = KestrovanAnimationManager;

// Used both when there is no settings store and when the store has no value for the key.
constexpr float k_defaultAmbianceVolume = 0.5f;
constexpr std::int32_t k_cellTokenType = 1;

// The managers report an AnimateObject or a DragObject, so whether the piece is a card is found by
// looking for a CardObject on the same scene object.
bool IsCard(const engine::Component& component) {
    return component.GetObject().GetComponent<CardObject>() != nullptr;
}

} // namespace

// Registered under the interface, so that whoever asks about the announcement needs no knowledge
// of this class.
void KestrovanAudioHandlerIngame::OnCreate() {
    GetEngine().GetInstances().Register<RoundAnnouncement>(*this);
}

// The subscriptions wait for the first frame because the builder sets the manager handles only
// after it has added the component; in OnCreate they could still be null.
void KestrovanAudioHandlerIngame::OnFirstFrame() {
    if (m_AnimationManager)
        m_animationSubscription = m_AnimationManager->AddOnBeginAnimationCallback(
            *this, std::bind_front(&KestrovanAudioHandlerIngame::HandleBeginAnimation, this));
    if (m_DragManager) {
        m_dragBeginSubscription = m_DragManager->AddOnBeginDragCallback(
            *this, std::bind_front(&KestrovanAudioHandlerIngame::HandleBeginDrag, this));
        m_dragUpdateSubscription = m_DragManager->AddOnUpdateDragCallback(
            *this, std::bind_front(&KestrovanAudioHandlerIngame::HandleUpdateDrag, this));
    }
}

// The managers are tested again, since one that was missing on the first frame has given no
// subscription to remove.
void KestrovanAudioHandlerIngame::OnTeardown() {
    if (m_AnimationManager)
        m_AnimationManager->RemoveOnBeginAnimationCallback(m_animationSubscription);
    if (m_DragManager) {
        m_DragManager->RemoveOnBeginDragCallback(m_dragBeginSubscription);
        m_DragManager->RemoveOnUpdateDragCallback(m_dragUpdateSubscription);
    }
}

// A lock ends on the first frame at which its full time has passed: one of 2 s set at 5.0 still
// holds at 6.9 and goes at 7.0 or the first frame after it.
void KestrovanAudioHandlerIngame::FrameStep() {
    const double now = GetEngine().GetClock().GetTime();
    std::erase_if(m_lockouts, [now](const Lockout& lock) { return lock.timer <= now - lock.startTime; });
}

void KestrovanAudioHandlerIngame::RegisterEventHandlers(GameEventBuffer* buffer) {
    if (!buffer)
        return;
    buffer->RegisterEventHandler(*this, &KestrovanAudioHandlerIngame::HandlePlayerSelectedOption);
    buffer->RegisterEventHandler(*this, &KestrovanAudioHandlerIngame::HandleUseCardSoundEvent);
}

void KestrovanAudioHandlerIngame::RegisterMagnifyManager(MagnifyManager* manager) {
    if (!manager)
        return;
    manager->AddOnMagnifyCallback(*this, [this](CardObject& card) { HandleBeginMagnifyCard(card); });
    manager->AddOnUnmagnifyCallback(*this, [this](CardObject& card) { HandleEndMagnifyCard(card); });
}

// Lists are told apart by address and not by content, so only a list that stays in place, such as
// a member, can be locked.
bool KestrovanAudioHandlerIngame::IsLocked(const ClipList& list) const {
    return std::ranges::any_of(m_lockouts, [&list](const Lockout& lock) { return lock.lockout == &list; });
}

// The lock is tested before anything plays and is added only after a sound, so a list has at most
// one lock and calls during it don't prolong it. A call without a lock time is silenced too while
// the list is locked.
void KestrovanAudioHandlerIngame::PlayRandom(const ClipList& list, float lockSeconds) {
    if (!m_AudioSource || list.empty() || IsLocked(list))
        return;
    // The size is passed as the upper bound, so the index is valid only as long as NextInt
    // excludes that bound. The empty list was turned away above.
    const int index = GetEngine().GetRandom().NextInt(0, static_cast<int>(list.size()));
    m_AudioSource->PlayOneShot(list[static_cast<std::size_t>(index)]);
    if (lockSeconds != 0)
        m_lockouts.push_back({.lockout = &list, .startTime = GetEngine().GetClock().GetTime(), .timer = lockSeconds});
}

std::shared_ptr<const engine::AudioClip> KestrovanAudioHandlerIngame::FindClip(const ClipList& list,
                                                                               std::string_view name) {
    // Null entries are passed over, and the name has to match in full.
    const auto found = std::ranges::find_if(list, [name](const auto& clip) { return clip && clip->name == name; });
    return found == list.end() ? nullptr : *found;
}

void KestrovanAudioHandlerIngame::PlayDiceRollSound() {
    PlayRandom(m_ClipDiceRoll);
}

void KestrovanAudioHandlerIngame::PlayAudioActionSelect() {
    PlayRandom(m_ClipActionSelect);
}

void KestrovanAudioHandlerIngame::PlayCardSwipeSound() {
    PlayRandom(m_ClipCardSwipe);
}

// A given name that matches no clip plays nothing; the generic sound is no fallback for it. That
// one comes only when the name is empty or no specific clip has arrived yet.
void KestrovanAudioHandlerIngame::PlayAudioTrayOpen(std::string_view specificSound) {
    if (m_AudioSource && !m_ClipSpecificTraysOpen.empty() && !specificSound.empty()) {
        if (auto clip = FindClip(m_ClipSpecificTraysOpen, specificSound))
            m_AudioSource->PlayOneShot(std::move(clip));
        return;
    }
    PlayRandom(m_ClipTrayOpen);
}

// Follows the same rules as PlayAudioTrayOpen, with the closing lists.
void KestrovanAudioHandlerIngame::PlayAudioTrayClose(std::string_view specificSound) {
    if (m_AudioSource && !m_ClipSpecificTraysClose.empty() && !specificSound.empty()) {
        if (auto clip = FindClip(m_ClipSpecificTraysClose, specificSound))
            m_AudioSource->PlayOneShot(std::move(clip));
        return;
    }
    PlayRandom(m_ClipTrayClose);
}

bool KestrovanAudioHandlerIngame::GetIsRoundAnnounceClipPlaying() const {
    return m_RoundAnnounceSource && m_RoundAnnounceSource->IsPlaying();
}

// The clip is looked up before the source is touched, so an unknown name leaves a running
// announcement as it is.
void KestrovanAudioHandlerIngame::PlayRoundAnnounceTrackAudio(std::string_view clipName) {
    if (m_ClipRoundAnnounce.empty() || !m_AudioSource || !m_RoundAnnounceSource)
        return;
    auto clip = FindClip(m_ClipRoundAnnounce, clipName);
    if (!clip)
        return;
    // The volume is read at each start, so a changed setting counts from the next announcement on.
    const auto* settings = GetEngine().GetServices().Find<engine::SettingsStore>();
    m_RoundAnnounceSource->SetIgnoringListenerVolume(true);
    m_RoundAnnounceSource->SetVolume(settings ? settings->GetFloat(k_ambianceVolumeKey, k_defaultAmbianceVolume)
                                              : k_defaultAmbianceVolume);
    m_RoundAnnounceSource->SetClip(std::move(clip));
    m_RoundAnnounceSource->Play();
}

void KestrovanAudioHandlerIngame::HandleBeginAnimation(AnimateObject& object, std::uint32_t, std::int32_t source,
                                                       std::int32_t, std::int32_t destination, std::int32_t) {
    // The source is tested before the destination, so a card gets one sound at most: from the hand
    // to the discards it slides, and only a card from some other place gets the discard sound. The
    // draw pile's sound is locked, so that dealing several cards at once is heard once.
    if (IsCard(object)) {
        if (source == M::k_animLocationPlayerHand || source == M::k_animLocationDiscardedCards)
            PlayRandom(m_ClipStartAnimCardSlide);
        else if (source == M::k_animLocationDrawPile)
            PlayRandom(m_ClipStartAnimCardDeck, k_lockoutSeconds);
        else if (destination == M::k_animLocationDiscardedCards || destination == M::k_animLocationRemovedCards)
            PlayRandom(m_ClipStartAnimCardDiscard);
        return;
    }
    // Pieces without a KestrovanToken, other token types and cells that start elsewhere than on
    // the available track stay silent.
    const auto* token = object.GetObject().GetComponent<KestrovanToken>();
    if (token && token->GetTokenType() == k_cellTokenType && source == M::k_animLocationAvailableCellTrack)
        PlayRandom(m_ClipCellPlaced, k_lockoutSeconds);
}

// The caller has to make sure that the drag source exists and the list isn't empty, as neither is
// tested here.
void KestrovanAudioHandlerIngame::PlayOnDragSource(const ClipList& list) {
    const int index = GetEngine().GetRandom().NextInt(0, static_cast<int>(list.size()));
    m_DragAudioSource->SetClip(list[static_cast<std::size_t>(index)]);
    m_DragAudioSource->Play();
}

// Replaces whatever the drag source still plays, so a new drag is heard at once.
void KestrovanAudioHandlerIngame::HandleBeginDrag(DragObject& object) {
    if (m_DragAudioSource && IsCard(object) && !m_ClipStartCardDrag.empty())
        PlayOnDragSource(m_ClipStartCardDrag);
}

// Waits until the source has finished, so the update sounds follow the start sound one after
// another and don't restart with each update.
void KestrovanAudioHandlerIngame::HandleUpdateDrag(DragObject& object) {
    if (m_DragAudioSource && IsCard(object) && !m_DragAudioSource->IsPlaying() && !m_ClipUpdateCardDrag.empty())
        PlayOnDragSource(m_ClipUpdateCardDrag);
}

// The flag is cleared as it is read, so it silences one magnify; setting it twice beforehand still
// skips only one.
void KestrovanAudioHandlerIngame::HandleBeginMagnifyCard(CardObject&) {
    if (std::exchange(m_ignoreNextMagnifyAudio, false))
        return;
    PlayRandom(m_ClipActionMagnifyCard);
}

void KestrovanAudioHandlerIngame::HandleEndMagnifyCard(CardObject&) {
    PlayRandom(m_ClipActionUnmagnifyCard);
}

// Hints without a case here make no sound, so a new kind of option stays silent until it is added.
void KestrovanAudioHandlerIngame::HandlePlayerSelectedOption(const GameEvent::PlayerSelectedOption& event,
                                                             GameEventFeedback&) {
    using H = SelectionHint;
    switch (event.selection_hint) {
    case H::PlayForReserves: PlayRandom(m_ClipOperationReserves); return;
    case H::Recruit: PlayRandom(m_ClipOperationRecruit); return;
    case H::Travel: PlayRandom(m_ClipOperationTravel); return;
    case H::Jihad: PlayRandom(m_ClipOperationJihad); return;
    case H::Plot:
    case H::FirstPlot: PlayRandom(m_ClipOperationPlot); return;
    case H::WarOfIdeas: PlayRandom(m_ClipOperationWarOfIdeas); return;
    case H::Deploy:
    case H::Disrupt:
    case H::Alert:
    case H::Reassessment:
    case H::PlayForReassessment: PlayRandom(m_ClipActionActivateCard); return;
    default: return;
    }
}

void KestrovanAudioHandlerIngame::HandleUseCardSoundEvent(const GameEvent::UseCardSound& event, GameEventFeedback&) {
    // An empty name has to stop here, because the search below would find it in every clip name
    // and play a random card sound.
    const std::string_view name = event.soundName.GetText();
    if (name.empty() || !m_AudioSource)
        return;
    // Collects all variants whose name contains the library's word, so that one of them can be
    // drawn at random.
    ClipList matches;
    for (const auto& clip : m_ClipUseCardSounds) {
        if (clip && clip->name.find(name) != std::string::npos)
            matches.push_back(clip);
    }
    // Also reached while the card sounds are still loading; the general activation sound then
    // stands in.
    if (matches.empty()) {
        PlayRandom(m_ClipActionActivateCard);
        return;
    }
    // Drawn here and not through PlayRandom, so a lock on a member list has no say in it.
    const int index = GetEngine().GetRandom().NextInt(0, static_cast<int>(matches.size()));
    m_AudioSource->PlayOneShot(matches[static_cast<std::size_t>(index)]);
}

} // namespace kestrovan
