/*
 * Remembers a marker and its last position for each slot, and moves the marker by placing it on
 * that position's locator. SetTrackToken has to come first, since SetTrackPosition stores nothing
 * for a slot without a marker. Slots count from 1 and the arrays from 0, so slot 4 is element 3.
 */
#include "board/tracks/KestrovanTrack.h"

#include "board/animation/KestrovanAnimationLocator.h"
#include "engine/core/SceneObject.h"
#include "framework/animation/AnimateObject.h"

namespace kestrovan {
namespace {

bool IsSlot(std::int32_t slot) {
    return slot >= 1 && slot <= KestrovanTrack::k_slotCount;
}

} // namespace

engine::SceneObject* KestrovanTrack::GetTrackToken(std::int32_t slot) const {
    return IsSlot(slot) ? m_TrackTokens[static_cast<std::size_t>(slot - 1)].Get() : nullptr;
}

void KestrovanTrack::SetTrackToken(std::int32_t slot, engine::SceneObject* marker) {
    if (!IsSlot(slot) || !marker)
        return;
    m_TrackTokens[static_cast<std::size_t>(slot - 1)] = marker;
    // No locator has index -1, so a replaced marker is placed even if the old one stood on the
    // same position.
    m_TrackPositions[static_cast<std::size_t>(slot - 1)] = -1;
}

std::int32_t KestrovanTrack::GetTrackPosition(std::int32_t slot) const {
    return IsSlot(slot) ? m_TrackPositions[static_cast<std::size_t>(slot - 1)] : -1;
}

void KestrovanTrack::SetTrackPosition(std::int32_t slot, std::int32_t position) {
    engine::SceneObject* marker = GetTrackToken(slot);
    // The marker test must come first: it is null for a slot out of range, which keeps the array
    // from being read there.
    if (!marker || m_TrackPositions[static_cast<std::size_t>(slot - 1)] == position)
        return;
    m_TrackPositions[static_cast<std::size_t>(slot - 1)] = position;
    KestrovanAnimationLocator* locator = position >= 0 && static_cast<std::size_t>(position) < m_LocatorsTrack.size()
                                             ? m_LocatorsTrack[static_cast<std::size_t>(position)].Get()
                                             : nullptr;
    if (!locator) {
        marker->SetActive(false);
        return;
    }
    auto* animate = marker->GetComponent<AnimateObject>();
    if (!animate)
        return;
    locator->PlaceAnimateObject(animate, true, true, false);
    marker->SetActive(true);
    // Cleared after the placing, so that the marker sits at its new parent's origin.
    marker->GetTransform().SetLocalPosition({});
}

} // namespace kestrovan
