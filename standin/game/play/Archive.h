#pragma once

#include "library/records/RecordBytes.h"
#include "standin/game/Types.h"

#include <cstddef>
#include <span>
#include <vector>

namespace standin {

/// Carries values into bytes or out of them, so that one description of a saved game serves both directions. What it
/// reads and cannot accept throws a `SaveError`.
class Archive {
public:
    /// An archive that writes.
    Archive() = default;
    /// An archive that reads.
    explicit Archive(std::span<const std::byte> input) : m_bReading(true), m_input(input) {}

    /// For a type without padding, in which every pattern of bits is a value.
    template <kestrovan::FixedRecord T>
    void Carry(T& value) {
        static_assert(std::has_unique_object_representations_v<T> && !std::is_same_v<T, bool>);
        CarryBytes(std::as_writable_bytes(std::span(&value, 1)));
    }

    template <class T>
    void Carry(T& value, T lowest, T highest) {
        Carry(value);
        Require(value >= lowest && value <= highest);
    }

    void CarryFlag(bool& bFlag);
    void CarryBytes(std::span<std::byte> bytes);

    /// Carries the number of elements, and gives a container that is read that many.
    template <class Container>
    void CarrySize(Container& container) {
        auto size = static_cast<std::uint32_t>(container.size());
        Carry(size);
        // Every element takes at least a byte, which keeps a false size from claiming the machine's memory.
        Require(size <= m_input.size());
        container.resize(size);
    }

    /// Rejects what is being read unless the condition holds.
    void Require(bool bCondition) const;

    bool IsUsedUp() const { return m_input.empty(); }
    std::span<const std::byte> GetOutput() const { return m_output; }

private:
    bool m_bReading = false;
    std::span<const std::byte> m_input;
    std::vector<std::byte> m_output;
};

} // namespace standin
