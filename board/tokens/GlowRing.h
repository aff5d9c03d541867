#pragma once

#include "engine/ui/canvas/ScaledMeshGraphic.h"

#include <memory>

namespace engine {
class Mesh;
}

namespace kestrovan {

/// The glow of a counter that can be chosen: a ring in the glow's colour over the counter's rim, with a thin dark edge
/// outside it so that it reads on a light box and on the sea alike. It is a fifth of the counter across, and never
/// thinner on the screen than a pointer needs to find it, however far the map is zoomed out.
class GlowRing final : public engine::ScaledMeshGraphic {
public:
    /// The ring's width as a share of the counter's side.
    static constexpr float k_widthShare = 0.2f;
    /// The least width of the ring on the screen.
    static constexpr float k_leastScreenWidth = 3.2f;
    /// Where the ring begins, as a share of the counter's half side: just inside its rim.
    static constexpr float k_innerRadiusShare = 0.8f;

    /// The ring's inner radius and width in the graphic's own units, for a counter of that side shown at that many
    /// pixels a unit.
    struct Extent {
        float innerRadius = 0;
        float width = 0;
        float edgeWidth = 0;
    };
    static Extent Measure(float side, float pixelsPerUnit);

private:
    /// A zoom changes the least width in the ring's own units, so the ring is worked out again for it.
    std::shared_ptr<const engine::Mesh> BuildMesh(const engine::Rect& rect, float pixelsPerUnit) override;
    engine::Rect GetPaintedBounds() override;
};

} // namespace kestrovan
