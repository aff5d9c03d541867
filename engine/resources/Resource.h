#pragma once

#include "engine/core/TypeId.h"

#include <memory>

namespace engine {

/// A share in a loaded resource of any kind, or nothing.
class Resource {
public:
    Resource() = default;
    template <class T>
    Resource(std::shared_ptr<T> object) : m_kind(GetTypeId<std::remove_const_t<T>>()), m_object(std::move(object)) {}

    explicit operator bool() const { return m_object != nullptr; }

    /// Null when the resource is of another kind.
    template <class T>
    std::shared_ptr<const T> As() const {
        return m_kind == GetTypeId<T>() ? std::static_pointer_cast<const T>(m_object) : nullptr;
    }

    bool IsShared() const { return m_object.use_count() > 1; }
    bool operator==(const Resource& other) const { return m_object == other.m_object; }

private:
    TypeId m_kind = nullptr;
    std::shared_ptr<const void> m_object;
};

} // namespace engine
