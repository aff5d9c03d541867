#include "tests/player/WholeGame.h"
#include "framework/popups/EPopups.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace player {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool k_bSanitized = true;
#else
constexpr bool k_bSanitized = false;
#endif

/// The sanitized build runs a frame about ten times slower, so it plays only the start of one game.
constexpr std::uint64_t k_sanitizedFrames = 700;

struct GameCase {
    const char* name;
    /// Chooses the game as `kestrovan-player --games 1 --seed S` does, so that a failure replays there.
    std::uint64_t seed;
    bool bSanitized = false;
};

class WholeGameTest : public testing::TestWithParam<GameCase> {
protected:
    test::TemporaryFolder m_home;
    test::ScopedEnvironment m_environment[4]{{"XDG_DATA_HOME", m_home / "data"},
                                             {"XDG_CONFIG_HOME", m_home / "config"},
                                             {"SDL_VIDEODRIVER", "dummy"},
                                             {"SDL_AUDIODRIVER", "dummy"}};
};

/// The names of the groups that a game has left empty although every whole game reaches them. A game's other counts
/// (the popups before the end, the trays, Undo, either overlay) depend on its seed: a short game can end without them.
std::vector<std::string> FindZeroCounts(const PlayerCounts& counts) {
    std::vector<std::string> zeros;
    const auto expect = [&zeros](bool bReached, const char* what) {
        if (!bReached)
            zeros.emplace_back(what);
    };
    expect(std::ranges::any_of(counts.selected, [](const auto& each) { return each.first.starts_with("card:"); }),
           "a card");
    expect(!counts.banners.empty(), "a banner drop");
    expect(counts.popups.contains(static_cast<int>(kestrovan::EPopups::GAME_OVER)), "the game-over popup");
    // The player cannot pan or zoom yet: the map pans only once zoomed in, and nothing offers the zoom to the pointer
    // but the wheel, which the player does not turn.
    return zeros;
}

TEST_P(WholeGameTest, IsPlayedToItsEndByPointerAloneWithTheBoardMatchingTheLibrary) {
    const GameCase& kind = GetParam();
    if (k_bSanitized && !kind.bSanitized)
        GTEST_SKIP() << "The sanitized build plays the start of one game only.";
    WholeGame game{.game = ChooseGame(kind.seed),
                   .seed = kind.seed,
                   .frameLimit = k_bSanitized ? k_sanitizedFrames : 60'000,
                   .screenshotFolder = std::filesystem::current_path() / "screenshots" / "games"};
    const GameOutcome outcome = PlayWholeGame(game);
    outcome.counts.Print(std::cout);
    if (k_bSanitized) {
        // A game cut short only has to stay within the contract, with a board that matches and nothing stalled.
        EXPECT_TRUE(outcome.stall.empty() && outcome.breaches.empty() && outcome.mismatches.empty() &&
                    outcome.errors.empty())
            << outcome.Describe(game);
        return;
    }
    EXPECT_TRUE(outcome.IsClean()) << outcome.Describe(game);
    EXPECT_TRUE(FindZeroCounts(outcome.counts).empty())
        << "never reached: " << testing::PrintToString(FindZeroCounts(outcome.counts));
}

// Games that end clean today; a US game reaches a Deploy, Disrupt or Alert soon, whose second step the screen does not
// offer yet, and so does every hot-seat game found so far.
INSTANTIATE_TEST_SUITE_P(Kinds, WholeGameTest,
                         testing::Values(GameCase{"JihadistAgainstTheBot", 1, true},
                                         GameCase{"JihadistAgainstTheAI", 27},
                                         GameCase{"JihadistAgainstTheBotInTheSecondScenario", 7},
                                         GameCase{"JihadistAgainstTheAIInTheSecondScenario", 33},
                                         GameCase{"USAgainstTheAI", 26}, GameCase{"SetUpWithTests", 19}),
                         [](const testing::TestParamInfo<GameCase>& each) { return std::string(each.param.name); });

} // namespace
} // namespace player
