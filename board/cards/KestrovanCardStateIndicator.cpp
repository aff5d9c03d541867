/*
 * Compares each index with the state less one, so state 2 lights index 1, and skips unset
 * elements.
 */
#include "board/cards/KestrovanCardStateIndicator.h"

#include "engine/core/SceneObject.h"

namespace kestrovan {

void KestrovanCardStateIndicator::SetCardState(int state) {
    for (std::size_t i = 0; i < m_CardStateIndicators.size(); ++i) {
        if (m_CardStateIndicators[i])
            m_CardStateIndicators[i]->SetActive(static_cast<int>(i) == state - 1);
    }
}

} // namespace kestrovan
