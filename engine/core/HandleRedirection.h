#pragma once

#include "engine/core/HandleTarget.h"

#include <vector>

namespace engine {

/// Makes the references inside a cloned tree point into the clone.
///
/// While a redirection lives, copying a handle to an announced target gives a handle to that target's copy, even when
/// the copy is made later. Components therefore need nothing but their default copy constructor to be cloned.
class HandleRedirection {
public:
    HandleRedirection() = default;
    HandleRedirection(const HandleRedirection&) = delete;
    HandleRedirection& operator=(const HandleRedirection&) = delete;
    ~HandleRedirection();

    /// Every target is announced before the first one is copied.
    void Announce(const HandleTarget& original);

    void Bind(const HandleTarget& original, HandleTarget& copy);

private:
    std::vector<detail::HandleCell*> m_redirected;
};

} // namespace engine
