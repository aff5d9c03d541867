/*
 * Moves and scales the map's container in answer to drags, wheel, keys, pinches, clicks and timed
 * moves. Wheel, keys and pinch all end in ZoomAbout, which holds the point under the pointer
 * still; the timed moves all go through StartAnimation, which keeps one task at a time.
 * LateFrameStep reads the input and then lets CheckBounds push the map back. CheckBounds also sets
 * the two scroll flags that later drags obey. The remembered region and country tell a repeated
 * request from a new one.
 */
#include "board/mapview/TransformMap.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/input/KeybindCommands.h"
#include "framework/input/KeybindManager.h"

#include <algorithm>
#include <cmath>

namespace kestrovan {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr auto k_keyDown = KeybindManager::KeybindEvents::KeyDownTrigger;

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

} // namespace

void TransformMap::OnCreate() {
    KeybindManager& keys = KeybindManager::instance(GetEngine());
    keys.AddEvent(KeybindManager::KeyEvent::Of<&TransformMap::ZoomInTick>(*this), keybind::k_MapZoomIn, k_keyDown);
    keys.AddEvent(KeybindManager::KeyEvent::Of<&TransformMap::ZoomOutTick>(*this), keybind::k_MapZoomOut, k_keyDown);
}

void TransformMap::OnTeardown() {
    // The manager may be gone by now, so it is looked up and nothing is removed when there is
    // none. The handler, key and event repeat those of OnCreate, since they name the binding to
    // take out.
    if (KeybindManager* keys = GetEngine().GetInstances().Find<KeybindManager>()) {
        keys->RemoveEvent(KeybindManager::KeyEvent::Of<&TransformMap::ZoomInTick>(*this), keybind::k_MapZoomIn,
                          k_keyDown);
        keys->RemoveEvent(KeybindManager::KeyEvent::Of<&TransformMap::ZoomOutTick>(*this), keybind::k_MapZoomOut,
                          k_keyDown);
    }
}

void TransformMap::OnHoverEnter(engine::PointerEvent&) {
    m_bMouseOver = true;
}

void TransformMap::OnHoverExit(engine::PointerEvent&) {
    m_bMouseOver = false;
}

float TransformMap::GetZoom() const {
    // The container's scale is the only record of the zoom. ZoomAbout and Animate write x and y
    // alike, so reading x is enough.
    return GetObject().GetTransform().GetLocalScale().x;
}

std::optional<Vector3> TransformMap::GetMapPoint(Vector2 screenPoint) const {
    const auto local = engine::RectTransform::Of(GetObject()).ScreenToLocal(screenPoint);
    if (!local)
        return std::nullopt;
    return Vector3{local->x, local->y, 0};
}

void TransformMap::OnDragStart(Vector2 pointer) {
    // More than one finger belongs to the pinch, and a drag under way keeps its own start point
    // when a second one is announced.
    if (GetEngine().GetServices().Get<engine::Input>().GetTouches().size() > 1 || m_bIsDragging)
        return;
    m_lastMousePos = pointer;
    m_bIsDragging = true;
}

void TransformMap::OnDragEnd() {
    m_bIsDragging = false;
}

void TransformMap::OnDrag(Vector2 pointer) {
    if (!m_bIsDragging || GetEngine().GetServices().Get<engine::Input>().GetTouches().size() > 1)
        return;
    Vector2 delta = pointer - m_lastMousePos;
    const float screenLength = delta.Length();
    if (screenLength == 0)
        return;
    // Measures how far the map must move for each pixel of the pointer. If 10 pixels span 20 units
    // of the map at zoom 0.4, the multiplier is 0.4 * 20 / 10 = 0.8, and the container moves 8
    // units of its parent.
    const auto a = GetMapPoint(pointer);
    const auto b = GetMapPoint(m_lastMousePos);
    // A pointer off the map's plane keeps the last measure, so the map never jumps by a division by zero.
    if (a && b && (*a - *b).Length() > 0)
        m_dragMultiplier = GetZoom() * (*a - *b).Length() / screenLength;
    delta = delta * m_dragMultiplier;
    // CheckBounds centres the map along an axis where it is smaller than the visible area, so a
    // drag along that axis is dropped here.
    if (m_bIgnoreXScroll)
        delta.x = 0;
    if (m_bIgnoreYScroll)
        delta.y = 0;
    engine::Transform& transform = GetObject().GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() + Vector3{delta.x, delta.y, 0});
    m_lastMousePos = pointer;
    // After a drag the map is no longer at the place it was sent to, so the next request for the
    // same region or country moves it again.
    m_mapAtAutoPosition = -1;
    m_mapAtAutoCounrty.clear();
}

bool TransformMap::ZoomAbout(Vector2 pointer, float zoom) {
    // The point is taken before the scale changes and again after it. With the pointer 50 parent
    // units from the container's origin, going from 0.5 to 1 turns local 100 into local 50; the
    // shift of (50 - 100) * 1 moves the container by -50 and brings point 100 back under the
    // pointer.
    const auto before = GetMapPoint(pointer);
    const float old = GetZoom();
    const float next = std::clamp(zoom, m_minZoom, m_maxZoom);
    engine::Transform& transform = GetObject().GetTransform();
    transform.SetLocalScale({next, next, 1});
    if (next == old)
        return false;
    const auto after = GetMapPoint(pointer);
    // The shift is in the container's own units, which its new scale turns into its parent's; the drag's measure of
    // screen pixels has no part in it, and would let the point under the pointer slide away at every step.
    if (before && after)
        transform.SetLocalPosition(transform.GetLocalPosition() + (*after - *before) * next);
    return true;
}

void TransformMap::ZoomInTick() {
    ZoomAbout(GetEngine().GetServices().Get<engine::Input>().GetPointerPosition(), GetZoom() + m_ZoomSpeedScrollWheel);
}

void TransformMap::ZoomOutTick() {
    ZoomAbout(GetEngine().GetServices().Get<engine::Input>().GetPointerPosition(), GetZoom() - m_ZoomSpeedScrollWheel);
}

void TransformMap::LateFrameStep() {
    const auto& input = GetEngine().GetServices().Get<engine::Input>();
    // Two fingers take precedence over the wheel. Only the wheel's sign counts, so a frame zooms
    // by one step however far the wheel turned.
    if (input.GetTouches().size() == 2)
        Pinch();
    else if (m_bMouseOver && input.GetWheel().y < 0)
        ZoomOutTick();
    else if (m_bMouseOver && input.GetWheel().y > 0)
        ZoomInTick();
    // Runs in every frame, with or without input, so changes made by drags, keys and timed moves
    // are checked as well.
    CheckBounds();
}

void TransformMap::Pinch() {
    const auto touches = GetEngine().GetServices().Get<engine::Input>().GetTouches();
    // The caller has made sure that there are two touches. Both are read without a check here.
    const engine::Touch& first = touches[0];
    const engine::Touch& second = touches[1];
    const float previous = ((first.position - first.delta) - (second.position - second.delta)).Length();
    const float current = (first.position - second.position).Length();
    const float old = GetZoom();
    // Fingers moving apart zoom in. The readout is written only for a pinch that zooms, not for every frame of one.
    if (ZoomAbout((first.position + second.position) * 0.5f, old - (previous - current) * m_ZoomSpeedPinch))
        GetEngine().GetLog().Info("Starting zoom: {:.4f}, New zoom: {:.4f}", old, GetZoom());
}

void TransformMap::CheckBounds() {
    // The bounding rectangle stands for the map's edges when one is set; otherwise the container's
    // own rectangle does.
    const engine::RectTransform& bounding =
        m_ScrollBoundingRect ? *m_ScrollBoundingRect : engine::RectTransform::Of(GetObject());
    if (!m_VisibleAreaRect)
        return;
    const engine::Rect map = bounding.GetScreenBounds();
    const engine::Rect visible = m_VisibleAreaRect->GetScreenBounds();
    m_leftStopViewportPosition = visible.x;
    m_rightStopViewportPosition = visible.x + visible.width;
    m_bottomStopViewportPosition = visible.y;
    m_topStopViewportPosition = visible.y + visible.height;
    // Both flags are worked out afresh and set before the early return below, because drags need
    // them even when the map already lies where it belongs.
    m_bIgnoreXScroll = m_bIgnoreYScroll = false;
    const float left = map.x, right = map.x + map.width, bottom = map.y, top = map.y + map.height;
    Vector2 shift;
    if (right - left < m_rightStopViewportPosition - m_leftStopViewportPosition) {
        // With a visible span of 0 to 100 and a map from 10 to 70, the shift is 50 - 40 = 10,
        // which puts the map at 20 to 80.
        shift.x = (m_rightStopViewportPosition + m_leftStopViewportPosition) * 0.5f - (left + right) * 0.5f;
        m_bIgnoreXScroll = true;
    } else if (right >= m_rightStopViewportPosition && left > m_leftStopViewportPosition) {
        // The map is wide enough but leaves a gap on the left. A map from 20 to 160 over a visible
        // span of 0 to 100 shifts by -20 and then covers 0 to 140.
        shift.x = m_leftStopViewportPosition - left;
    } else if (right < m_rightStopViewportPosition && left <= m_leftStopViewportPosition) {
        shift.x = m_rightStopViewportPosition - right;
    }
    if (top - bottom < m_topStopViewportPosition - m_bottomStopViewportPosition) {
        shift.y = (m_topStopViewportPosition + m_bottomStopViewportPosition) * 0.5f - (bottom + top) * 0.5f;
        m_bIgnoreYScroll = true;
    } else if (top >= m_topStopViewportPosition && bottom > m_bottomStopViewportPosition) {
        shift.y = m_bottomStopViewportPosition - bottom;
    } else if (top < m_topStopViewportPosition && bottom <= m_bottomStopViewportPosition) {
        shift.y = m_topStopViewportPosition - top;
    }
    if (shift.x == 0 && shift.y == 0)
        return;
    // Screen pixels into the units of the container's parent.
    const engine::SceneObject* parent = GetObject().GetParent();
    // The parent's x scale serves both axes. Without a parent a pixel counts as one unit.
    const float pixelsPerUnit = parent ? parent->GetTransform().GetWorldScale().x : 1;
    engine::Transform& transform = GetObject().GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() +
                               Vector3{shift.x / pixelsPerUnit, shift.y / pixelsPerUnit, 0});
}

void TransformMap::OnDoubleClick(const engine::PointerEvent& event) {
    if (event.clickCount != 2)
        return;
    m_mapAtAutoPosition = -1;
    m_mapAtAutoCounrty.clear();
    const float zoom = GetZoom();
    // The time shrinks with the distance left, so the zoom runs at the same speed from any start.
    // From 0.55 between 0.4 and 1 the fraction is 0.25, and zooming in takes 0.6 * 0.75 = 0.45
    // seconds. The two limits must differ for the division.
    const float fraction = (zoom - m_minZoom) / (m_maxZoom - m_minZoom);
    // Goes to the limit that is farther away; from the exact middle it zooms out.
    if (zoom - m_minZoom < m_maxZoom - zoom) {
        const auto point = GetMapPoint(event.position);
        StartAnimation(point ? *point * -1.0f : Vector3{}, m_maxZoom, m_fullZoomTime * (1 - fraction));
    } else {
        StartAnimation({}, m_minZoom, m_fullZoomTime * fraction);
    }
}

void TransformMap::AutoAnimateToGameObject(const engine::SceneObject* target, float zoomRatio) {
    if (!target)
        return;
    // Ratio 0 is the full view and 1 the closest zoom; 0.5 between 0.4 and 1 gives 0.7. Values
    // outside that range are clamped.
    const float zoom = m_minZoom + (m_maxZoom - m_minZoom) * std::clamp(zoomRatio, 0.0f, 1.0f);
    StartAnimation(target->GetTransform().GetLocalPosition() * -1.0f, zoom, m_autoAnimateTime);
    m_mapAtAutoPosition = -1;
}

void TransformMap::AutoAnimateToCountry(const std::string& name) {
    // A repeated request for the same country does nothing until a drag, a double click, a region
    // move or the move to the full view clears the name.
    if (name == m_mapAtAutoCounrty || !m_countryContainerObject)
        return;
    AutoAnimateToGameObject(m_countryContainerObject->FindChild(name), 1);
    m_mapAtAutoCounrty = name;
}

void TransformMap::AutoAnimateToRegion(int index, bool bAllowZoomOut) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_autoAnimateRegions.size())
        return;
    // Without leave to zoom out, a second press on the same region runs the move to it again.
    if (index == m_mapAtAutoPosition && bAllowZoomOut) {
        StartAnimation({}, m_minZoom, m_autoAnimateTime);
        m_mapAtAutoPosition = -1;
    } else {
        const AutoAnimatePosition& region = m_autoAnimateRegions[static_cast<std::size_t>(index)];
        StartAnimation(region.position, region.zoom, m_autoAnimateTime);
        m_mapAtAutoPosition = index;
    }
    m_mapAtAutoCounrty.clear();
}

void TransformMap::AutoAnimateToZoomOut() {
    m_mapAtAutoPosition = -1;
    m_mapAtAutoCounrty.clear();
    StartAnimation({}, m_minZoom, m_fullZoomTime * (GetZoom() - m_minZoom) / (m_maxZoom - m_minZoom));
}

void TransformMap::StartAnimation(Vector3 position, float zoom, float seconds) {
    // Two moves writing the same map every frame would fight; the newest one wins.
    if (m_animation)
        StopTask(*m_animation);
    const engine::Transform& transform = GetObject().GetTransform();
    // The move starts from where the map stands now, so one that replaces another goes on from the
    // halfway point without a jump.
    m_animation = StartTask(Animate(transform.GetLocalPosition(), position, GetZoom(), zoom, seconds));
}

engine::Task TransformMap::Animate(Vector3 from, Vector3 to, float fromZoom, float toZoom, float seconds) {
    const engine::Clock& clock = GetEngine().GetClock();
    double previous = clock.GetTime();
    float elapsed = 0;
    engine::Transform& transform = GetObject().GetTransform();
    while (true) {
        elapsed += static_cast<float>(clock.GetTime() - previous);
        previous = clock.GetTime();
        // A time of zero or less counts as finished at once, which also avoids a division by zero.
        const float t = seconds > 0 ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1;
        const float zoom = fromZoom + (toZoom - fromZoom) * t;
        // The last step writes the target itself, so rounding in the interpolation leaves no
        // remainder.
        transform.SetLocalPosition(elapsed >= seconds ? to : Lerp(from, to, t));
        transform.SetLocalScale({zoom, zoom, 1});
        if (elapsed >= seconds)
            break;
        co_await engine::EndOfFrame();
    }
    // Forgets the finished task, so that the next StartAnimation does not try to stop it.
    m_animation.reset();
}

} // namespace kestrovan
