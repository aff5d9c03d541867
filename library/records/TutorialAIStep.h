#pragma once

#include "library/records/Instances.h"
#include "library/records/SelectionHint.h"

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

/// Everything that a tutorial fixes in advance, as views of the caller's arrays.
struct TutorialScript {
    std::span<const TutorialAIStep> setupSteps;
    std::int32_t aiSetupStepCount = 0;
    std::span<const TutorialAIStep> aiSteps;
    std::span<const std::uint16_t> drawDeckOrder;
    std::span<const std::uint8_t> randomDieResults;
};

} // namespace kestrovan
