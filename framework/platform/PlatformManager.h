#pragma once

#include "engine/core/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace kestrovan {

/// Tells what kind of device and screen the game runs on, and keeps only the scene's objects for this platform.
class PlatformManager final : public engine::Component {
public:
    enum class DeviceType { DESKTOP = 0, TABLET = 1, PHONE = 2 };
    enum class AspectRatioType {
        ASPECT_UNKNOWN = 0,
        ASPECT_4_3 = 1,
        ASPECT_3_2 = 2,
        ASPECT_16_10 = 3,
        ASPECT_16_9 = 4
    };

    /// The ratio of each AspectRatioType, in its order.
    static constexpr std::array<float, 5> s_AspectRatioValues{0, 4.0f / 3, 1.5f, 1.6f, 16.0f / 9};

    /// Adds the manager to the start-up scene.
    static void Build(engine::Scene& scene);
    /// The first manager created, or null.
    static PlatformManager* Find(engine::Engine& engine);

    static std::string_view GetName(DeviceType type);
    static std::string_view GetName(AspectRatioType type);
    /// Works a mobile device out by its diagonal in inches: larger than the phone limit is a tablet.
    static DeviceType ClassifyMobileDevice(float diagonal, float maxScreenDiagonalPhone);
    /// The nearest ratio; of two that are as near, the earlier.
    static AspectRatioType ClassifyAspectRatio(float ratio);

    DeviceType GetDeviceType() const { return m_DeviceType; }
    AspectRatioType GetAspectRatioType() const { return m_AspectRatioType; }
    float GetScreenDiagonal() const { return m_ScreenDiagonal; }
    bool IsDeviceIPhoneX() const { return m_bDeviceIPhoneX; }
    /// Whether the cards are shown at half size on this kind of device.
    bool LoadHalfCards() const;

    // Scene data.

    /// In inches.
    float m_MaxScreenDiagonalPhone = 6;
    bool m_LoadHalfCardsDesktop = false;
    bool m_LoadHalfCardsTablet = false;
    bool m_LoadHalfCardsPhone = false;
    // The scene's objects for each platform. The desktop's is the one of the storefront build.
    engine::Handle<engine::SceneObject> m_Platform_Android;
    engine::Handle<engine::SceneObject> m_Platform_iOS;
    engine::Handle<engine::SceneObject> m_Platform_Steam;

private:
    void OnCreate() override;

    void ClassifyDevice();
    void KeepPlatformObjects();

    std::vector<engine::Handle<engine::SceneObject>> m_ActivePlatforms;
    DeviceType m_DeviceType = DeviceType::DESKTOP;
    float m_ScreenDiagonal = 0;
    float m_AspectRatioValue = 0;
    AspectRatioType m_AspectRatioType = AspectRatioType::ASPECT_UNKNOWN;
    /// The screens with a notch have scenes of their own, which this client does not use.
    bool m_bDeviceIPhoneX = false;
};

} // namespace kestrovan
