/*
 * Walks the trees of the outermost canvases, in the draw phase to fill the draw list and on
 * request to find what a screen point meets. Both walks take their canvases from GetDrawOrder, one
 * from back to front and the other in reverse, and carry the state of the canvas groups down with
 * them.
 */
#include "engine/ui/canvas/CanvasSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Drawable.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/draw/DrawList.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

void DrawTree(const SceneObject& object, CanvasGroupState state, DrawList& list) {
    // Looked up even when disabled, because a disabled canvas has to hide its whole tree.
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (!object.IsActiveSelf() || (canvas && !canvas->IsEnabled()))
        return;
    state = state.Enter(object);

    const Mask* mask = object.GetEnabledComponent<Mask>();
    if (mask)
        list.PushClip(object.GetTransform().GetLocalToWorld(), mask->GetRect());
    // Only the object's own drawables are skipped: a child whose group ignores its parents' groups
    // may still be visible.
    if (state.alpha > 0)
        object.ForEachEnabledComponent<Drawable>([&](Drawable& drawable) { drawable.Draw(list, state.alpha); });
    for (int i = 0; i < object.GetChildCount(); ++i)
        DrawTree(*object.GetChild(i), state, list);
    if (mask)
        list.PopClip();
}

/// Meets the objects in the reverse of the order in which DrawTree does.
SceneObject* HitTree(SceneObject& object, CanvasGroupState state, const Projection& projection, Vector2 point) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (!object.IsActiveSelf() || (canvas && !(canvas->IsEnabled() && canvas->TakesRays())))
        return nullptr;
    state = state.Enter(object);

    const Mask* mask = object.GetEnabledComponent<Mask>();
    // The test uses the upright screen box, as PushClip does, so a turned mask limits the pointer
    // as it limits the drawing.
    if (mask && !projection.GetScreenBounds(mask->GetRect(), object.GetTransform().GetLocalToWorld()).Contains(point))
        return nullptr;
    // The last child is drawn on top, so it is asked first, and the object itself only after all
    // its children.
    for (int i = object.GetChildCount() - 1; i >= 0; --i) {
        if (SceneObject* hit = HitTree(*object.GetChild(i), state, projection, point))
            return hit;
    }
    bool bHit = false;
    if (state.bBlocksRays)
        object.ForEachEnabledComponent<Drawable>([&](const Drawable& each) { bHit |= each.IsHit(projection, point); });
    return bHit ? &object : nullptr;
}

// The walks enter the canvas's own object themselves, so this stops at its parent. Otherwise a
// group of alpha 0.5 on that object would count twice and give 0.25.
CanvasGroupState GetStateAbove(const Canvas& canvas) {
    const SceneObject* parent = canvas.GetObject().GetParent();
    return parent ? CanvasGroupState::Of(*parent) : CanvasGroupState{};
}

} // namespace

CanvasSystem::CanvasSystem(Engine& engine, DrawList& drawList) : m_walks(engine.GetTreeWalks()), m_drawList(drawList) {
    // The screen may have changed before the frame's steps, and a camera during them.
    engine.GetPhase(FramePhase::Input).Add([this] { FitCanvases(); });
    engine.GetPhase(FramePhase::Layout).Add([this] { FitCanvases(); });
    engine.GetPhase(FramePhase::Draw).Add([this] { Draw(); });
}

PointerHit CanvasSystem::HitTest(Vector2 screenPoint) const {
    const TreeWalks::Scope walk = m_walks.Enter(TreeWalk::Hit);
    const std::vector<const Canvas*> canvases = GetDrawOrder();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (SceneObject* hit =
                HitTree(canvas->GetObject(), GetStateAbove(*canvas), canvas->GetProjection(), screenPoint))
            return {hit, hit->FindInParents<Canvas>()};
    }
    return {};
}

std::vector<const Canvas*> CanvasSystem::GetDrawOrder() const {
    std::vector<const Canvas*> order(m_active.begin(), m_active.end());
    // An inner canvas is reached through the tree of its outermost one and would otherwise be
    // drawn twice.
    std::erase_if(order, [](const Canvas* canvas) { return canvas->FindEnclosing(); });
    // False sorts before true, so an overlay of order 0 still lies in front of a world canvas of
    // order 10. The stable sort keeps equal keys in the order of activation.
    std::ranges::stable_sort(order, {}, [](const Canvas* canvas) {
        return std::pair(canvas->m_settings.mode == CanvasMode::Overlay, canvas->m_settings.sortOrder);
    });
    return order;
}

void CanvasSystem::FitCanvases() {
    for (Canvas* canvas : m_active)
        canvas->FitToScreen();
}

void CanvasSystem::Draw() {
    const TreeWalks::Scope walk = m_walks.Enter(TreeWalk::Draw);
    m_drawList.Clear();
    for (const Canvas* canvas : GetDrawOrder()) {
        m_drawList.SetProjection(canvas->GetProjection());
        DrawTree(canvas->GetObject(), GetStateAbove(*canvas), m_drawList);
    }
    // What is added after the canvases is in screen pixels.
    m_drawList.SetProjection(Projection());
}

} // namespace engine
