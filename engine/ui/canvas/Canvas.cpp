/*
 * Fits a canvas to the screen and finds the projection through which it is seen. An outermost
 * canvas that is not in world mode gets its size, position, rotation and scale from FitToScreen,
 * on creation and when its settings change while it is active. A nested canvas is left as it is.
 * While active, a canvas is listed in the CanvasSystem.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

Projection Canvas::GetProjectionOf(const SceneObject& object) {
    const Canvas* canvas = object.FindInParents<Canvas>();
    return canvas ? canvas->GetProjection() : Projection();
}

void Canvas::SetSettings(CanvasSettings settings) {
    m_settings = std::move(settings);
    if (IsActiveAndEnabled())
        FitToScreen();
}

Camera* Canvas::GetCamera() const {
    const CanvasSettings& settings = GetSettings();
    return settings.mode == CanvasMode::Overlay ? nullptr : settings.camera.Get();
}

Projection Canvas::GetProjection() const {
    const Camera* camera = GetCamera();
    return camera ? camera->GetProjection() : Projection();
}

Canvas* Canvas::FindEnclosing() const {
    // The search starts at the parent so that the canvas does not find itself.
    const SceneObject* parent = GetObject().GetParent();
    return parent ? parent->FindInParents<Canvas>() : nullptr;
}

Canvas& Canvas::GetOutermost() {
    Canvas* enclosing = FindEnclosing();
    return enclosing ? enclosing->GetOutermost() : *this;
}

const Canvas& Canvas::GetOutermost() const {
    Canvas* enclosing = FindEnclosing();
    return enclosing ? enclosing->GetOutermost() : *this;
}

// Fitting this early lets the components below read their true sizes in their own OnCreate.
void Canvas::OnCreate() {
    RectTransform::Of(GetObject());
    FitToScreen();
}

void Canvas::OnActivate() {
    GetEngine().GetServices().Get<CanvasSystem>().m_active.push_back(this);
}

// Undoes OnActivate, so the system keeps no pointer to an inactive canvas.
void Canvas::OnDeactivate() {
    std::erase(GetEngine().GetServices().Get<CanvasSystem>().m_active, this);
}

void Canvas::FitToScreen() {
    if (m_settings.mode == CanvasMode::World || FindEnclosing())
        return;
    const Vector2 screen = GetEngine().GetServices().Get<Input>().GetScreenSize();
    const Vector2 reference = m_settings.referenceResolution.value_or(screen);
    // The smaller ratio lets the whole reference area fit. A screen of 1600 by 1200 with a
    // reference of 800 by 400 gives 2, and so a canvas of 800 by 600. Without a reference the
    // ratio is 1.
    const float pixelsPerCanvasUnit = std::min(screen.x / reference.x, screen.y / reference.y);

    RectTransform& rect = RectTransform::Of(GetObject());
    // The position set below is the middle of the screen, so the pivot has to be the centre.
    rect.SetPivot(anchor::k_center);
    rect.SetSize(screen / pixelsPerCanvasUnit);

    const Camera* camera = GetCamera();
    const Projection projection = GetProjection();
    const float depth = camera ? m_settings.planeDistance : 0;
    Transform& transform = GetTransform();
    transform.SetPosition(projection.ScreenToWorld(Vector3::FromXY(screen / 2, depth)));
    transform.SetRotation(camera ? camera->GetTransform().GetRotation() : Quaternion());
    // Turns canvas units into world units at the depth of the plane: at 2 pixels per canvas unit
    // and 100 pixels per world unit, the scale is 0.02.
    transform.SetWorldScale(Vector3::One() * (pixelsPerCanvasUnit / projection.GetPixelsPerUnit(depth)));
}

} // namespace engine
