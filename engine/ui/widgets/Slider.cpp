/*
 * Turns presses and drags along a track into a value, and shows it through the anchors of the fill
 * and the knob. MoveTo converts a screen point to a fraction of the track's width, and SetValue
 * limits, stores, shows and reports the result in that order.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/math/Scalar.h"
#include "engine/ui/canvas/RectTransform.h"

#include <cmath>

namespace engine {

void Slider::SetValue(float value, Notify notify) {
    // A NaN would pass through the clamp and then differ from itself, so it is replaced first.
    value = std::isnan(value) ? m_min : std::clamp(value, m_min, m_max);
    if (std::exchange(m_value, value) == value)
        return;
    ShowValue();
    if (notify == Notify::Yes)
        m_valueChanged.Invoke(value);
}

// Subscribers are not told, even when the new range moves the value. A maximum below the minimum
// is raised to it.
void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = std::max(min, max);
    m_value = std::clamp(m_value, m_min, m_max);
    ShowValue();
}

void Slider::SetFill(RectTransform* fill) {
    m_fill = fill;
    if (fill)
        fill->Stretch();
    ShowValue();
}

void Slider::SetKnob(RectTransform* knob) {
    m_knob = knob;
    ShowValue();
}

void Slider::OnPress(PointerEvent& event) {
    Selectable::OnPress(event);
    if (!Accepts(event))
        return;
    const std::optional<Vector2> point = GetTrack().ScreenToLocal(event.position);
    const bool bOnKnob = point && m_knob && m_knob->GetScreenBounds().Contains(event.position);
    // Gripping the knob 5 units right of its position stores 5, which MoveTo subtracts again, so
    // the knob does not jump.
    m_grabOffset = bOnKnob ? point->x - m_knob->GetTransform().GetLocalPosition().x : 0;
    if (!bOnKnob)
        MoveTo(event.position);
}

void Slider::OnDragMove(PointerEvent& event) {
    if (Accepts(event))
        MoveTo(event.position);
}

RectTransform& Slider::GetTrack() const {
    const Handle<RectTransform>& part = m_knob ? m_knob : m_fill;
    SceneObject* parent = part ? part->GetObject().GetParent() : nullptr;
    return RectTransform::Of(parent ? *parent : GetObject());
}

void Slider::MoveTo(Vector2 screenPoint) {
    const RectTransform& track = GetTrack();
    const Rect& rect = track.GetRect();
    if (const std::optional<Vector2> point = track.ScreenToLocal(screenPoint); point && rect.width > 0)
        SetValue(Lerp(m_min, m_max, (point->x - m_grabOffset - rect.x) / rect.width));
}

void Slider::ShowValue() const {
    // An empty range shows as 0 instead of dividing by zero.
    const float fraction = m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
    if (m_fill)
        m_fill->SetAnchors(anchor::k_bottomLeft, {fraction, 1});
    if (m_knob)
        m_knob->SetAnchors({fraction, m_knob->GetAnchorMin().y}, {fraction, m_knob->GetAnchorMax().y});
}

} // namespace engine
