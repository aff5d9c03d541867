#include "engine/ui/widgets/Image.h"

#include "engine/math/Scalar.h"
#include "engine/ui/draw/DrawList.h"

#include <cmath>

namespace engine {
namespace {

constexpr int k_quadrantCount = 4;
constexpr float k_quarterTurn = 90 * k_radiansPerDegree;

/// The part of a quadrant, counted clockwise from the top right, that a sweep from 0 to 1 has passed over.
std::array<Vector2, 4> GetSector(int quadrant, float sweep) {
    // These are for the first quadrant, in a square that reaches from -1 to 1.
    const Vector2 direction{std::sin(sweep * k_quarterTurn), std::cos(sweep * k_quarterTurn)};
    const Vector2 end = direction / std::max(direction.x, direction.y);
    std::array<Vector2, 4> corners{Vector2{0, 0}, {0, 1}, {end.x, 1}, end};

    for (Vector2& corner : corners) {
        for (int turn = 0; turn < quadrant; ++turn)
            corner = {corner.y, -corner.x};
        corner = anchor::k_center + corner / 2;
    }
    return corners;
}

} // namespace

void Image::SetSprite(Sprite sprite) {
    const bool bResized = sprite.GetSize() != m_sprite.GetSize();
    m_sprite = std::move(sprite);
    if (bResized)
        MarkLayoutDirty();
}

// A timer of no length asks for 0 divided by 0, which reads as empty here.
void Image::SetFillAmount(float amount) {
    m_fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::Paint(DrawList& list, const Matrix& transform, Color color) {
    if (m_fillAmount == 1) {
        list.AddRect(transform, GetRectTransform().GetRect(), color, m_sprite);
    } else if (m_fillMethod == FillMethod::Clockwise) {
        for (int quadrant = 0; quadrant < k_quadrantCount; ++quadrant) {
            if (const float sweep = Clamp01(m_fillAmount * k_quadrantCount - static_cast<float>(quadrant)); sweep > 0)
                list.AddQuad(transform, MakeQuad(GetSector(quadrant, sweep), color));
        }
    } else if (m_fillAmount > 0) {
        const Rect part =
            m_fillMethod == FillMethod::FromLeft ? Rect{0, 0, m_fillAmount, 1} : Rect{0, 0, 1, m_fillAmount};
        list.AddQuad(transform, MakeQuad(part.Corners(), color));
    }
}

Quad Image::MakeQuad(const std::array<Vector2, 4>& corners, Color color) const {
    const Rect& rect = GetRectTransform().GetRect();
    Quad quad{.bitmap = m_sprite.bitmap, .color = color};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        quad.corners[i] = rect.Min() + Scale(rect.Size(), corners[i]);
        quad.textureCoordinates[i] = m_sprite.GetTextureCoordinates(corners[i]);
    }
    return quad;
}

} // namespace engine
