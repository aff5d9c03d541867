/*
 * Places children in a grid of equal cells. `CountColumns` finds how many fit in a row and
 * `GetLength` turns that into the size of the block; `Measure` and `Arrange` share both, so the
 * size asked for matches the placement. The height depends on the width, so the width has to be
 * settled first.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/ui/canvas/RectTransform.h"

#include <limits>

namespace engine {
namespace {

/// Keeps a width that was worked out for a whole number of cells from losing one of them to rounding.
constexpr float k_widthTolerance = 0.01f;

} // namespace

LayoutSizes GridLayoutGroup::Measure(Axis axis, const Rect& rect, std::span<const LayoutItem> children) const {
    const int count = static_cast<int>(children.size());
    const auto getSizeAtWidth = [&](float width) {
        return GetLength(axis, CountColumns(width, count), count) + m_settings.padding.GetTotal(axis);
    };
    // With columns left at 0, no width gives one column and unlimited width one row. Five cells of
    // 100 with spacing 10 ask for at least 100 and prefer 540.
    if (axis == Axis::Horizontal)
        return {getSizeAtWidth(0), getSizeAtWidth(std::numeric_limits<float>::infinity())};
    const float height = getSizeAtWidth(rect.width);
    return {height, height};
}

void GridLayoutGroup::Arrange(Axis axis, const Rect& rect, std::span<const LayoutItem> children) const {
    const int count = static_cast<int>(children.size());
    const int columns = CountColumns(rect.width, count);
    const float length = GetLength(axis, columns, count);
    const float lowerEdge = Align(axis, m_settings.padding.Shrink(rect), length, m_settings.alignment);
    const float size = Along(m_settings.cellSize, axis);
    const float stride = size + Along(m_settings.spacing, axis);

    int cell = 0;
    for (const LayoutItem& child : children) {
        const float offset = axis == Axis::Horizontal ? stride * static_cast<float>(cell % columns)
                                                      : length - size - stride * static_cast<float>(cell / columns);
        child.rect->SetExtent(axis, lowerEdge + offset, size);
        ++cell;
    }
}

int GridLayoutGroup::CountColumns(float width, int cellCount) const {
    // At least 1 even without children, because callers divide by the column count.
    const int most = std::max(cellCount, 1);
    if (m_settings.columns > 0)
        return std::min(m_settings.columns, most);
    const float stride = m_settings.cellSize.x + m_settings.spacing.x;
    if (stride <= 0)
        return most;
    // The last cell needs no spacing after it, so one is added to the room. A width of 320 with
    // cells of 100 and spacing 10 gives 330.01 / 110, so 3 columns.
    const float room = width - m_settings.padding.GetTotal(Axis::Horizontal) + m_settings.spacing.x + k_widthTolerance;
    return static_cast<int>(std::clamp(room / stride, 1.0f, static_cast<float>(most)));
}

float GridLayoutGroup::GetLength(Axis axis, int columns, int cellCount) const {
    if (cellCount == 0)
        return 0;
    // Rows are rounded up: 7 cells in 3 columns give 9 / 3 = 3.
    const int cells = axis == Axis::Horizontal ? columns : (cellCount + columns - 1) / columns;
    const float spacing = Along(m_settings.spacing, axis);
    return static_cast<float>(cells) * (Along(m_settings.cellSize, axis) + spacing) - spacing;
}

} // namespace engine
