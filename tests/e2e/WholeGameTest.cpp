#include "tests/player/WholeGame.h"
#include "engine/core/Engine.h"
#include "framework/popups/EPopups.h"
#include "tests/player/GameRun.h"
#include "tests/support/Sanitized.h"
#include "tests/support/ScopedEnvironment.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <thread>

namespace player {
namespace {

using kestrovan::test::k_bSanitized;

/// The sanitized build runs a frame about ten times slower, so it plays only the start of one game.
constexpr std::uint64_t k_sanitizedFrames = 1000;

/// Each seed chooses its game as `kestrovan-player --games 1 --seed S` does, so that a failure replays there. Each
/// ends clean within the frame limit, and between them they reach every count that `FindZeroCounts` asks for. A change
/// to the player's chances or to what the client offers plays other games from them: pick again among the clean games
/// of a few hundred seeds, the shortest that still reach everything.
constexpr std::uint64_t k_seeds[] = {
    49,  // the Jihadist against the bot
    103, // the Jihadist against the bot, second scenario
    99,  // the Jihadist against the AI
    81,  // the Jihadist against the AI, second scenario
    68,  // the US against the AI, fourth scenario, whose game opens a covert action and pages a magnified card
    67,  // the Jihadist against the bot in the fourth scenario, whose set-up tests countries
    90,  // the US against the bot, fourth scenario
    101, // both sides at one device, through the hand-overs
};

class WholeGameTest : public testing::Test {
protected:
    test::ScopedEnvironment m_environment[2]{{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
};

/// The names of what none of the games reached although the CI games reach each of them: a zero is a gesture that the
/// player lost, or a part of the screen that stopped offering itself to it.
std::vector<std::string> FindZeroCounts(const PlayerCounts& counts) {
    std::vector<std::string> zeros;
    const auto expect = [&zeros](bool bReached, std::string what) {
        if (!bReached)
            zeros.push_back(std::move(what));
    };
    for (const char* kind : {"card:", "country:", "token:", "button:"})
        expect(std::ranges::any_of(counts.selected, [kind](const auto& each) { return each.first.starts_with(kind); }),
               fmt::format("a {} chosen", kind));
    expect(!counts.banners.empty(), "a banner drop");
    using kestrovan::EPopups;
    for (const EPopups popup :
         {EPopups::COUNTRY_TEST, EPopups::GAME_OVER, EPopups::PRESTIGE_ROLL, EPopups::END_TURN, EPopups::COVERT_ACTION,
          EPopups::LEAK, EPopups::POSTURE_SELECT, EPopups::SETUP_MISSION_ACCOMPLISHED})
        expect(counts.popups.contains(static_cast<int>(popup)), fmt::format("popup slot {}", static_cast<int>(popup)));
    for (const char* overlay : {"jihadist", "us"})
        expect(counts.overlays.contains(overlay), fmt::format("the {} overlay", overlay));
    for (const char* tray : {"Switch ${Key_Log}", "Help Button", "Switch ${Key_Hand}", "Switch ${Key_Discard}",
                             "Switch ${Key_RemovedCards}"})
        expect(counts.trays.contains(tray), fmt::format("the tray {}", tray));
    for (const char* button : {"Magnify Close", "Magnify Previous", "Magnify Next"})
        expect(counts.magnifyButtons.contains(button), fmt::format("the magnify's {}", button));
    expect(
        std::ranges::any_of(counts.magnifyButtons, [](const auto& each) { return each.first.starts_with("Action "); }),
        "a magnified card's action");
    expect(counts.undos > 0, "Undo");
    expect(counts.magnifies > 0, "a magnify");
    expect(counts.zoomIns > 0, "a zoom in");
    expect(counts.zoomOuts > 0, "a zoom out");
    expect(counts.pans > 0, "a pan");
    expect(counts.handOvers > 0, "a hot-seat hand-over");
    expect(counts.tokenDrags > 0, "a counter dragged");
    expect(counts.jihadCells > 0, "a Jihad chosen by its ringed cell");
    expect(counts.tooltips > 0, "a country's tooltip");
    expect(!counts.regions.empty(), "a region button");
    return zeros;
}

TEST_F(WholeGameTest, EachKindIsPlayedToItsEndByPointerAloneWithTheBoardMatchingTheLibrary) {
    if (k_bSanitized)
        GTEST_SKIP() << "The sanitized build plays the start of one game only.";
    GameRun run{
        .game = {.frameLimit = 60'000, .screenshotFolder = std::filesystem::current_path() / "screenshots" / "games"},
        .seeds = {std::begin(k_seeds), std::end(k_seeds)},
        // Each game in a process of its own, all at once where the cores allow.
        .jobs = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, std::size(k_seeds))};
    std::ostringstream lines;
    const RunSummary summary = PlayGames(run, lines);
    std::cout << lines.str();
    summary.counts.Print(std::cout);
    EXPECT_EQ(summary.clean, std::size(k_seeds)) << lines.str();
    EXPECT_TRUE(FindZeroCounts(summary.counts).empty())
        << "never reached: " << testing::PrintToString(FindZeroCounts(summary.counts));
}

TEST_F(WholeGameTest, TheStartOfAGameStaysWithinTheContractUnderTheSanitizers) {
    if (!k_bSanitized)
        GTEST_SKIP() << "The release build plays the whole games.";
    // The gestures that decide nothing come often, so that the short game makes each of them under the sanitizers.
    const WholeGame game{.game = ChooseGame(k_seeds[0]),
                         .seed = k_seeds[0],
                         .frameLimit = k_sanitizedFrames,
                         .screenshotFolder = std::filesystem::current_path() / "screenshots" / "games",
                         .settings = {.undoChance = 0.05,
                                      .trayChance = 0.15,
                                      .magnifyChance = 0.5,
                                      .zoomChance = 0.3,
                                      .panChance = 0.4,
                                      .magnifyPageChance = 0.5,
                                      .magnifyActionChance = 0.3}};
    const GameOutcome outcome = PlayWholeGame(game);
    outcome.counts.Print(std::cout);
    EXPECT_TRUE(outcome.counts.magnifies > 0 && !outcome.counts.magnifyButtons.empty() && outcome.counts.zoomIns > 0 &&
                outcome.counts.zoomOuts > 0 && outcome.counts.pans > 0 && !outcome.counts.trays.empty() &&
                outcome.counts.undos > 0)
        << "a gesture was never made";
    // A game cut short only has to stay within the contract, with a board that matches and nothing stalled.
    EXPECT_TRUE(outcome.stall.empty() && outcome.breaches.empty() && outcome.mismatches.empty() &&
                outcome.errors.empty())
        << outcome.Describe(game);
}

TEST_F(WholeGameTest, ASeedReplaysItsGameFrameForFrame) {
    if (k_bSanitized)
        GTEST_SKIP() << "The release build replays the game.";
    // The counts of the frames that showed each overlay differ when the client's chances, such as the clips that the
    // round announcements wait for, do not follow the seed; so does the length when the sounds' decoding follows the
    // machine's pace rather than the frames'.
    WholeGame game{.game = ChooseGame(k_seeds[0]), .seed = k_seeds[0], .frameLimit = 60'000};
    const auto play = [&game] {
        std::uint64_t clientSeed = 0;
        game.onStart = [&clientSeed](engine::Engine& engine) { clientSeed = engine.GetRandom().GetSeed(); };
        std::ostringstream counts;
        const GameOutcome outcome = PlayWholeGame(game);
        outcome.counts.Write(counts);
        return std::tuple{clientSeed, outcome.frames, counts.str()};
    };
    EXPECT_EQ(play(), play());
}

} // namespace
} // namespace player
