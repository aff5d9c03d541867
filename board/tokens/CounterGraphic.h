#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/canvas/Graphic.h"

#include <memory>

namespace engine {
class Mesh;
}

namespace kestrovan {

enum class CounterShape { Circle, Square, Octagon };

/// The symbols of the counters. Each kind of piece has its own, so that colour is never the only cue.
enum class CounterSymbol {
    None,
    Star,      // cell
    Chevron,   // troop
    Ring,      // cadre
    Burst,     // plot
    Flag,      // event marker
    Diamond,   // governance Good
    Triangle,  // governance Fair
    Bar,       // governance Poor, alignment Neutral
    Cross,     // Islamist Rule
    ArrowUp,   // alignment Ally
    ArrowDown, // alignment Adversary
    Wave,      // posture Soft
    Block,     // posture Hard
    Question,  // the back of a hidden piece
    Pips,      // a die
};

/// How one counter looks: a round or square piece in a colour, with a symbol drawn from vector shapes.
struct CounterLook {
    CounterShape shape = CounterShape::Circle;
    engine::Color fill = engine::Color::White();
    engine::Color edge = engine::Color::Black();
    CounterSymbol symbol = CounterSymbol::None;
    engine::Color symbolColor = engine::Color::White();
    /// The die's value, for CounterSymbol::Pips.
    int pips = 0;
};

/// Draws a counter into the largest square that fits its rectangle, with a soft shadow below it.
class CounterGraphic final : public engine::Graphic {
public:
    explicit CounterGraphic(CounterLook look = {}) : m_look(look) {}

    const CounterLook& GetLook() const { return m_look; }
    void SetLook(const CounterLook& look);

private:
    void Paint(engine::DrawList& list, const engine::Matrix& transform, engine::Color color) override;
    void PaintLook(engine::Mesh& mesh, engine::Vector2 center, float radius) const;

    CounterLook m_look;
    /// The look's triangles at the size of m_meshRect, in the graphic's own coordinates.
    std::shared_ptr<const engine::Mesh> m_mesh;
    engine::Rect m_meshRect;
};

} // namespace kestrovan
