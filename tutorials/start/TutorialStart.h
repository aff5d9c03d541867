#pragma once

#include "library/records/GameSetup.h"
#include "library/records/TutorialAIStep.h"
#include "tutorials/runner/TutorialStep.h"
#include "tutorials/start/TutorialEntryTable.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace kestrovan {

/// What the library's tutorial start is given, as a script's data steps make it.
struct TutorialLibraryStart {
    /// The arrays that the library reads have this room; a script is refused when its table is built if it has more.
    static constexpr std::size_t k_maxScriptedValues = 256;

    GameParameters parameters{};
    std::array<AppPlayerData, 2> players{};
    std::vector<TutorialAIStep> setupSteps;
    std::vector<TutorialAIStep> aiSteps;
    std::array<std::uint16_t, k_maxScriptedValues> drawDeckOrder{};
    std::size_t drawCount = 0;
    std::array<std::uint8_t, k_maxScriptedValues> randomDieResults{};
    std::size_t dieCount = 0;
    /// How many draws or dice of the script found no room, which a table that was built as it should be never has.
    std::size_t overflow = 0;
};

/// Starts a tutorial as a button of the offline-games screen asks for it, and the command line until that screen is
/// built: it chooses the script, puts the game into the tutorial's save slot, starts it in the library and loads the
/// game scene.
class TutorialStart {
public:
    /// The random seed of every tutorial game, so that the script and the library's game go together.
    static constexpr std::uint32_t k_randomSeed = 1;

    static const TutorialEntryTable m_TutorialEntries;

    /// An unknown number only points the current game's files at the tutorial's slot; no game starts.
    static void StartTutorial(engine::Engine& engine, std::int32_t tutorialIndex);

    /// The hash by which the library knows a scripted step's instance when the step names it only by name: that of the
    /// UTF-16 units of the text.
    static std::uint32_t CreateSelectionNameHash(std::string_view text) { return HashInstanceName(text); }

    /// The arguments of the library's start for a script of the scenario.
    static TutorialLibraryStart CreateLibraryStart(std::span<const TutorialStep> steps, std::uint16_t gameType);
};

} // namespace kestrovan
