#pragma once

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/draw/Sprite.h"

namespace engine {

struct Quad;

/// Which part of an image is shown while its fill amount is below 1.
enum class FillMethod {
    FromLeft,
    FromBottom,
    /// A sector about the centre that starts at the top.
    Clockwise,
};

/// Fills its rectangle with a sprite in a tint, or without a sprite with plain colour.
class Image final : public Graphic {
public:
    explicit Image(Color color = Color::White(), Sprite sprite = {}) : m_sprite(std::move(sprite)) { SetColor(color); }

    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite);

    /// From 0 to 1. The pointer still meets the whole rectangle.
    float GetFillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }

    /// One unit for each pixel of the sprite.
    float GetPreferredSize(Axis axis) override { return Along(m_sprite.GetSize(), axis); }

private:
    void Paint(DrawList& list, const Matrix& transform, Color color) override;
    /// The corners are in fractions of the rectangle.
    Quad MakeQuad(const std::array<Vector2, 4>& corners, Color color) const;

    Sprite m_sprite;
    float m_fillAmount = 1;
    FillMethod m_fillMethod = FillMethod::FromLeft;
};

} // namespace engine
