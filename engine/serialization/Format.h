#pragma once

#include <cstddef>
#include <cstdint>

// The codes of the published MS-NRBF format, as far as our stored files use them. The reader rejects every other value.

namespace engine::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySingleObject = 16,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
};

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int16 = 7, Int32 = 8, Int64 = 9, UInt16 = 14, UInt32 = 15 };

enum class BinaryArrayType : std::uint8_t { Single = 0 };

inline constexpr std::int32_t k_majorVersion = 1;
inline constexpr std::int32_t k_minorVersion = 0;
inline constexpr std::int32_t k_arrayRank = 1;

/// The length of a text is written in groups of seven bits, lowest first. The eighth bit says that another follows.
inline constexpr int k_lengthGroupBits = 7;
inline constexpr std::uint8_t k_lengthContinues = 1 << k_lengthGroupBits;

/// Our own limit on a text, in bytes. Any number of members may refer to one text and each gets a copy, so without the
/// limit a small file could ask for a vast amount of memory.
inline constexpr std::size_t k_maxTextSize = 4096;

} // namespace engine::nrbf
