/*
 * Keeps the books for animations between locators: which entries run, which are queued, which
 * destination kinds they head for and what the game waits for. A start lets the destination send
 * the object off and then goes through AddToAnimationList, which ends the object's earlier
 * entries, appends the new one and fires the begin callback. Removal fires the end callbacks and
 * rebuilds the destination bits, which also lowers waits that are over. It does not start the next
 * queued entry; that takes a call to CheckForQueuedAnimation. FrameStep separately ticks the
 * objects that asked for updates.
 */
#include "framework/animation/AnimationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Scalar.h"
#include "framework/animation/AnimateObject.h"
#include "framework/animation/AnimationLayer.h"
#include "framework/animation/AnimationLocator.h"

#include <algorithm>

namespace kestrovan {
namespace {

bool IsKnownKind(std::int32_t kind) {
    return kind >= 0 && kind < AnimationManager::k_LocationKindCount;
}

bool Names(const AnimationEntry& entry, const AnimateObject* object) {
    return entry.m_AnimateObject.Get() == object;
}

} // namespace

AnimationLayer* AnimationManager::GetDefaultAnimationLayer() const {
    return m_DefaultAnimationLayer.Get();
}

void AnimationManager::SetDefaultAnimationLayer(AnimationLayer* layer) {
    m_DefaultAnimationLayer = layer;
}

AnimationLocator* AnimationManager::GetAnimationLocator(std::int32_t locatorIndex, std::int32_t locatorID) const {
    if (!IsKnownKind(locatorIndex) || !m_LocatorMap)
        return nullptr;
    for (const AnimationLocatorEntry& entry : (*m_LocatorMap)[static_cast<std::size_t>(locatorIndex)]) {
        if (entry.m_LocatorID == locatorID)
            return entry.m_Locator.Get();
    }
    return nullptr;
}

bool AnimationManager::SetAnimationLocator(std::int32_t locatorIndex, std::int32_t locatorID,
                                           AnimationLocator* locator) {
    if (!IsKnownKind(locatorIndex))
        return false;
    if (!m_LocatorMap)
        m_LocatorMap.emplace();
    if (locator)
        locator->SetAnimationManager(this);
    std::vector<AnimationLocatorEntry>& entries = (*m_LocatorMap)[static_cast<std::size_t>(locatorIndex)];
    // An id already present has its locator replaced, so a kind's list holds an id at most once. A
    // null locator is stored as well and makes the lookup answer null.
    const auto existing = std::ranges::find(entries, locatorID, &AnimationLocatorEntry::m_LocatorID);
    if (existing != entries.end())
        existing->m_Locator = locator;
    else
        entries.push_back({locatorID, locator});
    return true;
}

void AnimationManager::RemoveAllAnimationLocators() {
    if (!m_LocatorMap)
        return;
    for (std::vector<AnimationLocatorEntry>& entries : *m_LocatorMap) {
        for (const AnimationLocatorEntry& entry : entries) {
            if (AnimationLocator* locator = entry.m_Locator.Get())
                locator->SetAnimationManager(nullptr);
        }
        entries.clear();
    }
}

bool AnimationManager::StartAnimation(AnimateObject* object, std::int32_t sourceIndex, std::int32_t sourceID,
                                      std::int32_t destinationIndex, std::int32_t destinationID,
                                      std::uint32_t animationFlags, engine::Vector3 additionalRotation,
                                      float delayAtStart, float pauseAtDestination, bool bCancelQueuedAnimation) {
    if (!object)
        return false;
    AnimationLocator* source = GetAnimationLocator(sourceIndex, sourceID);
    // Works on a copy, because the entry below records the caller's rotation. With 30 degrees
    // asked for, 90 at the source and 180 at the destination, the object gets 30 - 90 + 180 = 120
    // about that axis.
    engine::Vector3 rotation = additionalRotation;
    if (source)
        rotation -= source->GetAdditionalRotation();
    engine::SceneObject& scene = object->GetObject();
    // A hidden object starts from its source, a shown one from where it is unless the flag forces
    // it back. This has to come before AnimateToLocator moves the object into a layer.
    if (source && ((animationFlags & k_AnimationFlagForceToStart) != 0 || !scene.IsActiveSelf()))
        source->AnimateFromLocator(object);
    AnimationLocator* destination = GetAnimationLocator(destinationIndex, destinationID);
    if (!destination)
        return false;
    // From here on the override supplies the rotation and receives the object, but the entry keeps
    // the kind and id that were asked for, so callbacks, counts and waits go by those.
    destination = destination->GetOverrideDestinationLocator(*object);
    if (!destination || !destination->AnimateToLocator(object, source, delayAtStart, pauseAtDestination))
        return false;
    object->SetAnimateAdditionalRotation(rotation + destination->GetAdditionalRotation());
    // Activation waits until AnimateToLocator has run, since that picks height and scale by
    // whether the object is shown, and it precedes the begin callback.
    if (!scene.IsActiveSelf()) {
        object->ResetCurrentScale();
        scene.SetActive(true);
    }
    AddToAnimationList(object,
                       {object, sourceIndex, sourceID, destinationIndex, destinationID, animationFlags, delayAtStart,
                        pauseAtDestination, additionalRotation},
                       bCancelQueuedAnimation);
    return true;
}

bool AnimationManager::QueueAnimation(AnimateObject* object, std::int32_t sourceIndex, std::int32_t sourceID,
                                      std::int32_t destinationIndex, std::int32_t destinationID,
                                      std::uint32_t animationFlags, engine::Vector3 additionalRotation,
                                      float delayAtStart, float pauseAtDestination) {
    if (!GetCurrentAnimationEntry(object)) {
        return StartAnimation(object, sourceIndex, sourceID, destinationIndex, destinationID, animationFlags,
                              additionalRotation, 0, 0, true);
    }
    // The rotation is stored as given: StartAnimation applies the locators' own rotations when the
    // entry's turn comes, and they would count twice if added here.
    m_QueuedAnimationList.push_back({object, sourceIndex, sourceID, destinationIndex, destinationID, animationFlags,
                                     delayAtStart, pauseAtDestination, additionalRotation});
    m_AnimationDestinationFlags |= GetDestinationBit(destinationIndex);
    return true;
}

bool AnimationManager::StartAnimationToLocator(AnimateObject* object, AnimationLocator* destination,
                                               std::int32_t destinationIndex, AnimationLocator* source,
                                               float delayAtStart, float pauseAtDestination,
                                               bool bCancelQueuedAnimation) {
    if (!object || !destination)
        return false;
    // Here the object is activated before AnimateToLocator, which therefore treats it as shown: it
    // keeps the height that AnimateFromLocator gave it and inherits its scale.
    if (engine::SceneObject& scene = object->GetObject(); !scene.IsActiveSelf()) {
        if (source)
            source->AnimateFromLocator(object);
        scene.SetActive(true);
    }
    if (!destination->AnimateToLocator(object, source, delayAtStart, pauseAtDestination))
        return false;
    AddToAnimationList(object, {object, 0, 0, destinationIndex, 0, 0, delayAtStart, pauseAtDestination, {}},
                       bCancelQueuedAnimation);
    return true;
}

bool AnimationManager::StartAnimationToPlaceholder(AnimateObject* object, engine::SceneObject* placeholder,
                                                   std::int32_t destinationIndex, std::int32_t destinationID,
                                                   float delayAtStart, float pauseAtDestination,
                                                   bool bCancelQueuedAnimation) {
    if (!object || !placeholder)
        return false;
    object->StartAnimationToPlaceholder(placeholder, delayAtStart, pauseAtDestination);
    AddToAnimationList(object, {object, 0, 0, destinationIndex, destinationID, 0, delayAtStart, pauseAtDestination, {}},
                       bCancelQueuedAnimation);
    return true;
}

void AnimationManager::AddToAnimationList(AnimateObject* object, const AnimationEntry& entry,
                                          bool bCancelQueuedAnimation) {
    if (!object)
        return;
    RemoveFromAnimationList(object, bCancelQueuedAnimation);
    // A local copy, so the entry handed to FireBegin stays valid even if a subscriber starts or
    // ends animations and the list reallocates.
    AnimationEntry added = entry;
    added.m_AnimateObject = object;
    m_AnimationList.push_back(added);
    FireBegin(added);
    m_AnimationDestinationFlags |= GetDestinationBit(added.m_DestinationLocatorIndex);
}

// With one running and two queued entries, false fires one end callback and leaves both queued;
// true also drops those two, without callbacks, since their begin was not fired.
bool AnimationManager::RemoveFromAnimationList(AnimateObject* object, bool bCancelQueuedAnimation) {
    if (!object)
        return false;
    // Entries whose object has gone are dropped on the way, or they would hold the game for ever.
    std::vector<AnimationEntry> ended;
    std::erase_if(m_AnimationList, [&](AnimationEntry& entry) {
        if (!Names(entry, object))
            return !entry.m_AnimateObject;
        ended.push_back(std::move(entry));
        return true;
    });
    std::erase_if(m_QueuedAnimationList, [&](const AnimationEntry& entry) {
        return !entry.m_AnimateObject || (bCancelQueuedAnimation && Names(entry, object));
    });
    RebuildDestinationFlags();
    // The callbacks come once the lists are settled, so that they may start animations of their own.
    for (const AnimationEntry& entry : ended) {
        m_OnEndAnimationCallback.Invoke(*object, entry.m_AnimationFlags, entry.m_SourceLocatorIndex,
                                        entry.m_SourceLocatorInstanceID, entry.m_DestinationLocatorIndex,
                                        entry.m_DestinationLocatorInstanceID);
    }
    return !ended.empty();
}

bool AnimationManager::CheckForQueuedAnimation(AnimateObject* object) {
    const auto queued = std::ranges::find_if(m_QueuedAnimationList,
                                             [object](const AnimationEntry& entry) { return Names(entry, object); });
    if (queued == m_QueuedAnimationList.end())
        return false;
    // Copied and erased before the start, which itself changes these lists. The false passed on
    // keeps the object's later queued entries.
    const AnimationEntry entry = *queued;
    m_QueuedAnimationList.erase(queued);
    StartAnimation(object, entry.m_SourceLocatorIndex, entry.m_SourceLocatorInstanceID, entry.m_DestinationLocatorIndex,
                   entry.m_DestinationLocatorInstanceID, entry.m_AnimationFlags, entry.m_AdditionalRotation,
                   entry.m_DelayAtStart, entry.m_PauseAtDestination, false);
    // A start that failed leaves no entry behind to keep its destination's bit.
    RebuildDestinationFlags();
    return true;
}

const AnimationEntry* AnimationManager::GetCurrentAnimationEntry(const AnimateObject* object) const {
    if (!object)
        return nullptr;
    const auto running =
        std::ranges::find_if(m_AnimationList, [object](const AnimationEntry& entry) { return Names(entry, object); });
    // The pointer leads into m_AnimationList and holds until that list next changes.
    return running != m_AnimationList.end() ? &*running : nullptr;
}

std::int32_t AnimationManager::CountCurrentAnimationEntriesToDestination(std::int32_t destinationIndex) const {
    // Compares whole kinds and skips entries whose object has gone. The bits are coarser: an entry
    // for kind 35 is not counted for 3 here, yet it makes IsAnimationToDestination(3) true, as 35
    // & 31 = 3.
    const auto heads = [destinationIndex](const AnimationEntry& entry) {
        return entry.m_AnimateObject && entry.m_DestinationLocatorIndex == destinationIndex;
    };
    return static_cast<std::int32_t>(std::ranges::count_if(m_AnimationList, heads) +
                                     std::ranges::count_if(m_QueuedAnimationList, heads));
}

bool AnimationManager::IsAnimationToDestination(std::int32_t destinationIndex) const {
    // Kind 0 has no bit, so the answer for it is false even while entries head there, and
    // AddWaitForDestination refuses it.
    const std::uint64_t bit = GetDestinationBit(destinationIndex);
    return bit != 0 && (m_AnimationDestinationFlags & bit) != 0;
}

bool AnimationManager::PauseForAnimationManager() const {
    return m_WaitForAllAnimation || m_WaitForDestinationFlags != 0;
}

bool AnimationManager::AddWaitForAllAnimation() {
    // A wait is lowered in RebuildDestinationFlags, which runs when entries are removed or taken
    // from the queue; with both lists empty, nothing would be left to bring that about.
    if (m_AnimationList.empty() && m_QueuedAnimationList.empty())
        return false;
    m_WaitForAllAnimation = true;
    return true;
}

bool AnimationManager::AddWaitForDestination(std::int32_t destinationIndex) {
    if (!IsAnimationToDestination(destinationIndex))
        return false;
    m_WaitForDestinationFlags |= GetDestinationBit(destinationIndex);
    return true;
}

void AnimationManager::AddUpdateAnimateList(AnimateObject* object) {
    if (object &&
        std::ranges::find(m_UpdateAnimateList, engine::Handle<AnimateObject>(object)) == m_UpdateAnimateList.end())
        m_UpdateAnimateList.emplace_back(object);
}

void AnimationManager::FrameStep() {
    // A maximum of 5 gives factor 1 at scale 0, 0.5 * 4 + 1 = 3 at 0.5 and 5 at 1; scales outside
    // 0 to 1 are clamped.
    const float factor = engine::Clamp01(m_AnimationSpeedScale) * (m_MaxAnimationSpeed - 1) + 1;
    // From the end, so that removals leave the rest of the walk in place; objects added meanwhile wait a frame.
    for (std::size_t i = m_UpdateAnimateList.size(); i-- > 0;) {
        AnimateObject* object = m_UpdateAnimateList[i].Get();
        // UpdateAnimate answers true when the object has nothing more to animate, and the object
        // then leaves the list. Objects added during the call are appended, so i still names this
        // one.
        if (!object || object->GetObject().IsDestroyed() || object->UpdateAnimate(factor))
            m_UpdateAnimateList.erase(m_UpdateAnimateList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void AnimationManager::FireBegin(const AnimationEntry& entry) const {
    if (AnimateObject* object = entry.m_AnimateObject.Get()) {
        m_OnBeginAnimationCallback.Invoke(*object, entry.m_AnimationFlags, entry.m_SourceLocatorIndex,
                                          entry.m_SourceLocatorInstanceID, entry.m_DestinationLocatorIndex,
                                          entry.m_DestinationLocatorInstanceID);
    }
}

void AnimationManager::RebuildDestinationFlags() {
    // Built afresh, since a bit may stand for several entries and cannot just be cleared when one
    // of them ends.
    m_AnimationDestinationFlags = 0;
    for (const auto* list : {&m_AnimationList, &m_QueuedAnimationList}) {
        for (const AnimationEntry& entry : *list)
            m_AnimationDestinationFlags |= GetDestinationBit(entry.m_DestinationLocatorIndex);
    }
    // Waits last as long as their bit is in use. With waits for kinds 2 and 3 (4 | 8 = 12) and
    // just an entry for kind 2 left (4), 12 & 4 = 4 stays and the game is still held.
    m_WaitForDestinationFlags &= m_AnimationDestinationFlags;
    if (m_AnimationList.empty() && m_QueuedAnimationList.empty())
        m_WaitForAllAnimation = false;
}

} // namespace kestrovan
