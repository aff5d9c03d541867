/*
 * Turns a target's scene paths into the place of a ring. The first active element is looked up,
 * its screen extent measured, cut down to the marked part, converted into the parent's local space
 * and written to the ring's own rectangle. A step that finds nothing passes an empty optional on,
 * which ends as alpha 0. The bars are children anchored to that rectangle's edges, so they follow
 * when it moves or changes size.
 */
#include "board/tutorial/TutorialCalloutFrame.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Image.h"

#include <algorithm>

namespace kestrovan {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

// An empty `first` is the start of a fold, so the origin is never drawn into the union. Far edges
// are compared, not widths: spans 0 to 10 and 20 to 25 give x 0 and width 25.
std::optional<Rect> Union(const std::optional<Rect>& first, const Rect& second) {
    if (!first)
        return second;
    const float left = std::min(first->x, second.x);
    const float bottom = std::min(first->y, second.y);
    const float right = std::max(first->x + first->width, second.x + second.width);
    const float top = std::max(first->y + first->height, second.y + second.height);
    return Rect{left, bottom, right - left, top - bottom};
}

std::optional<Rect> ExtentOf(SceneObject& element, TutorialCalloutTarget::Extent extent) {
    if (extent == TutorialCalloutTarget::Extent::Own) {
        const auto* rect = element.GetComponent<RectTransform>();
        return rect ? std::optional(rect->GetScreenBounds()) : std::nullopt;
    }
    // Stays empty when no direct child shows, so that a track without visible cells hides its ring
    // as a missing element does.
    std::optional<Rect> bounds;
    for (const auto& child : element.GetChildren()) {
        const auto* rect = child ? child->GetComponent<RectTransform>() : nullptr;
        if (rect && child->IsActiveInHierarchy())
            bounds = Union(bounds, rect->GetScreenBounds());
    }
    return bounds;
}

/// One side of a ring, `inner` to `inner + width` outside the rectangle's edge.
void AddBar(SceneObject& ring, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin,
            Vector2 offsetMax, engine::Color color) {
    SceneObject& bar = ring.CreateChild(name);
    RectTransform& rect = RectTransform::Of(bar);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsets(offsetMin, offsetMax);
    bar.AddComponent<engine::Image>(color).SetTakesRays(false);
}

// The top and bottom bars take the corners and the side bars stop at `inner`, so that a
// translucent colour is not laid twice there. With inner 3 and width 6, the top bar lies 3 to 9
// units above the edge.
void AddBand(SceneObject& ring, const char* name, float inner, float width, engine::Color color) {
    SceneObject& band = ring.CreateChild(name);
    RectTransform::Of(band).Stretch(0);
    const float outer = inner + width;
    AddBar(band, "Top", {0, 1}, {1, 1}, {-outer, inner}, {outer, outer}, color);
    AddBar(band, "Bottom", {0, 0}, {1, 0}, {-outer, -outer}, {outer, -inner}, color);
    AddBar(band, "Left", {0, 0}, {0, 1}, {-outer, -inner}, {-inner, inner}, color);
    AddBar(band, "Right", {1, 0}, {1, 1}, {inner, -inner}, {outer, inner}, color);
}

} // namespace

// The edge band reaches from 3 to 11 units outside the rectangle and the ring from 3 to 9, so the
// edge has 2 units of its own beyond the ring.
void TutorialCalloutFrame::AddRing(SceneObject& object, engine::Color color) {
    constexpr engine::Color k_edge{0.08f, 0.08f, 0.1f, 0.9f};
    AddBand(object, "Edge", k_gap, k_ringWidth + k_edgeWidth, k_edge);
    AddBand(object, "Ring", k_gap, k_ringWidth, color);
}

SceneObject* TutorialCalloutFrame::FindTarget() const {
    for (const std::string_view path : m_target.paths) {
        SceneObject* element = GetEngine().GetScenes().Find(path);
        if (element && element->IsActiveInHierarchy())
            return element;
    }
    return nullptr;
}

std::optional<Rect> TutorialCalloutFrame::FindMarkedBounds() const {
    SceneObject* element = FindTarget();
    const std::optional<Rect> whole = element ? ExtentOf(*element, m_target.extent) : std::nullopt;
    if (!whole)
        return std::nullopt;
    const Rect& part = m_target.part;
    // The part is measured from the top-left corner, the screen from the bottom-left one.
    const float top = whole->y + whole->height * (1 - part.y);
    // With y 100, height 200 and a part at 0.13 that is 0.17 high, `top` is 274 and the result
    // runs from y 240 to 274.
    return Rect{whole->x + whole->width * part.x, top - whole->height * part.height, whole->width * part.width,
                whole->height * part.height};
}

void TutorialCalloutFrame::Follow() {
    SceneObject& object = GetObject();
    const SceneObject* parent = object.GetParent();
    const auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    std::optional<Rect> local;
    // The bounds are sought only when the parent has a rectangle, so `local` can be set only with
    // a valid `parentRect`; the last line of this method relies on that.
    if (const std::optional<Rect> marked = parentRect ? FindMarkedBounds() : std::nullopt) {
        const std::optional<Vector2> low = parentRect->ScreenToLocal({marked->x, marked->y});
        const std::optional<Vector2> high =
            parentRect->ScreenToLocal({marked->x + marked->width, marked->y + marked->height});
        if (low && high)
            local = Rect{low->x, low->y, high->x - low->x, high->y - low->y};
    }
    // An element that does not show leaves nothing to point at: the ring is not drawn rather than mark a stale place.
    if (auto* group = object.GetComponent<engine::CanvasGroup>())
        group->SetAlpha(local ? 1.0f : 0.0f);
    if (!local)
        return;
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(engine::anchor::k_center, engine::anchor::k_center);
    rect.SetSize(local->Size());
    // The anchors sit at the parent's centre, so the position is the distance between the two
    // centres: 1000 in a parent centred on 960 gives 40.
    rect.SetAnchoredPosition(local->Center() - parentRect->GetRect().Center());
}

} // namespace kestrovan
