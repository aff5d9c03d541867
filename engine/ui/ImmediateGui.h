#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <string_view>

namespace engine {

class Engine;
class Font;

/// The look of immediate-mode text.
struct GuiSkin {
    static constexpr float k_defaultFontSize = 24;

    /// Null means the general font of plain labels.
    const Font* font = nullptr;
    /// In pixels.
    float fontSize = k_defaultFontSize;
    Color textColor = Color::White();
};

/// Draws over everything else for the current frame only, without a canvas. Use it in Component::OnImmediateGui.
class ImmediateGui {
public:
    explicit ImmediateGui(Engine& engine, const GuiSkin& skin = {}) : m_engine(engine), m_skin(skin) {}

    Rect GetFullScreenArea() const;

    /// Plain text, wrapped at the edges of an area of the screen.
    void DrawCenteredLabel(const Rect& area, std::string_view text) const;

private:
    Engine& m_engine;
    GuiSkin m_skin;
};

} // namespace engine
