/*
 * Appends flags and raw bytes to the output, or takes them off the front of the input, depending
 * on the direction of the archive.
 */
#include "standin/game/play/Archive.h"

#include "standin/game/play/SavedMatch.h"

#include <algorithm>

namespace standin {

void Archive::CarryFlag(bool& bFlag) {
    std::uint8_t byte = bFlag;
    // `Carry` refuses `bool` at compile time, so a byte stands in; a 2 read here throws.
    Carry<std::uint8_t>(byte, 0, 1);
    bFlag = byte != 0;
}

void Archive::CarryBytes(std::span<std::byte> bytes) {
    if (!m_bReading) {
        m_output.insert(m_output.end(), bytes.begin(), bytes.end());
        return;
    }
    // Must come first: `first` and `subspan` may not reach past the end.
    Require(bytes.size() <= m_input.size());
    std::ranges::copy(m_input.first(bytes.size()), bytes.begin());
    m_input = m_input.subspan(bytes.size());
}

void Archive::Require(bool bCondition) const {
    if (m_bReading && !bCondition)
        throw SaveError("it does not hold a game of this world");
}

} // namespace standin
