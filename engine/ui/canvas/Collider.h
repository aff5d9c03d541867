#pragma once

#include "engine/core/Component.h"
#include "engine/math/Ray.h"

#include <optional>
#include <vector>

namespace engine {

/// Makes its object's rectangle, from either side, a target of Colliders::CastRay. Pointer events do not use it.
class Collider final : public Component {
private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Where a ray has met a collider.
struct RayHit {
    Handle<SceneObject> object;
    Vector3 worldPoint;
    float distance = 0;
};

/// The service that knows the active colliders.
class Colliders {
public:
    /// The nearest hit in front of the ray's origin.
    std::optional<RayHit> CastRay(const Ray& ray) const;

private:
    friend class Collider;

    std::vector<const Collider*> m_active;
};

} // namespace engine
