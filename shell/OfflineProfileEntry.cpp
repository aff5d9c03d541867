/*
 * Computes the 32-bit hashes of a profile's name and numeric fields that ProfileFile folds into
 * its list checksum, so a changed result makes files already written fail their header check.
 */
#include "shell/OfflineProfileEntry.h"

#include "engine/text/Utf8.h"

namespace kestrovan {

std::int32_t OfflineProfileEntry::HashString(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : engine::DecodeUtf8(text)) {
        if (codePoint >= 0x10000) {
            // A code point above 0xFFFF becomes a surrogate pair: U+1F600 gives 0xD83D and 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(codePoint);
        }
    }
    std::uint32_t first = 5381;
    std::uint32_t second = 5381;
    for (std::size_t at = 0; at < units.size() && units[at] != 0; at += 2) {
        first = (first * 33) ^ units[at];
        // An odd length or a zero unit ends here: for "A", first becomes 177636 and second stays
        // 5381.
        if (at + 1 >= units.size() || units[at + 1] == 0)
            break;
        second = (second * 33) ^ units[at + 1];
    }
    return static_cast<std::int32_t>(first + second * 1566083941u);
}

std::int32_t OfflineProfileEntry::GetHash() const {
    auto hash = static_cast<std::uint32_t>(HashString(name));
    // Reordering these fields changes the result, since the hash is multiplied before each one is
    // mixed in.
    for (const std::uint32_t field :
         {flags, avatarIndex_USSR, completed, forfeits, USSR_wins, USSR_losses, USA_wins, USA_losses, completed_var,
          forfeits_var, USSR_wins_var, USSR_losses_var, USA_wins_var, USA_losses_var})
        hash = (hash * 33) ^ field;
    return static_cast<std::int32_t>(hash);
}

} // namespace kestrovan
