/*
 * Lays out the trees that have been marked dirty, once in each Layout phase. `MarkDirty` climbs to
 * the topmost object that a change can affect and queues it, and `Update` works through the queue.
 * A tree is flattened into parallel lists of items and nodes; then, for one axis after the other,
 * sizes are measured from the leaves up and rectangles arranged from the root down.
 * `MeasurePreferredSize` does the measuring alone.
 */
#include "engine/ui/layout/LayoutSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/canvas/Drawable.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

bool TakesPartInLayout(const SceneObject& object) {
    const LayoutElement* element = object.GetEnabledComponent<LayoutElement>();
    return object.IsActiveSelf() && !(element && element->IgnoresLayout());
}

bool IsPlacedByParent(const SceneObject& object) {
    const SceneObject* parent = object.GetParent();
    return parent && parent->GetEnabledComponent<LayoutGroup>() && TakesPartInLayout(object);
}

void ApplyFitter(Axis axis, const LayoutItem& item) {
    const ContentSizeFitter* fitter = item.rect->GetObject().GetEnabledComponent<ContentSizeFitter>();
    if (const Fit fit = fitter ? fitter->GetFit(axis) : Fit::None; fit != Fit::None)
        item.rect->SetSize(axis, fit == Fit::Min ? item.sizes.min : item.sizes.preferred);
}

} // namespace

LayoutSystem::LayoutSystem(Engine& engine) {
    engine.GetPhase(FramePhase::Layout).Add([this] { Update(); });
}

void LayoutSystem::MarkDirty(SceneObject& object) {
    if (!object.IsActiveInHierarchy())
        return;
    SceneObject* top = &object;
    // A child's size can change what each group above it asks for, so layout starts at the highest
    // group in an unbroken chain. For a label in a row in a column, that is the column.
    while (IsPlacedByParent(*top))
        top = top->GetParent();
    if (!top->GetEnabledComponent<LayoutGroup>() && !top->GetEnabledComponent<ContentSizeFitter>())
        return;
    RectTransform& root = RectTransform::Of(*top);
    // However many changes a frame brings, the flag lets a tree into the queue once.
    if (!std::exchange(root.m_bLayoutQueued, true))
        object.GetEngine().GetServices().Get<LayoutSystem>().m_queue.emplace_back(root);
}

// A tree stays marked while it is laid out, so it cannot queue itself again. It can queue only trees further down,
// whose anchors pass a new size on, and so the queue comes to an end.
void LayoutSystem::Update() {
    // Runs by index and reads the size anew each time, because laying out a tree may append to the
    // queue and move its elements.
    for (std::size_t i = 0; i < m_queue.size(); ++i) {
        RectTransform* root = m_queue[i].Get();
        if (!root)
            continue;
        if (root->GetObject().IsActiveInHierarchy())
            LayOut(*root);
        // Cleared for a skipped inactive tree too; otherwise it could never be queued again.
        root->m_bLayoutQueued = false;
    }
    m_queue.clear();
}

Vector2 LayoutSystem::MeasurePreferredSize(SceneObject& object) {
    LayoutSystem* system = object.GetEngine().GetServices().Find<LayoutSystem>();
    Tree local;
    // `m_measured` is separate from `m_tree`, so a size asked for during a layout does not
    // overwrite the items being laid out. Without the service a local tree does the work.
    Tree& tree = system ? system->m_measured : local;
    tree.Flatten(RectTransform::Of(object));
    Vector2 size;
    for (const Axis axis : k_axes) {
        // No fitter is applied and nothing is arranged, so groups work out their heights from the
        // widths their rectangles have now, not from the preferred ones.
        tree.Measure(axis, false);
        size = WithAlong(size, axis, std::max(tree.GetRoot().sizes.preferred, 0.0f));
    }
    return size;
}

void LayoutSystem::LayOut(RectTransform& root) {
    m_tree.Flatten(root);
    for (const Axis axis : k_axes) {
        m_tree.Measure(axis, true);
        m_tree.Arrange(axis);
    }
}

void LayoutSystem::Tree::Flatten(RectTransform& root) {
    m_items.assign(1, {&root});
    m_nodes.clear();
    // The list grows while it is walked, level by level, so the children of a node lie side by
    // side and behind their parent. A root with A and B, where A has a group with child C, gives
    // root, A, B, C; the root's children start at 1 and A's at 3.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const SceneObject& object = m_items[i].rect->GetObject();
        const LayoutGroup* group = object.GetEnabledComponent<LayoutGroup>();
        const std::size_t firstChild = m_items.size();
        for (int index = 0; group && index < object.GetChildCount(); ++index) {
            if (SceneObject& child = *object.GetChild(index); TakesPartInLayout(child))
                m_items.push_back({&RectTransform::Of(child)});
        }
        m_nodes.push_back({group, firstChild, m_items.size() - firstChild});
    }
}

void LayoutSystem::Tree::Measure(Axis axis, bool bApplyFitters) {
    // Backwards, so the sizes of all children are ready when their group is measured.
    for (std::size_t i = m_items.size(); i-- > 0;) {
        Measure(axis, m_nodes[i], m_items[i]);
        if (bApplyFitters)
            ApplyFitter(axis, m_items[i]);
    }
}

void LayoutSystem::Tree::Arrange(Axis axis) const {
    // Forwards, so a group has its own final rectangle along this axis before it places its
    // children in it.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (const Node& node = m_nodes[i]; node.group)
            node.group->Arrange(axis, m_items[i].rect->GetRect(), GetChildren(node));
    }
}

void LayoutSystem::Tree::Measure(Axis axis, const Node& node, LayoutItem& item) const {
    const SceneObject& object = item.rect->GetObject();
    LayoutSizes sizes;
    // A drawable beside a group is its background, and has no say in its size.
    if (node.group)
        sizes = node.group->Measure(axis, item.rect->GetRect(), GetChildren(node));
    else if (Drawable* drawable = object.GetEnabledComponent<Drawable>())
        sizes.preferred = drawable->GetPreferredSize(axis);
    // Comes after the group or drawable, so the values set on the element win.
    if (const LayoutElement* element = object.GetEnabledComponent<LayoutElement>())
        sizes = element->Override(axis, sizes);
    // Holds for overridden values as well: a minimum of 80 with a preferred size of 50 gives 80
    // for both.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    item.sizes = sizes;
}

std::span<const LayoutItem> LayoutSystem::Tree::GetChildren(const Node& node) const {
    // The span points into `m_items` and is valid only until the next `Flatten`.
    return std::span(m_items).subspan(node.firstChild, node.childCount);
}

} // namespace engine
