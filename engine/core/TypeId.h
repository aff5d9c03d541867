#pragma once

namespace engine {

/// Names a type at the cost of one pointer comparison, where std::type_index would compare strings.
using TypeId = const void*;

namespace detail {
template <class T>
inline constexpr char k_typeAnchor = 0;
}

template <class T>
constexpr TypeId GetTypeId() {
    return &detail::k_typeAnchor<T>;
}

} // namespace engine
