#pragma once

#include "engine/core/CallbackList.h"
#include "engine/ui/events/Selectable.h"

namespace engine {

class RectTransform;

/// A control that sets a number by a press or a drag along a track, from the minimum on the left to the maximum.
///
/// The track is the parent of the knob, or else of the fill, or else the slider's own rectangle.
class Slider final : public Selectable, public DragHandler {
public:
    float GetValue() const { return m_value; }
    /// The value is clamped to the range.
    void SetValue(float value, Notify notify = Notify::Yes);
    CallbackList<float>& GetValueChanged() { return m_valueChanged; }
    /// It starts as 0 to 1. A value outside the new range is moved into it without telling anyone.
    void SetRange(float min, float max);

    /// The slider anchors the fill from the left edge of its parent to the value, over the parent's whole height.
    void SetFill(RectTransform* fill);
    /// The slider moves the knob's anchors sideways to the value.
    void SetKnob(RectTransform* knob);

    void OnPress(PointerEvent& event) override;
    void OnDragMove(PointerEvent& event) override;

private:
    RectTransform& GetTrack() const;
    void MoveTo(Vector2 screenPoint);
    void ShowValue() const;

    Handle<RectTransform> m_fill;
    Handle<RectTransform> m_knob;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    /// How far from the knob's position it was grabbed, so that it does not jump. In the track's units.
    float m_grabOffset = 0;
    CallbackList<float> m_valueChanged;
};

} // namespace engine
