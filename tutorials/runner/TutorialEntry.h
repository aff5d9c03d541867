#pragma once

#include "tutorials/runner/TutorialStep.h"

#include <cstdint>
#include <span>

namespace kestrovan {

/// A tutorial as the offline-games screen names it: its number, the scenario the library starts, and its script.
struct TutorialEntry {
    TutorialEntry(std::int32_t tutorialIndex, std::uint16_t tutorialGameType, std::span<const TutorialStep> steps)
        : m_TutorialIndex(tutorialIndex), m_TutorialGameType(tutorialGameType), m_TutorialSteps(steps) {}

    std::int32_t m_TutorialIndex;
    std::uint16_t m_TutorialGameType;
    /// The script's steps, which its table keeps for the life of the program.
    std::span<const TutorialStep> m_TutorialSteps;
};

} // namespace kestrovan
