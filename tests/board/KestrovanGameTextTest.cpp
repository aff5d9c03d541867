/*
 * Checks the static text helpers of KestrovanGame, which need no started game: the localization
 * key made from a country's name, and the words for posture, governance and alignment numbers. A
 * number outside its range comes back as its own digits and leaves one warning in the log that was
 * passed in.
 */
#include "board/KestrovanGame.h"

#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(KestrovanGameText, CountryKeysAreFixedForNamesWithSpacesOrSlashesAndExactOtherwise) {
    // "united states" keeps its space while "United States" loses it, so the shortened keys belong
    // to exact names, case included. An empty name still gives a complete key.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"United States", "${Country_UnitedStates}"},           {"Algeria/Tunisia", "${Country_AlgeriaTunisia}"},
        {"Indonesia/Malaysia", "${Country_IndonesiaMalaysia}"}, {"Iran", "${Country_Iran}"},
        {"united states", "${Country_united states}"},          {"", "${Country_}"},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ(KestrovanGame::GetCountryLocalizationString(name), key) << name;
}

TEST(KestrovanGameText, ValuesOutOfRangeAreWarnedAboutAndGivenAsNumbers) {
    test::TestEngine engine;
    engine::Log& log = engine.GetLog();
    EXPECT_EQ(KestrovanGame::GetPostureString(log, 2), "Hard");
    EXPECT_EQ(KestrovanGame::GetGovernanceString(log, 4), "Islamist Rule");
    EXPECT_EQ(KestrovanGame::GetAlignmentString(log, 3), "Adversary");
    EXPECT_THAT(engine.GetWarnings(), IsEmpty());

    EXPECT_EQ(KestrovanGame::GetPostureString(log, 0), "0");
    EXPECT_EQ(KestrovanGame::GetGovernanceString(log, 5), "5");
    EXPECT_EQ(KestrovanGame::GetAlignmentString(log, -1), "-1");
    EXPECT_THAT(engine.GetWarnings(),
                ElementsAre("Invalid posture value: 0", "Invalid governance value: 5", "Invalid alignment value: -1"));
}

} // namespace
} // namespace kestrovan
