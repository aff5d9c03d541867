/*
 * Stores the pose relative to the parent and derives the world values from the chain of parents.
 * The world matrix is cached: the local setters mark it stale, here and on the descendants, and
 * the next read rebuilds it. World rotation and scale are multiplied up on each call instead. The
 * world setters convert their value to the parent's space and then go through the local ones.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// A zero divisor gives 0 instead of infinity: (6, 4, 5) over (2, 0, 1) is (3, 0, 5).
Vector3 Unscale(Vector3 value, Vector3 scale) {
    const auto divide = [](float dividend, float divisor) { return divisor != 0 ? dividend / divisor : 0; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(m_localPosition, position) != position)
        MarkWorldStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == m_localRotation)
        return;
    // Without this, rounding would build up over a long run of small turns and begin to scale the object.
    m_localRotation = rotation.Normalized();
    MarkWorldStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_localScale, scale) != scale)
        MarkWorldStale();
}

Quaternion Transform::GetRotation() const {
    const Transform* parent = GetParent();
    return parent ? parent->GetRotation() * m_localRotation : m_localRotation;
}

Vector3 Transform::GetWorldScale() const {
    const Transform* parent = GetParent();
    return parent ? Scale(parent->GetWorldScale(), m_localScale) : m_localScale;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = GetParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = GetParent();
    SetLocalRotation(parent ? parent->GetRotation().Inverse() * rotation : rotation);
}

void Transform::SetWorldScale(Vector3 scale) {
    const Transform* parent = GetParent();
    SetLocalScale(parent ? Unscale(scale, parent->GetWorldScale()) : scale);
}

void Transform::Rotate(Vector3 degrees) {
    SetLocalRotation(m_localRotation * Quaternion::FromEuler(degrees));
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Transform* parent = GetParent();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes the pose in reverse: position, rotation, then scale. With position 10, scale 2 and no
    // turn, 16 becomes 3.
    return Unscale(m_localRotation.Inverse() * (inParent - m_localPosition), m_localScale);
}

const Transform* Transform::GetParent() const {
    const SceneObject* parent = m_object.GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::UpdateLocalToWorld() const {
    const Matrix local = Matrix::FromPose(m_localPosition, m_localRotation, m_localScale);
    const Transform* parent = GetParent();
    // Reading the parent's matrix refreshes it first, so no ancestor is stale when the flag is
    // cleared here.
    m_localToWorld = parent ? parent->GetLocalToWorld() * local : local;
    m_bWorldStale = false;
}

void Transform::MarkWorldStale() {
    // An object that is already stale has stale descendants, so repeated moves between two reads
    // walk the subtree once.
    if (std::exchange(m_bWorldStale, true))
        return;
    for (int i = 0; i < m_object.GetChildCount(); ++i)
        m_object.GetChild(i)->GetTransform().MarkWorldStale();
}

} // namespace engine
