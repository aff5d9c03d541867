#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <span>

namespace engine {

/// A queue from one thread to one other that neither locks nor allocates. The reader sees a batch whole or not at all.
template <class T, std::size_t Capacity>
class BatchQueue {
public:
    /// For the writing thread. Writes nothing and returns false when the whole batch does not fit.
    [[nodiscard]] bool TryPush(std::span<const T> batch) {
        std::size_t written = m_written.load(std::memory_order_relaxed);
        if (written - m_read.load(std::memory_order_acquire) + batch.size() > Capacity)
            return false;
        for (const T& item : batch)
            m_items[written++ % Capacity] = item;
        m_written.store(written, std::memory_order_release);
        return true;
    }

    /// For the reading thread.
    void Drain(auto&& consume) {
        const std::size_t written = m_written.load(std::memory_order_acquire);
        for (std::size_t read = m_read.load(std::memory_order_relaxed); read != written; ++read)
            consume(m_items[read % Capacity]);
        m_read.store(written, std::memory_order_release);
    }

private:
    std::array<T, Capacity> m_items{};
    std::atomic<std::size_t> m_written = 0;
    std::atomic<std::size_t> m_read = 0;
};

} // namespace engine
