#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace kestrovan {

/// A row of cards, centred in its place, that always stays within the place's width: the cards stand apart by the gap
/// while they fit and overlap evenly once they do not, each later card over the one before, so that the left part of
/// every card shows. A raised card (the one under the pointer) shows whole: the cards after it move right of it, and
/// the others close up to make the room. Across the row each card keeps its own height and is centred.
class CardRowLayout final : public engine::LayoutGroup {
public:
    explicit CardRowLayout(float gap = 4) : m_gap(gap) {}

    engine::LayoutSizes Measure(engine::Axis axis, const engine::Rect& rect,
                                std::span<const engine::LayoutItem> children) const override;
    void Arrange(engine::Axis axis, const engine::Rect& rect,
                 std::span<const engine::LayoutItem> children) const override;

    /// The distance from one card's left edge to the next one's, for cards of that width in that room.
    static float GetStep(float room, float cardWidth, int count, float gap);
    /// The step between the other cards while the card at `raised` shows whole; `step` when none needs to move.
    static float GetRaisedStep(float step, float cardWidth, int count, int raised);

private:
    float m_gap;
};

} // namespace kestrovan
