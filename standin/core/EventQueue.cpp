/*
 * Takes framed events out of one byte vector, cutting only at event borders.
 */
#include "standin/core/EventQueue.h"

#include <algorithm>
#include <utility>

namespace standin {

std::int32_t EventQueue::MoveInto(std::span<std::byte> buffer) {
    // The bytes are cut to the buffer's size before reading, so an event that fits only in part
    // stays queued: with events of 10 and 20 bytes and a buffer of 25, the first moves and the
    // second waits.
    const auto fitting = std::span(m_bytes).first(std::min(m_bytes.size(), buffer.size()));
    std::size_t usedBytes = 0;
    std::int32_t count = 0;
    for (; const auto event = ReadEvent(fitting.subspan(usedBytes)); ++count)
        usedBytes += event->GetSize();

    std::copy_n(m_bytes.begin(), usedBytes, buffer.begin());
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(usedBytes));
    return count;
}

std::vector<std::size_t> EventQueue::DropLargerThan(std::size_t bytes) {
    std::vector<std::size_t> dropped;
    std::vector<std::byte> kept;
    for (std::span<const std::byte> rest = m_bytes; const auto event = ReadEvent(rest);) {
        if (event->GetSize() > bytes)
            dropped.push_back(event->GetSize());
        else
            AppendEvent(kept, event->id, event->payload);
        rest = rest.subspan(event->GetSize());
    }
    if (!dropped.empty())
        m_bytes = std::move(kept);
    return dropped;
}

} // namespace standin
