#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/ui/canvas/Axis.h"
#include "engine/ui/events/PointerHandlers.h"

#include <optional>

namespace engine {

class RectTransform;

enum class ScrollDirections { Horizontal, Vertical, Both };

/// Moves a content rectangle inside its parent, the viewport, by drags and by the wheel.
///
/// The content never leaves a gap at an edge. Where it is smaller than the viewport, its pivot aligns it. The viewport
/// usually has a Mask, and it or the view needs a graphic, clear if need be, to take the pointer between the rows.
class ScrollView final : public Component, public DragHandler, public ScrollHandler {
public:
    /// In the viewport's units.
    static constexpr float k_distancePerNotch = 60;

    ScrollView(RectTransform& content, ScrollDirections directions);

    RectTransform* GetContent() const;
    RectTransform* GetViewport() const;
    /// Whether the content is longer than the viewport.
    bool Overflows(Axis axis) const;

    /// From 0 at the left or the bottom to 1 at the right or the top. Content that fits reads as left and top.
    float GetPosition(Axis axis) const;
    /// Does the layout that is due first, so that rows that were just added count.
    void SetPosition(Axis axis, float position);
    /// Told both positions, after the layout of each frame in which they have changed.
    CallbackList<Vector2>& GetPositionChanged() { return m_positionChanged; }

    /// For the OnDragBegin of something inside the view: the view gets this drag in its place.
    void TakeOverDrag(PointerEvent& event);

    // These may also be called from outside, to forward a drag that stays with its own target.
    void OnDragBegin(PointerEvent& event) override;
    void OnDragMove(PointerEvent& event) override;
    void OnDragEnd(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

private:
    /// The content against the viewport along one axis, in the viewport's units.
    struct Span {
        /// How far the content's lower edge lies below that of the viewport.
        float offset = 0;
        /// How much longer the content is; negative when it is shorter.
        float excess = 0;
    };

    void OnActivate() override;
    void OnDeactivate() override;

    bool Scrolls(Axis axis) const;
    Span GetSpan(Axis axis) const;
    void SetOffset(Axis axis, float offset);
    void MoveContent(Vector2 distance);
    void AfterLayout();
    std::optional<Vector2> ScreenToViewport(Vector2 screenPoint) const;

    Handle<RectTransform> m_content;
    ScrollDirections m_directions;
    /// During a drag, where the pointer last was in the viewport.
    std::optional<Vector2> m_dragPoint;
    Vector2 m_reportedPosition{0, 1};
    CallbackList<Vector2> m_positionChanged;
    Subscription m_afterLayout = Subscription::None;
};

} // namespace engine
