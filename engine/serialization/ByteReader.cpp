/*
 * Reads scalars, counts and texts from a span by shortening it from the front. The reads all go
 * through Take, which checks the bounds, and failures go through Fail, which adds the position.
 */
#include "engine/serialization/ByteReader.h"

#include "engine/serialization/FormatError.h"
#include "engine/storage/Files.h"

#include <fmt/core.h>

namespace engine::nrbf {
namespace {

// Five groups of seven bits give 35 bits, enough for any 32-bit length.
constexpr int k_maxLengthGroups = 5;

} // namespace

// Widens to 64 bits by the type's own sign: the bytes FF FF give -1 as Int16 but 65535 as UInt16.
std::int64_t ByteReader::ReadPrimitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Int16: return Read<std::int16_t>();
    case PrimitiveType::UInt16: return Read<std::uint16_t>();
    case PrimitiveType::Int32: return Read<std::int32_t>();
    case PrimitiveType::UInt32: return Read<std::uint32_t>();
    case PrimitiveType::Int64: return Read<std::int64_t>();
    case PrimitiveType::Boolean:
        if (const auto value = Read<std::uint8_t>(); value <= 1)
            return value;
        Fail("A boolean is neither 0 nor 1");
    }
    Fail("A primitive type is not supported");
}

std::string ByteReader::ReadText() {
    const std::uint64_t size = ReadTextSize();
    if (size > k_maxTextSize)
        Fail("A text is too long");
    return std::string(AsText(Take(size)));
}

// As each item takes at least one byte, a count above the bytes left cannot be true. Refusing it
// here lets a caller size a container by the result.
std::size_t ByteReader::ReadCount() {
    const auto count = Read<std::uint32_t>();
    if (count > m_rest.size())
        Fail("A count exceeds the bytes that are left");
    return count;
}

void ByteReader::Fail(std::string_view reason) const {
    // With 100 bytes in all and 88 left, the position is 12. A value already read lies before it.
    throw FormatError(fmt::format("{} (at byte {}).", reason, m_size - m_rest.size()));
}

std::span<const std::byte> ByteReader::Take(std::size_t size) {
    if (size > m_rest.size())
        Fail("The stream is cut short");
    const auto taken = m_rest.first(size);
    m_rest = m_rest.subspan(size);
    return taken;
}

// The bytes 172 and 2 give 300: 172 % 128 is 44, and 2 shifted by 7 is 256.
std::uint64_t ByteReader::ReadTextSize() {
    std::uint64_t size = 0;
    for (int group = 0; group < k_maxLengthGroups; ++group) {
        const std::uint64_t byte = Read<std::uint8_t>();
        size |= (byte % k_lengthContinues) << (group * k_lengthGroupBits);
        if (byte < k_lengthContinues)
            return size;
    }
    Fail("The length of a text does not end");
}

} // namespace engine::nrbf
