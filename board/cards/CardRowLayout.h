#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace kestrovan {

/// A row of cards, centred in its place, that always stays within the place's width: the cards stand apart by the gap
/// while they fit and overlap evenly once they do not, each later card over the one before, so that the left part of
/// every card shows. Across the row each card keeps its own height and is centred.
class CardRowLayout final : public engine::LayoutGroup {
public:
    explicit CardRowLayout(float gap = 4) : m_gap(gap) {}

    engine::LayoutSizes Measure(engine::Axis axis, const engine::Rect& rect,
                                std::span<const engine::LayoutItem> children) const override;
    void Arrange(engine::Axis axis, const engine::Rect& rect,
                 std::span<const engine::LayoutItem> children) const override;

    /// The distance from one card's left edge to the next one's, for cards of that width in that room.
    static float GetStep(float room, float cardWidth, int count, float gap);

private:
    float m_gap;
};

} // namespace kestrovan
