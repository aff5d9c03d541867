#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/canvas/Drawable.h"

#include <vector>

namespace engine {

/// A line through points in space, drawn as a ribbon that faces the viewer of its canvas.
class LineEffect final : public Drawable {
public:
    const std::vector<Vector3>& GetPoints() const { return m_points; }
    void SetPoints(const std::vector<Vector3>& points) { m_points = points; }

    /// Whether the points are in the world, or else in the object's own coordinates.
    bool UsesWorldSpace() const { return m_bWorldSpace; }
    void SetUseWorldSpace(bool bWorldSpace) { m_bWorldSpace = bWorldSpace; }

    /// In the object's own units.
    void SetWidth(float width) { m_width = width; }
    /// The colour changes evenly from the first point to the last, by the number of the point.
    void SetColors(Color start, Color end);

    void Draw(DrawList& list, float opacity) override;

private:
    std::vector<Vector3> m_points;
    bool m_bWorldSpace = false;
    float m_width = 1;
    Color m_startColor = Color::White();
    Color m_endColor = Color::White();
};

} // namespace engine
