#pragma once

#include "engine/math/Matrix.h"

namespace engine {

class SceneObject;

/// The position, rotation and scale of a scene object: local values are relative to its parent, the others to the
/// world.
class Transform {
public:
    explicit Transform(SceneObject& object) : m_object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 GetLocalPosition() const { return m_localPosition; }
    Quaternion GetLocalRotation() const { return m_localRotation; }
    Vector3 GetLocalScale() const { return m_localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 GetPosition() const { return GetLocalToWorld().origin; }
    Quaternion GetRotation() const;
    /// The product of the scales down to this object. It ignores the skew of a turned child of a stretched parent.
    Vector3 GetWorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetWorldScale(Vector3 scale);

    /// Turns the object by Euler angles in degrees about its own axes.
    void Rotate(Vector3 degrees);

    const Matrix& GetLocalToWorld() const {
        if (m_bWorldStale)
            UpdateLocalToWorld();
        return m_localToWorld;
    }
    Vector3 TransformPoint(Vector3 localPoint) const { return GetLocalToWorld().TransformPoint(localPoint); }
    /// Along an axis that is scaled to zero, every point maps to 0.
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

private:
    friend class SceneObject;

    const Transform* GetParent() const;
    void UpdateLocalToWorld() const;
    void MarkWorldStale();

    SceneObject& m_object;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
    mutable Matrix m_localToWorld;
    /// When this is set, it is set on every descendant too.
    mutable bool m_bWorldStale = true;
};

} // namespace engine
