#pragma once

#include "engine/serialization/Format.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::nrbf {

/// Says how the struct T is stored. One list of members serves both directions:
///
///     template <>
///     struct engine::nrbf::Shape<Score> {
///         static constexpr std::string_view k_className = "Score";
///         static void Describe(auto& members, auto& score) {
///             members.Map("name", score.name);
///             members.Map("points", score.points);
///         }
///     };
///
/// A member is a StoredPrimitive, a StoredText or another StoredClass.
template <class T>
struct Shape;

template <class T>
concept StoredClass = requires {
    Shape<T>::k_className;
};

/// An enumeration is stored as its underlying integer.
template <class T>
concept StoredPrimitive = std::integral<T> || std::is_enum_v<T>;

/// A text class other than std::string.
template <class T>
concept TextHolder = requires(T holder) {
    holder.SetText(holder.GetText());
};

template <class T>
concept StoredText = std::same_as<T, std::string> || TextHolder<T>;

template <StoredPrimitive T>
consteval PrimitiveType GetPrimitiveType() {
    if constexpr (std::is_enum_v<T>)
        return GetPrimitiveType<std::underlying_type_t<T>>();
    else if constexpr (std::same_as<T, bool>)
        return PrimitiveType::Boolean;
    else if constexpr (std::same_as<T, std::int16_t>)
        return PrimitiveType::Int16;
    else if constexpr (std::same_as<T, std::uint16_t>)
        return PrimitiveType::UInt16;
    else if constexpr (std::same_as<T, std::int32_t>)
        return PrimitiveType::Int32;
    else if constexpr (std::same_as<T, std::uint32_t>)
        return PrimitiveType::UInt32;
    else {
        static_assert(std::same_as<T, std::int64_t>, "No stored file has a primitive of this type.");
        return PrimitiveType::Int64;
    }
}

} // namespace engine::nrbf
