#pragma once

#include "engine/serialization/Format.h"
#include "engine/storage/Files.h"

#include <string_view>
#include <utility>

namespace engine::nrbf {

/// Appends the format's scalars to a growing stream.
class ByteWriter {
public:
    /// Writes integers and enumerations, each in the size of its type.
    template <class... Scalars>
    void Write(Scalars... values) {
        (Append(std::as_bytes(std::span(&values, 1))), ...);
    }

    void WritePrimitive(PrimitiveType type, std::int64_t value);

    /// Throws a FormatError for a text that the reader would refuse.
    void WriteText(std::string_view text);

    Bytes TakeBytes() { return std::move(m_bytes); }

private:
    void Append(std::span<const std::byte> bytes);

    Bytes m_bytes;
};

} // namespace engine::nrbf
