#include "board/cards/CardRowLayout.h"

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
    for (const engine::LayoutItem& child : children)
        widest = std::max(widest, SizeOf(axis, child));
    const int count = static_cast<int>(children.size());
    const float step = GetStep(rect.width, widest, count, m_gap);
    const float length = step * static_cast<float>(count - 1) + widest;
    float left = rect.x + (rect.width - length) / 2;
    for (const engine::LayoutItem& child : children) {
        const float size = SizeOf(axis, child);
        child.rect->SetExtent(axis, left + (widest - size) / 2, size);
        left += step;
    }
}

} // namespace kestrovan
