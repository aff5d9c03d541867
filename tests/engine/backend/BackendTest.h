#pragma once

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/images/Png.h"
#include "engine/device/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/storage/Folders.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/InstallUi.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace engine {

/// An engine that is ready for a backend.
class BackendTest : public testing::Test {
protected:
    BackendTest() {
        m_engine.GetServices().Emplace<Folders>(Folders{.assets = m_folder / "assets"});
        m_engine.GetServices().Emplace<SettingsStore>(m_folder / "settings.txt", m_engine.GetLog());
        InstallUi(m_engine);
    }

    template <class T>
    T& Get() {
        return m_engine.GetServices().Get<T>();
    }

    /// SDL numbers the windows from 1 each time that its video is started.
    static SDL_Window* FindWindow() { return SDL_GetWindowFromID(1); }

    test::TemporaryFolder m_folder;
    test::TestEngine m_engine;
};

/// An engine with the headless backend and a small screen.
class HeadlessBackendTest : public BackendTest {
protected:
    static constexpr int k_width = 400;
    static constexpr int k_height = 300;

    HeadlessBackendTest() {
        Check(static_cast<bool>(InstallHeadlessBackend(m_engine, {})), "The headless backend must start.");
        Get<Screen>().SetMode({k_width, k_height});
    }
};

/// As 0xRRGGBB, at a point that is counted from the bottom-left corner, as screen points are.
inline std::uint32_t ReadColor(const Bitmap& bitmap, Vector2 point) {
    const int index = (bitmap.height - 1 - static_cast<int>(point.y)) * bitmap.width + static_cast<int>(point.x);
    const std::uint8_t* pixel = &bitmap.pixels.at(static_cast<std::size_t>(index * k_bytesPerPixel));
    return static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

/// Matches a 0xRRGGBB colour that differs from the expected one by rounding only.
MATCHER_P(IsColor, expected, fmt::format("is about #{:06X}", expected)) {
    *result_listener << fmt::format("which is #{:06X}", arg);
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) <= 3;
    });
}

} // namespace engine
