#pragma once

#include "engine/core/Check.h"
#include "engine/core/HandleTarget.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// A reference that does not own its target and reads as empty once the target is destroyed.
///
/// T is a class derived from HandleTarget, or an interface that such a class implements. A member of this type needs
/// only a forward declaration of T.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Handle(U* target) : m_cell(target ? static_cast<const HandleTarget*>(target)->RetainCell() : nullptr) {}

    template <std::derived_from<HandleTarget> U>
    requires std::derived_from<U, T> Handle(U& target) : Handle(&target) {}

    Handle(const Handle& other) : m_cell(other.RetainForCopy()) {}
    Handle(Handle&& other) noexcept : m_cell(std::exchange(other.m_cell, nullptr)) {}

    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other)
        : m_cell(other.RetainForCopy()) {}

    Handle& operator=(Handle other) noexcept {
        std::swap(m_cell, other.m_cell);
        return *this;
    }

    ~Handle() { detail::Release(m_cell); }

    explicit operator bool() const { return GetTarget() != nullptr; }

    /// The pointer stays safe to use until the end of the frame, even if the engine destroys the target before then.
    T* Get() const {
        if constexpr (std::derived_from<T, HandleTarget>)
            return static_cast<T*>(GetTarget());
        else
            return dynamic_cast<T*>(GetTarget());
    }

    T& operator*() const {
        Check(static_cast<bool>(*this), "An empty handle was used. Test a handle before using it.");
        return *Get();
    }
    T* operator->() const { return &**this; }

    /// All empty handles are equal.
    bool operator==(const Handle& other) const { return GetTarget() == other.GetTarget(); }

private:
    template <class U>
    friend class Handle;

    HandleTarget* GetTarget() const { return m_cell ? m_cell->target : nullptr; }

    detail::HandleCell* RetainForCopy() const {
        return detail::Retain(m_cell && m_cell->redirect ? m_cell->redirect : m_cell);
    }

    detail::HandleCell* m_cell = nullptr;
};

} // namespace engine
