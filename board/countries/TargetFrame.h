#pragma once

#include "engine/ui/canvas/ScaledMeshGraphic.h"

#include <memory>

namespace engine {
class Mesh;
}

namespace kestrovan {

/// Four corner brackets just outside a country box, in the colour of the counters there that can be chosen. It shows
/// where those counters lie when they are small on the map, and it is not the country's own glow: a click on the
/// country chooses nothing for them. The brackets keep a least size on the screen, however far the map is zoomed out.
class TargetFrame final : public engine::ScaledMeshGraphic {
public:
    /// The least thickness of a bracket, and the least gap between it and the box, on the screen.
    static constexpr float k_leastScreenThickness = 3;
    static constexpr float k_leastScreenGap = 6;
    /// Each bracket's arm runs along this share of its side.
    static constexpr float k_armShare = 0.3f;

    struct Extent {
        float gap = 0;
        float thickness = 0;
    };
    /// For a box of that height shown at that many pixels a unit, in the graphic's own units.
    static Extent Measure(float boxHeight, float pixelsPerUnit);

private:
    std::shared_ptr<const engine::Mesh> BuildMesh(const engine::Rect& rect, float pixelsPerUnit) override;
    engine::Rect GetPaintedBounds() override;

    Extent m_extent;
};

} // namespace kestrovan
