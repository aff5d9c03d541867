/*
 * Checks how the record of a plot's resolution turns its raw integers into what is shown: posture
 * and hits from a die, the number of dice from the plot's value, and the kind of country. A helper
 * builds records with just the fields a test needs. Tables run through the valid numbers and those
 * just outside them.
 */
#include "library/records/OperationStates.h"

#include <gtest/gtest.h>

namespace kestrovan {
namespace {

using GameData::PlotCountryType;
using State = GameData::PlayerPlotResolveState;

State PlotOf(std::int32_t value, std::int32_t countryType = 0, std::int32_t governanceRollTarget = 0) {
    // The braces set all other fields to zero, so a result depends on nothing but the three
    // arguments.
    State state{};
    state.plotValue = value;
    state.plotCountryType = countryType;
    state.governanceRollTarget = governanceRollTarget;
    return state;
}

TEST(PlayerPlotResolveState, ReadsEachDieOfItsTestsAsTheResolutionShowsIt) {
    // A neighbour's die against its posture, and a governance die against a roll target of 2 and of 3.
    const struct {
        std::int32_t die;
        Posture posture;
        bool bHitsTwo, bHitsThree;
    } cases[] = {
        {1, Posture::Soft, true, true},   {2, Posture::Soft, true, true},   {3, Posture::Soft, false, true},
        {4, Posture::Soft, false, false}, {5, Posture::Hard, false, false}, {6, Posture::Hard, false, false},
    };
    // A governance die hits when it is no higher than the target: 3 misses against 2 and hits
    // against 3. For the posture, 1 to 4 is Soft and 5 or 6 is Hard.
    for (const auto& test : cases) {
        EXPECT_EQ(State::GetPostureOfDie(test.die), test.posture) << test.die;
        EXPECT_EQ(PlotOf(2, 1, 2).IsGovernanceRollHit(test.die), test.bHitsTwo) << test.die;
        EXPECT_EQ(PlotOf(2, 1, 3).IsGovernanceRollHit(test.die), test.bHitsThree) << test.die;
        EXPECT_TRUE(State::IsDieOrNone(test.die));
    }
    // The mark for a die not rolled is accepted beside 1 to 6, but other numbers outside that
    // range are not.
    EXPECT_TRUE(State::IsDieOrNone(State::k_noDie));
    EXPECT_FALSE(State::IsDieOrNone(-1));
    EXPECT_FALSE(State::IsDieOrNone(7));
}

TEST(PlayerPlotResolveState, ReadsItsPlotAndItsCountry) {
    // A plot rolls a die for each point of its value against a governance, and a WMD plot no more than three.
    const struct {
        std::int32_t value;
        std::int32_t governanceDice;
        bool bWmd;
    } plots[] = {{-1, 0, false}, {0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 3, true}};
    // The count is held between 0 and 3: a value of -1 gives no dice, and 4, the WMD plot, gives
    // three.
    for (const auto& test : plots) {
        EXPECT_EQ(PlotOf(test.value).GetGovernanceDieCount(), test.governanceDice) << test.value;
        EXPECT_EQ(PlotOf(test.value).IsWmdPlot(), test.bWmd) << test.value;
    }

    // Numbers outside 1 to 3 read as None, so a caller does not get an enumerator that isn't
    // there.
    const std::pair<std::int32_t, PlotCountryType> countries[] = {
        {-1, PlotCountryType::None},     {0, PlotCountryType::None},         {1, PlotCountryType::Muslim},
        {2, PlotCountryType::NonMuslim}, {3, PlotCountryType::UnitedStates}, {4, PlotCountryType::None},
    };
    for (const auto& [type, read] : countries)
        EXPECT_EQ(PlotOf(1, type).GetCountryType(), read) << type;
}

} // namespace
} // namespace kestrovan
