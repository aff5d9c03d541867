#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/PointerHandlers.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace kestrovan {

/// Pans and zooms the world map by moving and scaling its container, never the camera: a drag pans, the wheel, the
/// "MapZoomIn" and "MapZoomOut" keys and a two-finger pinch zoom about the pointer, a double click zooms fully in or
/// out, and timed moves bring the map to a country, a region or the full view. After every frame's input the map is
/// pushed back so that it covers the visible area, or centred along an axis where it is smaller.
class TransformMap final : public engine::Component,
                           public engine::HoverHandler,
                           public engine::DragHandler,
                           public engine::ClickHandler {
public:
    struct AutoAnimatePosition {
        engine::Vector3 position;
        float zoom = 1;
    };

    void OnHoverEnter(engine::PointerEvent& event) override;
    void OnHoverExit(engine::PointerEvent& event) override;
    void OnDragBegin(engine::PointerEvent& event) override { OnDragStart(event.position); }
    void OnDragMove(engine::PointerEvent& event) override { OnDrag(event.position); }
    void OnDragEnd(engine::PointerEvent&) override { OnDragEnd(); }
    void OnClick(engine::PointerEvent& event) override { OnDoubleClick(event); }

    // The pan, which the countries also forward when a press begins on one that cannot be chosen.
    void OnDragStart(engine::Vector2 pointer);
    void OnDrag(engine::Vector2 pointer);
    void OnDragEnd();

    void ZoomInTick();
    void ZoomOutTick();
    /// Only the second click of a double click zooms.
    void OnDoubleClick(const engine::PointerEvent& event);
    void AutoAnimateToCountry(const std::string& name);
    void AutoAnimateToGameObject(const engine::SceneObject* target, float zoomRatio);
    /// A second press on the region the map is at zooms out, when that is allowed.
    void AutoAnimateToRegion(int index, bool bAllowZoomOut);
    void AutoAnimateToZoomOut();

    float GetZoom() const;
    int GetMapAtAutoPosition() const { return m_mapAtAutoPosition; }
    const std::string& GetMapAtAutoCountry() const { return m_mapAtAutoCounrty; }
    bool IsIgnoringXScroll() const { return m_bIgnoreXScroll; }
    bool IsIgnoringYScroll() const { return m_bIgnoreYScroll; }

    // Scene data.
    engine::Handle<engine::RectTransform> m_ScrollBoundingRect;
    engine::Handle<engine::RectTransform> m_VisibleAreaRect;
    engine::Handle<engine::SceneObject> m_MapCollider;
    float m_minZoom = 0.4f;
    float m_maxZoom = 1.0f;
    float m_ZoomSpeedPinch = 0.01f;
    float m_ZoomSpeedScrollWheel = 0.1f;
    float m_fullZoomTime = 0.6f;
    std::vector<AutoAnimatePosition> m_autoAnimateRegions;
    engine::Handle<engine::SceneObject> m_countryContainerObject;
    float m_autoAnimateTime = 0.5f;

private:
    void OnCreate() override;
    void OnTeardown() override;
    void LateFrameStep() override;

    /// The point of the map under the screen point, in the container's own units; none when the screen point shows no
    /// point of the map's plane.
    std::optional<engine::Vector3> GetMapPoint(engine::Vector2 screenPoint) const;
    /// Scales to the zoom, clamped; moves the map so that the point under the pointer stays put. False when the zoom
    /// was at its limit already.
    bool ZoomAbout(engine::Vector2 pointer, float zoom);
    void Pinch();
    void CheckBounds();
    /// Starts the timed move there; a move under way stops.
    void StartAnimation(engine::Vector3 position, float zoom, float seconds);
    engine::Task Animate(engine::Vector3 from, engine::Vector3 to, float fromZoom, float toZoom, float seconds);

    float m_leftStopViewportPosition = 0;
    float m_rightStopViewportPosition = 1;
    float m_topStopViewportPosition = 1;
    float m_bottomStopViewportPosition = 0;
    float m_dragMultiplier = 0.7692308f;
    engine::Vector2 m_lastMousePos;
    int m_mapAtAutoPosition = -1;
    std::string m_mapAtAutoCounrty;
    bool m_bIgnoreXScroll = false;
    bool m_bIgnoreYScroll = false;
    bool m_bIsDragging = false;
    bool m_bMouseOver = false;
    std::optional<engine::TaskId> m_animation;
};

} // namespace kestrovan
