#include "framework/animation/AnimationLayer.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/animation/AnimateObject.h"

namespace kestrovan {
namespace {

/// Thresholds that send an object back and forth between two layers stop the climb after this many moves.
constexpr int k_maxLayerMoves = 64;

float GetHeight(const engine::SceneObject& child) {
    const AnimateObject* animated = child.GetComponent<AnimateObject>();
    return animated ? animated->GetAnimateCurrentHeight() : 0;
}

// The children are kept in height order, so the places in it are found by halving.

/// The first child in [first, end) that is higher, or `end`.
int FindFirstHigher(const engine::SceneObject& container, int first, int end, float height) {
    while (first < end) {
        const int middle = first + (end - first) / 2;
        if (GetHeight(*container.GetChild(middle)) > height)
            end = middle;
        else
            first = middle + 1;
    }
    return first;
}

/// The place that the child at `own` takes among the others so that it follows those that are not higher than it,
/// counted as if it were not there.
int FindPlaceAmongOthers(const engine::SceneObject& container, int own, float height) {
    int first = 0;
    int end = container.GetChildCount() - 1;
    while (first < end) {
        const int middle = first + (end - first) / 2;
        if (GetHeight(*container.GetChild(middle < own ? middle : middle + 1)) > height)
            end = middle;
        else
            first = middle + 1;
    }
    return first;
}

/// The first child in [first, end) that is not lower, or `end`.
int FindFirstNotLower(const engine::SceneObject& container, int first, int end, float height) {
    while (first < end) {
        const int middle = first + (end - first) / 2;
        if (GetHeight(*container.GetChild(middle)) >= height)
            end = middle;
        else
            first = middle + 1;
    }
    return first;
}

} // namespace

void AnimationLayer::SetLayerAbove(AnimationLayer* layer, float threshold) {
    m_LayerAbove = layer;
    m_LayerAboveThreshold = threshold;
}

void AnimationLayer::SetLayerBelow(AnimationLayer* layer, float threshold) {
    m_LayerBelow = layer;
    m_LayerBelowThreshold = threshold;
}

void AnimationLayer::AddAnimation(AnimateObject& object) {
    const float height = object.GetAnimateCurrentHeight();
    AnimationLayer* layer = this;
    for (int moves = 0;; ++moves) {
        AnimationLayer* above = layer->m_LayerAbove.Get();
        AnimationLayer* below = layer->m_LayerBelow.Get();
        AnimationLayer* next = above && height > layer->m_LayerAboveThreshold   ? above
                               : below && height < layer->m_LayerBelowThreshold ? below
                                                                                : nullptr;
        if (!next)
            break;
        if (moves == k_maxLayerMoves) {
            GetEngine().GetLog().Misuse("The thresholds of two animation layers overlap. A layer's lower threshold "
                                        "must not lie above the upper threshold of the layer beneath it.");
            break;
        }
        layer = next;
    }

    engine::SceneObject& container = layer->GetObject();
    engine::SceneObject& child = object.GetObject();
    child.SetParent(&container, engine::Keep::WorldPose);
    // A move that a walk over the tree defers leaves the object where it is until the walk ends, and then last.
    if (child.GetParent() != &container)
        return;
    // An object that was a child already keeps its place in the list and is sorted among the others as if it came
    // last, so equal heights keep the order of arrival.
    child.SetSiblingIndex(FindPlaceAmongOthers(container, child.GetSiblingIndex(), height));
}

void AnimationLayer::UpdateAnimation(AnimateObject& object, float previousHeight, float updateHeight) {
    engine::SceneObject& container = GetObject();
    engine::SceneObject& child = object.GetObject();
    if (child.GetParent() != &container || updateHeight == previousHeight)
        return;
    const int index = child.GetSiblingIndex();
    int slot = index;
    if (updateHeight > previousHeight) {
        if (AnimationLayer* above = m_LayerAbove.Get(); above && updateHeight > m_LayerAboveThreshold) {
            above->AddAnimation(object);
            return;
        }
        slot = FindFirstHigher(container, index + 1, container.GetChildCount(), updateHeight) - 1;
    } else {
        if (AnimationLayer* below = m_LayerBelow.Get(); below && updateHeight < m_LayerBelowThreshold) {
            below->AddAnimation(object);
            return;
        }
        slot = FindFirstNotLower(container, 0, index, updateHeight);
    }
    if (slot != index)
        child.SetSiblingIndex(slot);
}

} // namespace kestrovan
