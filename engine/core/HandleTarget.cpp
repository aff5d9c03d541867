/*
 * Handles share a counted cell that the target creates on demand and empties when it goes.
 */
#include "engine/core/HandleTarget.h"

#include <utility>

namespace engine {

void detail::Release(HandleCell* cell) {
    if (cell && --cell->references == 0)
        delete cell;
}

HandleTarget::~HandleTarget() {
    RevokeHandles();
}

void HandleTarget::RevokeHandles() {
    m_bRevoked = true;
    if (m_cell)
        m_cell->target = nullptr;
    detail::Release(std::exchange(m_cell, nullptr));
}

detail::HandleCell* HandleTarget::RetainCell() const {
    // The initial count of one is the target's own, so the first handle makes it two.
    if (!m_cell && !m_bRevoked)
        m_cell = new detail::HandleCell{.target = const_cast<HandleTarget*>(this)};
    return detail::Retain(m_cell);
}

} // namespace engine
