#include "standin/core/EventQueue.h"

#include <algorithm>

namespace standin {

std::int32_t EventQueue::MoveInto(std::span<std::byte> buffer) {
    const auto fitting = std::span(m_bytes).first(std::min(m_bytes.size(), buffer.size()));
    std::size_t usedBytes = 0;
    std::int32_t count = 0;
    for (; const auto event = ReadEvent(fitting.subspan(usedBytes)); ++count)
        usedBytes += event->GetSize();

    std::copy_n(m_bytes.begin(), usedBytes, buffer.begin());
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(usedBytes));
    return count;
}

} // namespace standin
