#pragma once

#include "engine/serialization/Format.h"

#include <bit>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "Scalars are copied as they lie in the stream.");

/// Takes the format's scalars off the front of some bytes. Whatever does not lie within them throws a FormatError.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes) : m_rest(bytes), m_size(bytes.size()) {}

    std::span<const std::byte> GetRest() const { return m_rest; }

    /// Reads an integer or an enumeration.
    template <class Scalar>
    Scalar Read() {
        Scalar value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::int64_t ReadPrimitive(PrimitiveType type);
    std::string ReadText();

    /// Reads the number of the items that follow, each of which takes at least one byte.
    std::size_t ReadCount();

    /// Throws a FormatError that gives the position reached.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    std::span<const std::byte> Take(std::size_t size);
    std::uint64_t ReadTextSize();

    std::span<const std::byte> m_rest;
    std::size_t m_size;
};

} // namespace engine::nrbf
