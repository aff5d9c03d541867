#include "engine/core/HandleRedirection.h"

#include "engine/core/Check.h"

#include <utility>

namespace engine {

HandleRedirection::~HandleRedirection() {
    for (detail::HandleCell* cell : m_redirected)
        detail::Release(std::exchange(cell->redirect, nullptr));
}

void HandleRedirection::Announce(const HandleTarget& original) {
    // A target without a cell has never had a handle, so there is nothing to redirect.
    if (!original.m_cell)
        return;
    m_redirected.push_back(original.m_cell);
    original.m_cell->redirect = new detail::HandleCell;
}

void HandleRedirection::Bind(const HandleTarget& original, HandleTarget& copy) {
    if (!original.m_cell || !original.m_cell->redirect)
        return;
    Check(!copy.m_cell, "A copy constructor made a handle to its own object. Make it in OnCreate instead.");
    copy.m_cell = detail::Retain(original.m_cell->redirect);
    copy.m_cell->target = &copy;
}

} // namespace engine
