/*
 * Sizes and places the children of a row or a column, one axis at a time. Measuring and arranging
 * both read a child's sizes through GetSizes, so what the group asks for agrees with what it hands
 * out. Along the line the sizes add up and the children share the room; across it the largest
 * child counts and each one is aligned by itself.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include "engine/math/Scalar.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

LayoutSizes LinearLayoutGroup::Measure(Axis axis, const Rect&, std::span<const LayoutItem> children) const {
    const LayoutSizes content = MeasureContent(axis, children);
    const float padding = m_settings.padding.GetTotal(axis);
    return {content.min + padding, content.preferred + padding, content.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis, const Rect& rect, std::span<const LayoutItem> children) const {
    const Rect area = m_settings.padding.Shrink(rect);
    if (axis == m_settings.axis)
        ArrangeInLine(area, children);
    else
        ArrangeAcross(axis, area, children);
}

LayoutSizes LinearLayoutGroup::GetSizes(Axis axis, const LayoutItem& child) const {
    const ChildSizing sizing = axis == Axis::Horizontal ? m_settings.widths : m_settings.heights;
    if (sizing == ChildSizing::Keep) {
        // Equal minimum and preferred sizes with no flexible part leave both ways of arranging
        // nothing to change.
        const float size = Along(child.rect->GetSize(), axis);
        return {size, size, 0};
    }
    LayoutSizes sizes = child.sizes;
    if (sizing == ChildSizing::Expand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::MeasureContent(Axis axis, std::span<const LayoutItem> children) const {
    const bool bInLine = axis == m_settings.axis;
    const auto combine = [bInLine](float total, float size) { return bInLine ? total + size : std::max(total, size); };
    // An empty group must not reach size() - 1, which is unsigned and would wrap round. Three
    // children with a spacing of 10 have gaps of 20.
    const float gaps = bInLine && !children.empty() ? m_settings.spacing * static_cast<float>(children.size() - 1) : 0;

    LayoutSizes total{gaps, gaps, 0};
    for (const LayoutItem& child : children) {
        const LayoutSizes sizes = GetSizes(axis, child);
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    return total;
}

void LinearLayoutGroup::ArrangeInLine(const Rect& area, std::span<const LayoutItem> children) const {
    const Axis axis = m_settings.axis;
    const LayoutSizes total = MeasureContent(axis, children);
    const float room = Along(area.Size(), axis);
    const float range = total.preferred - total.min;
    // With a minimum of 100, a preferred total of 200 and a room of 150 this is 0.5, so every
    // child ends halfway between its own two sizes. With less room than the minimum it stays 0 and
    // the line overflows.
    const float towardsPreferred = range > 0 ? Clamp01((room - total.min) / range) : 0;
    const float perShare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
    const auto getSize = [&](LayoutSizes sizes) {
        return Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perShare;
    };

    // The function is linear and the total includes the gaps, so this equals the children's sizes
    // plus the gaps.
    const float length = getSize(total);
    const float lowerEdge = Align(axis, area, length, m_settings.alignment);
    float offset = 0;
    for (const LayoutItem& child : children) {
        const float size = getSize(GetSizes(axis, child));
        // A column counts its offset from the top while extents start at the lower edge: in a
        // length of 100, a first child of 30 starts at 70.
        child.rect->SetExtent(axis, lowerEdge + (axis == Axis::Horizontal ? offset : length - offset - size), size);
        offset += size + m_settings.spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis, const Rect& area, std::span<const LayoutItem> children) const {
    const float room = Along(area.Size(), axis);
    for (const LayoutItem& child : children) {
        const LayoutSizes sizes = GetSizes(axis, child);
        // The minimum wins over the room, so a child may stick out of the area.
        const float size = std::max(sizes.min, sizes.flexible > 0 ? room : std::min(room, sizes.preferred));
        child.rect->SetExtent(axis, Align(axis, area, size, m_settings.alignment), size);
    }
}

} // namespace engine
