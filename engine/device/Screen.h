#pragma once

#include <optional>
#include <vector>

namespace engine {

class Engine;
class Input;
class SettingsStore;

/// A size in pixels, and a refresh rate in hertz that is 0 when it is unknown.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

/// The service for what the application draws on. It is installed under this type by a backend, or by a test.
class Screen {
public:
    static constexpr int k_shortestSide = 240;
    static constexpr int k_longestSide = 8192;
    static constexpr float k_fallbackDpi = 96;

    struct Mode {
        int width = 0;
        int height = 0;
        bool bFullScreen = false;

        bool operator==(const Mode&) const = default;
    };

    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    int GetWidth() const;
    int GetHeight() const;
    bool IsFullScreen() const { return m_bFullScreen; }

    /// The getters answer with the new mode at once, and it is stored for the next start.
    void SetMode(Mode mode);

    /// From the smallest to the largest. A size appears once for each of its refresh rates.
    virtual std::vector<Resolution> GetSupportedResolutions() const = 0;

    /// Dots per inch, or 0 when the system does not tell.
    virtual float GetDpi() const = 0;
    /// Never 0, so it is safe to divide by.
    float GetDpiOrFallback() const;

protected:
    /// The Input and SettingsStore services must be installed.
    explicit Screen(Engine& engine);

    /// For the constructor of the final class: takes up the stored mode, or else `fallback`.
    void RestoreMode(Mode fallback);
    /// Records a mode that the screen has, whoever chose it.
    void NoteMode(Mode mode);

    /// The largest window that the display shows whole, or none when any size fits.
    virtual std::optional<Mode> GetLargestWindow() const { return std::nullopt; }

private:
    virtual void ApplyMode(Mode mode) = 0;
    void EnterMode(Mode mode);

    /// It keeps the size, because the toolkit reads it there.
    Input& m_input;
    SettingsStore& m_settings;
    bool m_bFullScreen = false;
};

} // namespace engine
