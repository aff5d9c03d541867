/*
 * Keeps a list of the active colliders and casts rays against their rectangles, by crossing each
 * object's plane and testing the point found there.
 */
#include "engine/ui/canvas/Collider.h"

#include "engine/core/Engine.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

void Collider::OnActivate() {
    // Adds the rectangle now if it is missing, so that CastRay has one to test.
    RectTransform::Of(GetObject());
    GetEngine().GetServices().Get<Colliders>().m_active.push_back(this);
}

void Collider::OnDeactivate() {
    std::erase(GetEngine().GetServices().Get<Colliders>().m_active, this);
}

std::optional<RayHit> Colliders::CastRay(const Ray& ray) const {
    std::optional<RayHit> nearest;
    for (const Collider* collider : m_active) {
        SceneObject& object = collider->GetObject();
        const std::optional<PlaneCrossing> crossing = ray.CrossPlane(object.GetTransform().GetLocalToWorld());
        if (!crossing || crossing->distance < 0 || !RectTransform::Of(object).GetRect().Contains(crossing->point))
            continue;
        // At equal distances the collider that became active first wins.
        if (!nearest || crossing->distance < nearest->distance)
            nearest = RayHit{object, ray.GetPoint(crossing->distance), crossing->distance};
    }
    return nearest;
}

} // namespace engine
