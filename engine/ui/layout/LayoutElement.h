#pragma once

#include "engine/ui/canvas/Axis.h"
#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutItem.h"

#include <optional>

namespace engine {

/// States the sizes that its object asks of a layout. For a size that is unset, the object's content answers.
class LayoutElement final : public LayoutComponent {
public:
    using Size = std::optional<float>;

    Size GetMinWidth() const { return m_width.min; }
    Size GetMinHeight() const { return m_height.min; }
    Size GetPreferredWidth() const { return m_width.preferred; }
    Size GetPreferredHeight() const { return m_height.preferred; }
    Size GetFlexibleWidth() const { return m_width.flexible; }
    Size GetFlexibleHeight() const { return m_height.flexible; }

    void SetMinWidth(Size size) { Change(m_width.min, size); }
    void SetMinHeight(Size size) { Change(m_height.min, size); }
    void SetPreferredWidth(Size size) { Change(m_width.preferred, size); }
    void SetPreferredHeight(Size size) { Change(m_height.preferred, size); }
    void SetFlexibleWidth(Size share) { Change(m_width.flexible, share); }
    void SetFlexibleHeight(Size share) { Change(m_height.flexible, share); }

    void SetMinSize(Vector2 size);
    void SetPreferredSize(Vector2 size);

    /// The parent's layout group leaves such an object where its anchors put it, as a background needs.
    bool IgnoresLayout() const { return m_bIgnoresLayout; }
    void SetIgnoresLayout(bool bIgnores);

    /// The sizes of the content, with those that are set here in their place.
    LayoutSizes Override(Axis axis, LayoutSizes content) const;

private:
    struct AxisSizes {
        Size min;
        Size preferred;
        Size flexible;
    };

    void OnActivate() override { MarkSelfAndParentDirty(); }
    void OnDeactivate() override { MarkSelfAndParentDirty(); }

    void MarkSelfAndParentDirty() const;

    AxisSizes m_width;
    AxisSizes m_height;
    bool m_bIgnoresLayout = false;
};

} // namespace engine
