#pragma once

#include "engine/ui/canvas/Anchors.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

struct GridLayout {
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Padding padding;
    /// Of the block of cells as a whole.
    Vector2 alignment = anchor::k_topLeft;
    /// With 0, as many as fit into the width.
    int columns = 0;

    bool operator==(const GridLayout&) const = default;
};

/// Gives each child a cell of the same size, row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    explicit GridLayoutGroup(const GridLayout& settings = {}) : m_settings(settings) {}

    const GridLayout& GetSettings() const { return m_settings; }
    void SetSettings(const GridLayout& settings) { Change(m_settings, settings); }

    LayoutSizes Measure(Axis axis, const Rect& rect, std::span<const LayoutItem> children) const override;
    void Arrange(Axis axis, const Rect& rect, std::span<const LayoutItem> children) const override;

private:
    int CountColumns(float width, int cellCount) const;
    /// The size of the block along an axis, without the padding.
    float GetLength(Axis axis, int columns, int cellCount) const;

    GridLayout m_settings;
};

} // namespace engine
