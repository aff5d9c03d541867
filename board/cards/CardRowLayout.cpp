#include "board/cards/CardRowLayout.h"

#include "board/cards/KestrovanCard.h"
#include "engine/ui/canvas/RectTransform.h"

#include <algorithm>

namespace kestrovan {
namespace {

/// A card asks for its preferred size; a placeholder without layout sizes keeps the size of its rectangle.
float SizeOf(engine::Axis axis, const engine::LayoutItem& child) {
    return child.sizes.preferred > 0 ? child.sizes.preferred : engine::Along(child.rect->GetSize(), axis);
}

} // namespace

float CardRowLayout::GetStep(float room, float cardWidth, int count, float gap) {
    if (count < 2)
        return cardWidth + gap;
    const float fitting = (room - cardWidth) / static_cast<float>(count - 1);
    return std::min(cardWidth + gap, fitting);
}

engine::LayoutSizes CardRowLayout::Measure(engine::Axis axis, const engine::Rect&,
                                           std::span<const engine::LayoutItem> children) const {
    float preferred = 0;
    for (const engine::LayoutItem& child : children) {
        const float size = SizeOf(axis, child);
        preferred = axis == engine::Axis::Horizontal ? preferred + size + (preferred > 0 ? m_gap : 0)
                                                     : std::max(preferred, size);
    }
    // The row overlaps its cards rather than ask for more room.
    return {0, preferred, 0};
}

void CardRowLayout::Arrange(engine::Axis axis, const engine::Rect& rect,
                            std::span<const engine::LayoutItem> children) const {
    if (children.empty())
        return;
    if (axis == engine::Axis::Vertical) {
        for (const engine::LayoutItem& child : children) {
            const float size = SizeOf(axis, child);
            child.rect->SetExtent(axis, rect.y + (rect.height - size) / 2, size);
        }
        return;
    }
    // Cards of one row have one width; the widest sets the step, so that none reaches past the place.
    float widest = 0;
    int raised = -1;
    for (std::size_t i = 0; i < children.size(); ++i) {
        widest = std::max(widest, SizeOf(axis, children[i]));
        const auto* card = children[i].rect->GetObject().GetComponent<KestrovanCard>();
        if (card && card->IsRaised())
            raised = static_cast<int>(i);
    }
    const int count = static_cast<int>(children.size());
    const float step = GetStep(rect.width, widest, count, m_gap);
    const float length = step * static_cast<float>(count - 1) + widest;
    const float left = rect.x + (rect.width - length) / 2;
    const float others = GetRaisedStep(step, widest, count, raised);
    for (int i = 0; i < count; ++i) {
        const float size = SizeOf(axis, children[static_cast<std::size_t>(i)]);
        float at = left + step * static_cast<float>(i);
        if (others != step && i <= raised)
            at = left + others * static_cast<float>(i);
        else if (others != step)
            at = left + others * static_cast<float>(i - 1) + widest;
        children[static_cast<std::size_t>(i)].rect->SetExtent(axis, at + (widest - size) / 2, size);
    }
}

float CardRowLayout::GetRaisedStep(float step, float cardWidth, int count, int raised) {
    // The last card, and every card of a row that does not overlap, shows whole already. A row of two has no other
    // cards to close up.
    if (raised < 0 || raised >= count - 1 || step >= cardWidth || count < 3)
        return step;
    // The raised card keeps its whole width; the others close up evenly over the rest of the row's length, so that
    // the raised card moves left by less than it grows and stays under the pointer.
    const float others = (step * static_cast<float>(count - 1) - cardWidth) / static_cast<float>(count - 2);
    return others > 0 ? others : step;
}

} // namespace kestrovan
