#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace standin {

/// The game's source of chance (SplitMix64). Unlike the standard distributions it gives the same numbers with every
/// compiler, so that a seed or a saved game plays the same everywhere.
struct Random {
    std::uint64_t state = 0;

    /// A number from 0 to `count` - 1.
    std::size_t GetBelow(std::size_t count) {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return (bits ^ (bits >> 31)) % count;
    }

    template <class T>
    void Shuffle(std::span<T> items) {
        for (std::size_t count = items.size(); count > 1; --count)
            std::swap(items[count - 1], items[GetBelow(count)]);
    }
};

} // namespace standin
