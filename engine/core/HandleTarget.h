#pragma once

#include <cstddef>

namespace engine {

class HandleTarget;

namespace detail {

/// What the handles of one target share. It outlives the target for as long as any of them is left.
struct HandleCell {
    HandleTarget* target = nullptr;
    /// While the target is being cloned, the cell of its copy.
    HandleCell* redirect = nullptr;
    std::size_t references = 1;
};

inline HandleCell* Retain(HandleCell* cell) {
    if (cell)
        ++cell->references;
    return cell;
}

void Release(HandleCell* cell);

} // namespace detail

/// The base of everything that a Handle can refer to.
class HandleTarget {
public:
    HandleTarget() = default;
    /// A copy is another target: the handles of the original stay with the original.
    HandleTarget(const HandleTarget&) {}
    HandleTarget& operator=(const HandleTarget&) = delete;
    virtual ~HandleTarget();

protected:
    /// Empties every handle to this target, and those made later, ahead of its destructor.
    void RevokeHandles();

private:
    template <class T>
    friend class Handle;
    friend class HandleRedirection;

    detail::HandleCell* RetainCell() const;

    mutable detail::HandleCell* m_cell = nullptr;
    bool m_bRevoked = false;
};

} // namespace engine
