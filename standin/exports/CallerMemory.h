#pragma once

#include "library/records/RecordBytes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

// The only ways in which the exports touch the caller's memory. A null pointer or a negative size means no room.

namespace standin {

template <class Element>
std::span<Element> ViewArray(Element* first, std::int64_t count) {
    return first && count > 0 ? std::span(first, static_cast<std::size_t>(count)) : std::span<Element>();
}

inline std::span<std::byte> ViewBuffer(void* buffer, std::int64_t byteCount) {
    return ViewArray(static_cast<std::byte*>(buffer), byteCount);
}

inline std::string_view ViewText(const char* text) {
    return text ? text : "";
}

/// Writes as many whole records as the buffer holds, and returns their number.
template <kestrovan::FixedRecord Record>
std::int32_t WriteList(std::span<const Record> records, std::span<std::byte> buffer) {
    const std::size_t count = std::min(records.size(), buffer.size() / sizeof(Record));
    if (count > 0)
        std::memcpy(buffer.data(), records.data(), count * sizeof(Record));
    return static_cast<std::int32_t>(count);
}

} // namespace standin
