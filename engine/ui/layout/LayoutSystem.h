#pragma once

#include "engine/core/Handle.h"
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

private:
    /// How an item ties into the tree that is being laid out.
    struct Node {
        const LayoutGroup* group = nullptr;
        std::size_t firstChild = 0;
        std::size_t childCount = 0;
    };

    void LayOut(RectTransform& root);
    void Flatten(RectTransform& root);
    void Measure(Axis axis, const Node& node, LayoutItem& item) const;
    std::span<const LayoutItem> GetChildren(const Node& node) const;

    /// The tops of the trees that are due.
    std::vector<Handle<RectTransform>> m_queue;
    /// One tree, breadth first, so that siblings are neighbours and every parent comes before its children.
    std::vector<LayoutItem> m_items;
    std::vector<Node> m_nodes;
};

} // namespace engine
