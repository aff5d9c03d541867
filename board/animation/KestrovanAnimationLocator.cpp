/*
 * Chooses the card display state and scale that suit the kind of device, and puts objects at a
 * locator's pose so that they can start moving from there. Both getters go through
 * InitCardDisplayValues, so a locator that is asked before its creation hook has run still answers
 * with a chosen pair. AnimateFromLocator takes its scale from the same path.
 */
#include "board/animation/KestrovanAnimationLocator.h"

#include "engine/core/SceneObject.h"
#include "framework/animation/AnimateObject.h"
#include "framework/platform/PlatformManager.h"

namespace kestrovan {

void KestrovanAnimationLocator::InitCardDisplayValues() {
    if (m_bInitCardDisplayValues)
        return;
    const PlatformManager* platform = PlatformManager::Find(GetEngine());
    if (!platform) {
        // The manager lives in the start-up scene only; a board without one is on this desktop client.
        m_CardDisplayState = m_CardDisplayStateDesktop;
        m_CardDisplayScale = m_CardDisplayScaleDesktop;
        return;
    }
    // Set only once a manager has been found. Until then each query takes the desktop pair again
    // and looks for the manager anew, so one that appears later still decides the values.
    m_bInitCardDisplayValues = true;
    switch (platform->GetDeviceType()) {
    case PlatformManager::DeviceType::TABLET:
        m_CardDisplayState = m_CardDisplayStateTablet;
        m_CardDisplayScale = m_CardDisplayScaleTablet;
        break;
    case PlatformManager::DeviceType::PHONE:
        m_CardDisplayState = m_CardDisplayStatePhone;
        m_CardDisplayScale = m_CardDisplayScalePhone;
        break;
    case PlatformManager::DeviceType::DESKTOP:
        m_CardDisplayState = m_CardDisplayStateDesktop;
        m_CardDisplayScale = m_CardDisplayScaleDesktop;
        break;
    }
}

ECardDisplayState KestrovanAnimationLocator::GetCardDisplayState() {
    InitCardDisplayValues();
    return m_CardDisplayState;
}

float KestrovanAnimationLocator::GetCardDisplayScale() {
    InitCardDisplayValues();
    return m_CardDisplayScale;
}

ELocatorHiddenStatus KestrovanAnimationLocator::HiddenToLocalPlayer() const {
    return m_bVisibleToLocalPlayer ? ELocatorHiddenStatus::VISIBLE : m_HiddenStatus;
}

bool KestrovanAnimationLocator::IsHidden(engine::SceneObject&) {
    return true;
}

void KestrovanAnimationLocator::AnimateFromLocator(AnimateObject* object) {
    if (!object)
        return;
    const float scale = GetCardDisplayScale();
    // Current and target scale are set together, so the object starts at this locator's size with
    // no scale change left to animate.
    object->SetCurrentScale(scale);
    object->SetTargetScale(scale);
    // Not taken in: the object only starts from here. It keeps its height, which the start has set.
    engine::Transform& transform = object->GetTransform();
    const float height = transform.GetPosition().z;
    engine::Vector3 position = GetTransform().GetPosition();
    position.z = height;
    transform.SetPosition(position);
    transform.SetRotation(GetTransform().GetRotation());
}

} // namespace kestrovan
