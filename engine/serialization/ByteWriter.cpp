/*
 * Encodes primitives and length-prefixed texts in the form that ByteReader takes apart, appending
 * them to one buffer.
 */
#include "engine/serialization/ByteWriter.h"

#include "engine/serialization/FormatError.h"

namespace engine::nrbf {

// Narrowing keeps the low bits, so -1 written as Int16 reads back as -1.
void ByteWriter::WritePrimitive(PrimitiveType type, std::int64_t value) {
    switch (type) {
    case PrimitiveType::Boolean: return Write(static_cast<std::uint8_t>(value));
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return Write(static_cast<std::uint16_t>(value));
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32: return Write(static_cast<std::uint32_t>(value));
    case PrimitiveType::Int64: return Write(value);
    }
}

void ByteWriter::WriteText(std::string_view text) {
    if (text.size() > k_maxTextSize)
        throw FormatError("A text is too long to be stored.");
    std::size_t size = text.size();
    // The cast drops the bits above the eighth, which later rounds write: 300 gives the byte 172,
    // then 2.
    for (; size >= k_lengthContinues; size >>= k_lengthGroupBits)
        Write(static_cast<std::uint8_t>(size | k_lengthContinues));
    Write(static_cast<std::uint8_t>(size));
    Append(AsBytes(text));
}

void ByteWriter::Append(std::span<const std::byte> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

} // namespace engine::nrbf
