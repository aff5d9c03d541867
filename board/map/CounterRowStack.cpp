#include "board/map/CounterRowStack.h"

#include "board/tokens/KestrovanToken.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/PlainLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kestrovan {
namespace {

/// A counter the player may choose, or holds, is shown before the others while the row has room for it.
bool IsWanted(const engine::SceneObject& child) {
    const auto* token = child.GetComponent<KestrovanToken>();
    return token && (token->IsSelectable() || token->IsCurrentlyDragging() ||
                     (token->m_WorkerGlow && token->m_WorkerGlow->IsActiveSelf()));
}

} // namespace

CounterRowStack::CounterRowStack(float room, float counterWidth, engine::SceneObject& badge, engine::PlainLabel& count)
    : m_capacity(GetCapacity(room, counterWidth)), m_badge(&badge), m_count(&count) {
    badge.SetActive(false);
}

int CounterRowStack::GetCapacity(float room, float counterWidth) {
    if (counterWidth <= 0 || room < counterWidth)
        return 1;
    const float leastStep = counterWidth * k_leastShown;
    return 1 + static_cast<int>(std::floor((room - counterWidth) / leastStep));
}

void CounterRowStack::OnChildrenChanged() {
    Restack();
}

void CounterRowStack::FrameStep() {
    // Which counters the player may choose changes without a change of children: a stack shows one of them on top.
    if (GetObject().GetChildCount() > m_capacity)
        Restack();
}

void CounterRowStack::Restack() {
    // Showing or hiding a counter tells the row again.
    if (m_bRestacking)
        return;
    m_bRestacking = true;
    engine::SceneObject& row = GetObject();
    // A counter taken from the stack, to fly away or into limbo, shows again there.
    std::erase_if(m_stacked, [&row](const engine::Handle<engine::SceneObject>& stacked) {
        if (!stacked)
            return true;
        if (stacked->GetParent() == &row)
            return false;
        stacked->SetActive(true);
        return true;
    });
    const int count = row.GetChildCount();
    std::vector<bool> shown(static_cast<std::size_t>(count), count <= m_capacity);
    if (count > m_capacity) {
        // The counters that the player may choose or holds come first, then the one that came last, which lies on
        // top of the stack, then the first ones of the row.
        std::vector<int> order;
        for (int index = 0; index < count; ++index)
            if (IsWanted(*row.GetChild(index)))
                order.push_back(index);
        order.push_back(count - 1);
        for (int index = 0; index < count; ++index)
            order.push_back(index);
        int left = m_capacity;
        for (const int index : order) {
            if (left == 0)
                break;
            if (!shown[static_cast<std::size_t>(index)]) {
                shown[static_cast<std::size_t>(index)] = true;
                --left;
            }
        }
    }
    m_stacked.clear();
    for (int index = 0; index < count; ++index) {
        engine::SceneObject& child = *row.GetChild(index);
        const bool bShown = shown[static_cast<std::size_t>(index)];
        if (child.IsActiveSelf() != bShown)
            child.SetActive(bShown);
        if (!bShown)
            m_stacked.emplace_back(&child);
    }
    const bool bStack = count > m_capacity;
    if (m_badge && m_badge->IsActiveSelf() != bStack)
        m_badge->SetActive(bStack);
    if (bStack && m_count)
        m_count->SetText("x" + std::to_string(count - m_capacity + 1));
    m_bRestacking = false;
}

} // namespace kestrovan
