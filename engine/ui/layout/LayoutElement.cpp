#include "engine/ui/layout/LayoutElement.h"

#include "engine/core/SceneObject.h"

namespace engine {

void LayoutElement::SetMinSize(Vector2 size) {
    SetMinWidth(size.x);
    SetMinHeight(size.y);
}

void LayoutElement::SetPreferredSize(Vector2 size) {
    SetPreferredWidth(size.x);
    SetPreferredHeight(size.y);
}

void LayoutElement::SetIgnoresLayout(bool bIgnores) {
    if (std::exchange(m_bIgnoresLayout, bIgnores) != bIgnores)
        MarkSelfAndParentDirty();
}

LayoutSizes LayoutElement::Override(Axis axis, LayoutSizes content) const {
    const AxisSizes& own = axis == Axis::Horizontal ? m_width : m_height;
    return {own.min.value_or(content.min), own.preferred.value_or(content.preferred),
            own.flexible.value_or(content.flexible)};
}

// An object that ignores layout is cut off from its parent's group, so marking it alone would not reach that group.
void LayoutElement::MarkSelfAndParentDirty() const {
    MarkLayoutDirty();
    if (SceneObject* parent = GetObject().GetParent())
        LayoutSystem::MarkDirty(*parent);
}

} // namespace engine
