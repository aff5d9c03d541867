#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/canvas/Axis.h"
#include "engine/ui/layout/LayoutItem.h"

#include <span>
#include <vector>

namespace engine {

class Engine;
class LayoutGroup;
class SceneObject;

/// The service that lays out, once in each frame, the trees of layout groups in which something has changed.
class LayoutSystem {
public:
    explicit LayoutSystem(Engine& engine);
    LayoutSystem(const LayoutSystem&) = delete;
    LayoutSystem& operator=(const LayoutSystem&) = delete;

    /// Reports that the object's size, its layout sizes or its children have changed.
    static void MarkDirty(SceneObject& object);

    /// Does the layout that is due now, for code that cannot wait for FramePhase::Layout.
    void Update();

    /// The preferred width and height that the object asks of a layout now, as its parent's group would measure it,
    /// whether or not it is in a group: what its LayoutElement sets, else what its content asks. Never negative.
    static Vector2 MeasurePreferredSize(SceneObject& object);

private:
    /// One tree, breadth first, so that siblings are neighbours and every parent comes before its children.
    class Tree {
    public:
        void Flatten(RectTransform& root);
        /// Measures every item along the axis, children first.
        void Measure(Axis axis, bool bApplyFitters);
        void Arrange(Axis axis) const;
        const LayoutItem& GetRoot() const { return m_items.front(); }

    private:
        /// How an item ties into the tree.
        struct Node {
            const LayoutGroup* group = nullptr;
            std::size_t firstChild = 0;
            std::size_t childCount = 0;
        };

        void Measure(Axis axis, const Node& node, LayoutItem& item) const;
        std::span<const LayoutItem> GetChildren(const Node& node) const;

        std::vector<LayoutItem> m_items;
        std::vector<Node> m_nodes;
    };

    void LayOut(RectTransform& root);

    /// The tops of the trees that are due.
    std::vector<Handle<RectTransform>> m_queue;
    Tree m_tree;
    /// Kept apart from the tree being laid out, so that a measure may come in the middle of a layout.
    Tree m_measured;
};

} // namespace engine
