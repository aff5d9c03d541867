/*
 * Classifies the device and its screen once, at creation, and prunes the scene's platform objects
 * to match. The manager registers itself first, so that Find can reach it, and ends by passing its
 * notch setting to the navigator if one is registered. The platform decides between desktop and
 * mobile; the diagonal only separates phones from tablets.
 */
#include "framework/platform/PlatformManager.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "framework/platform/TallScreenScenes.h"

#include <cmath>

namespace kestrovan {

void PlatformManager::Build(engine::Scene& scene) {
    scene.CreateObject("PlatformManager").AddComponent<PlatformManager>();
}

PlatformManager* PlatformManager::Find(engine::Engine& engine) {
    return engine.GetInstances().Find<PlatformManager>();
}

std::string_view PlatformManager::GetName(DeviceType type) {
    switch (type) {
    case DeviceType::DESKTOP: return "DESKTOP";
    case DeviceType::TABLET: return "TABLET";
    case DeviceType::PHONE: return "PHONE";
    }
    return "";
}

std::string_view PlatformManager::GetName(AspectRatioType type) {
    switch (type) {
    case AspectRatioType::ASPECT_UNKNOWN: return "ASPECT_UNKNOWN";
    case AspectRatioType::ASPECT_4_3: return "ASPECT_4_3";
    case AspectRatioType::ASPECT_3_2: return "ASPECT_3_2";
    case AspectRatioType::ASPECT_16_10: return "ASPECT_16_10";
    case AspectRatioType::ASPECT_16_9: return "ASPECT_16_9";
    }
    return "";
}

PlatformManager::DeviceType PlatformManager::ClassifyMobileDevice(float diagonal, float maxScreenDiagonalPhone) {
    // The limit itself still counts as a phone: with a limit of 6, a diagonal of 6.0 is a PHONE
    // and 6.1 a TABLET.
    return maxScreenDiagonalPhone < diagonal ? DeviceType::TABLET : DeviceType::PHONE;
}

PlatformManager::AspectRatioType PlatformManager::ClassifyAspectRatio(float ratio) {
    // Stays ASPECT_UNKNOWN when no difference is below 100, as with the infinite ratio that a
    // height of 0 gives.
    auto best = AspectRatioType::ASPECT_UNKNOWN;
    float bestDifference = 100;
    for (std::size_t i = 0; i < s_AspectRatioValues.size(); ++i) {
        // The strict comparison keeps the earlier of two equal matches. A ratio of 2.22 is nearest
        // to 16:9, at 0.44. The 0 of ASPECT_UNKNOWN competes too, so a portrait ratio of 0.56 is
        // nearer to it than to 4:3 and stays unknown.
        if (const float difference = std::abs(ratio - s_AspectRatioValues[i]); difference < bestDifference) {
            bestDifference = difference;
            best = static_cast<AspectRatioType>(i);
        }
    }
    return best;
}

bool PlatformManager::LoadHalfCards() const {
    switch (m_DeviceType) {
    case DeviceType::DESKTOP: return m_LoadHalfCardsDesktop;
    case DeviceType::TABLET: return m_LoadHalfCardsTablet;
    case DeviceType::PHONE: return m_LoadHalfCardsPhone;
    }
    // Reached only by a value outside the enum, since each named type returns above.
    return true;
}

void PlatformManager::OnCreate() {
    GetEngine().GetInstances().Register<PlatformManager>(*this);
    ClassifyDevice();
    KeepPlatformObjects();
    // Only a navigator registered by now is told; nothing here repeats the call for one that
    // registers later.
    if (auto* scenes = GetEngine().GetInstances().Find<TallScreenScenes>())
        scenes->SetUseIPhoneXScenes(m_bDeviceIPhoneX);
}

void PlatformManager::ClassifyDevice() {
    const engine::Services& services = GetEngine().GetServices();
    const auto& screen = services.Get<engine::Screen>();
    const double width = screen.GetWidth();
    const double height = screen.GetHeight();
    // Many desktop and virtual displays do not tell their dots per inch, so the screen's stated fallback stands in.
    m_ScreenDiagonal = static_cast<float>(std::sqrt(width * width + height * height) / screen.GetDpiOrFallback());
    // A desktop monitor is larger than any phone, but it is no tablet: the platform decides.
    m_DeviceType = services.Get<engine::Device>().GetPlatform() == engine::Platform::Desktop
                       ? DeviceType::DESKTOP
                       : ClassifyMobileDevice(m_ScreenDiagonal, m_MaxScreenDiagonalPhone);
    GetEngine().GetLog().Info("Device Type is {}", GetName(m_DeviceType));

    m_AspectRatioValue = static_cast<float>(width / height);
    m_AspectRatioType = ClassifyAspectRatio(m_AspectRatioValue);
    GetEngine().GetLog().Info("Aspect Ratio Type is {}", GetName(m_AspectRatioType));
}

void PlatformManager::KeepPlatformObjects() {
    // Points at the member handle itself, not at a copy, so that the loop below can tell the kept
    // one by its address.
    const auto* kept = [this]() -> const engine::Handle<engine::SceneObject>* {
        switch (GetEngine().GetServices().Get<engine::Device>().GetPlatform()) {
        case engine::Platform::Desktop: return &m_Platform_Steam;
        case engine::Platform::Android: return &m_Platform_Android;
        case engine::Platform::Ios: return &m_Platform_iOS;
        }
        return nullptr;
    }();
    // The platform's own object may be missing from the scene; the list then stays empty, and the
    // others are still destroyed.
    if (kept && *kept)
        m_ActivePlatforms.push_back(*kept);
    for (engine::Handle<engine::SceneObject>* platform : {&m_Platform_Android, &m_Platform_iOS, &m_Platform_Steam}) {
        if (*platform && platform != kept) {
            (*platform)->Destroy();
            *platform = nullptr;
        }
    }
    // The kept object may have been saved inactive in the scene, so it is switched on here.
    for (const engine::Handle<engine::SceneObject>& platform : m_ActivePlatforms)
        platform->SetActive(true);
}

} // namespace kestrovan
