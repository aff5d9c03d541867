#pragma once

#include "engine/ui/canvas/Anchors.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Who decides the size of a group's children along one axis.
enum class ChildSizing {
    /// The group does, from the children's layout sizes.
    Layout,
    /// The same, and every child counts as flexible, so that together they fill the group.
    Expand,
    /// Each child keeps the size of its rectangle.
    Keep,
};

struct LinearLayout {
    /// A row runs from left to right, and a column from the top down.
    Axis axis = Axis::Horizontal;
    Padding padding;
    float spacing = 0;
    Vector2 alignment = anchor::k_topLeft;
    ChildSizing widths = ChildSizing::Layout;
    ChildSizing heights = ChildSizing::Layout;

    bool operator==(const LinearLayout&) const = default;
};

/// Lines its children up in a row or a column.
///
/// Every child gets its minimum size. The room beyond that takes them evenly towards their preferred sizes, and what is
/// still left is shared among the flexible ones.
class LinearLayoutGroup final : public LayoutGroup {
public:
    explicit LinearLayoutGroup(const LinearLayout& settings = {}) : m_settings(settings) {}

    const LinearLayout& GetSettings() const { return m_settings; }
    void SetSettings(const LinearLayout& settings) { Change(m_settings, settings); }

    LayoutSizes Measure(Axis axis, const Rect& rect, std::span<const LayoutItem> children) const override;
    void Arrange(Axis axis, const Rect& rect, std::span<const LayoutItem> children) const override;

private:
    LayoutSizes GetSizes(Axis axis, const LayoutItem& child) const;
    LayoutSizes MeasureContent(Axis axis, std::span<const LayoutItem> children) const;
    void ArrangeInLine(const Rect& area, std::span<const LayoutItem> children) const;
    void ArrangeAcross(Axis axis, const Rect& area, std::span<const LayoutItem> children) const;

    LinearLayout m_settings;
};

} // namespace engine
