#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace kestrovan {

static_assert(std::endian::native == std::endian::little, "Records cross the library boundary as little-endian bytes.");

/// A type that crosses the library boundary as its bytes.
template <class T>
concept FixedRecord = std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>;

/// Copies a record out of the start of `bytes`, which need not be aligned. Too few bytes give no record.
template <FixedRecord Record>
std::optional<Record> ReadRecord(std::span<const std::byte> bytes) {
    if (bytes.size() < sizeof(Record))
        return std::nullopt;
    Record record;
    std::memcpy(&record, bytes.data(), sizeof(Record));
    return record;
}

/// Copies out as many whole records as lie back to back in `bytes`.
template <FixedRecord Record>
std::vector<Record> ReadList(std::span<const std::byte> bytes) {
    std::vector<Record> records(bytes.size() / sizeof(Record));
    if (!records.empty())
        std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
    return records;
}

/// Views a record as the bytes that cross the boundary.
template <FixedRecord Record>
std::span<const std::byte> AsBytes(const Record& record) {
    return std::as_bytes(std::span(&record, 1));
}

} // namespace kestrovan
