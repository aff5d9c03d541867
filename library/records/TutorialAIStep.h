#pragma once

#include "library/records/Instances.h"
#include "library/records/SelectionHint.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kestrovan {

/// A choice that the library makes by script in a tutorial, during the set-up or for the opponent.
struct TutorialAIStep {
    SelectionHint selectionHint;
    std::uint16_t selectionID; ///< 0 when the hash names the instance instead.
    std::uint32_t selectionOptionalData;
    InstanceType selectionInstanceType;
    std::uint32_t selectionInstanceNameHash;
};

/// The hash by which a tutorial step names an instance: djb2 over the name's 16-bit characters.
constexpr std::uint32_t HashInstanceName(std::u16string_view name) {
    std::uint32_t hash = 5381;
    for (const char16_t character : name)
        hash = hash * 33 + character;
    return hash;
}

/// The same hash of a name written in UTF-8, taken over the UTF-16 units that the name would have. A byte that begins
/// no valid sequence counts as U+FFFD, as a decoder would show it.
constexpr std::uint32_t HashInstanceName(std::string_view name) {
    constexpr char32_t k_replacement = 0xFFFD;
    std::uint32_t hash = 5381;
    const auto add = [&hash](char32_t unit) { hash = hash * 33 + unit; };
    for (std::size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        bool bValid = length > 0 && at + length <= name.size();
        for (std::size_t next = 1; bValid && next < length; ++next) {
            const auto byte = static_cast<unsigned char>(name[at + next]);
            bValid = (byte >> 6) == 0x2;
            code = code << 6 | (byte & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond Unicode are no characters either.
        constexpr char32_t k_least[] = {0, 0, 0x80, 0x800, 0x10000};
        bValid = bValid && code >= k_least[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!bValid) {
            add(k_replacement);
            ++at;
            continue;
        }
        at += length;
        if (code < 0x10000) {
            add(code);
        } else {
            add(0xD800 + ((code - 0x10000) >> 10));
            add(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return hash;
}

/// Everything that a tutorial fixes in advance, as views of the caller's arrays.
struct TutorialScript {
    std::span<const TutorialAIStep> setupSteps;
    std::int32_t aiSetupStepCount = 0;
    std::span<const TutorialAIStep> aiSteps;
    std::span<const std::uint16_t> drawDeckOrder;
    std::span<const std::uint8_t> randomDieResults;
};

} // namespace kestrovan
