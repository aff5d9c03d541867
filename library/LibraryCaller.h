#pragma once

#include "library/EntryPointTable.h"
#include "library/LibraryCallbacks.h"
#include "library/records/Prototypes.h"
#include "library/records/RecordBytes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <vector>

namespace kestrovan {

/// How `KestrovanLib` calls an entry point and lends it a buffer. Buffers start out zeroed, so a record that the
/// library does not write reads as all zeros.
class LibraryCaller {
public:
    LibraryCaller(const std::filesystem::path& file, engine::Log& log) : m_table(file, log), m_callbacks(log) {}

    const EntryPointTable& GetTable() const { return m_table; }
    LibraryCallbacks& GetCallbacks() { return m_callbacks; }

    /// An entry point that is missing does nothing and answers zero.
    template <EntryPoint entryPoint, class... Arguments>
    auto Call(Arguments... arguments) {
        using Function = EntryPointFunction<entryPoint>;
        auto* const function = reinterpret_cast<Function*>(m_table.Resolve(entryPoint));
        const LibraryCallbacks::Scope scope(m_callbacks);
        return function ? function(arguments...) : std::invoke_result_t<Function, Arguments...>();
    }

    /// Lends a buffer to `fill` and copies a record out of its start.
    template <FixedRecord Record, std::size_t bufferBytes = sizeof(Record)>
    static Record FillRecord(auto fill) {
        static_assert(bufferBytes >= sizeof(Record));
        alignas(std::max_align_t) std::array<std::byte, bufferBytes> buffer{};
        fill(buffer.data());
        return *ReadRecord<Record>(buffer);
    }

    /// Lends room for some records to `fill`, which returns how many it wrote. That count is not trusted.
    template <FixedRecord Record>
    static std::vector<Record> FillList(std::int32_t room, auto fill) {
        std::vector<Record> records(static_cast<std::size_t>(room));
        records.resize(ClampCount(fill(records.data()), records.size()));
        return records;
    }

    static std::size_t ClampCount(std::int64_t count, std::size_t room) {
        return static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(room)));
    }

    /// For an entry point that ends in a buffer and its size, and whose result means nothing.
    template <EntryPoint entryPoint, FixedRecord Record, std::int32_t bufferBytes = sizeof(Record)>
    Record Fetch(auto... arguments) {
        return FillRecord<Record, bufferBytes>(
            [&](void* buffer) { Call<entryPoint>(arguments..., buffer, bufferBytes); });
    }

    /// For an entry point that ends in a buffer and its size, and whose result says whether the record is valid.
    template <EntryPoint entryPoint, FixedRecord Record, std::int32_t bufferBytes = sizeof(Record)>
    std::optional<Record> FetchIfValid(auto... arguments) {
        bool bValid = false;
        const auto record = FillRecord<Record, bufferBytes>(
            [&](void* buffer) { bValid = Call<entryPoint>(arguments..., buffer, bufferBytes) != 0; });
        return bValid ? std::optional(record) : std::nullopt;
    }

    /// For an entry point that ends in a buffer and its room in records, and whose result is their number.
    template <EntryPoint entryPoint, FixedRecord Record>
    std::vector<Record> FetchList(std::int32_t room, auto... arguments) {
        return FillList<Record>(room, [&](void* buffer) { return Call<entryPoint>(arguments..., buffer, room); });
    }

private:
    EntryPointTable m_table;
    LibraryCallbacks m_callbacks;
};

/// The count or size of an array, as the library takes it.
template <class Range>
std::int32_t CountOf(const Range& range) {
    return static_cast<std::int32_t>(std::size(range));
}

/// The address of an array, which is null when the array is empty.
template <class Element>
Element* AddressOf(std::span<Element> elements) {
    return elements.empty() ? nullptr : elements.data();
}

} // namespace kestrovan
