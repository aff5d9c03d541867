#pragma once

#include "standin/core/Contract.h"

#include <span>
#include <vector>

namespace standin {

/// Framed events that wait for a caller's buffer.
class EventQueue {
public:
    template <EventRecord Event>
    void Push(const Event& event) {
        AppendEvent(m_bytes, event);
    }
    void Push(const FramedEvent& event) { AppendEvent(m_bytes, event.id, event.payload); }

    /// Moves as many whole events into the buffer as it holds, oldest first, and returns their number.
    std::int32_t MoveInto(std::span<std::byte> buffer);

    /// Removes each event larger than `bytes`, which no buffer of the client could hold, and returns their sizes.
    std::vector<std::size_t> DropLargerThan(std::size_t bytes);

    bool IsEmpty() const { return m_bytes.empty(); }
    void Clear() { m_bytes.clear(); }

private:
    std::vector<std::byte> m_bytes;
};

} // namespace standin
