#pragma once

#include <cstddef>
#include <span>

namespace standin {

/// How many bytes of these framed events a tutorial's update hands on. A tutorial's script waits for one thing at a
/// time and polls the world between updates, so an update ends after each observable step: after a card or token
/// animation and the pause for its destination, and after an event that opens a popup (a country test, a prestige
/// roll, the end of a turn). The operation that a card opens comes with the card's animation, so that the list of its
/// first choice arrives while the card is on its way.
std::size_t FindTutorialBatchEnd(std::span<const std::byte> events);

} // namespace standin
