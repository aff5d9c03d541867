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
    // The first of the others that is higher; equal heights keep the order of arrival.
    int low = 0;
    int high = container.GetChildCount() - 1;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (GetHeight(*container.GetChild(middle)) > height)
            high = middle;
        else
            low = middle + 1;
    }
    if (low != container.GetChildCount() - 1)
        child.SetSiblingIndex(low);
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
        while (slot + 1 < container.GetChildCount() && GetHeight(*container.GetChild(slot + 1)) <= updateHeight)
            ++slot;
    } else {
        if (AnimationLayer* below = m_LayerBelow.Get(); below && updateHeight < m_LayerBelowThreshold) {
            below->AddAnimation(object);
            return;
        }
        while (slot > 0 && GetHeight(*container.GetChild(slot - 1)) >= updateHeight)
            --slot;
    }
    if (slot != index)
        child.SetSiblingIndex(slot);
}

} // namespace kestrovan
