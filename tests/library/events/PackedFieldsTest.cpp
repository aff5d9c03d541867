/*
 * Pins down the bit layouts of integers that carry several small fields at once. Tables pair raw
 * numbers with the fields they must read as, and several tests pack the fields again to check that
 * both directions agree. The raw numbers include ones that name nothing, which must read as an
 * empty result. How a roll value or a reserves value reads also depends on the operation or the
 * player passed along with it.
 */
#include "library/events/PackedFields.h"

#include <gtest/gtest.h>

namespace kestrovan {
namespace {

constexpr auto k_jihad = static_cast<std::int32_t>(SelectionHint::Jihad);
constexpr auto k_recruit = static_cast<std::int32_t>(SelectionHint::Recruit);
constexpr auto k_warOfIdeas = static_cast<std::int32_t>(SelectionHint::WarOfIdeas);

TEST(OperationsEvent, GivesTheStepOfTheLowByteAndTheBannerOfBit16) {
    struct Case {
        std::int32_t field;
        std::optional<OperationStep> step;
        bool bBanner;
    };
    // In 0x10005 the low byte 5 gives the step and bit 16 the banner. Bits between and above them
    // are ignored: 0x104 reads as step 4, and 0x20002 has bit 17 set but no banner. In -1 all bits
    // are set, so there is a banner, but the low byte 0xFF is no step.
    const Case cases[] = {
        {0, OperationStep::Finish, false},
        {1, OperationStep::Open, false},
        {0x10001, OperationStep::Open, true},
        {0x10005, OperationStep::PlotReveal, true},
        {6, std::nullopt, false},
        {0xFF, std::nullopt, false},
        {0x104, OperationStep::Result, false},
        {0x20002, OperationStep::Target, false},
        {-1, std::nullopt, true},
    };
    for (const auto& [field, step, bBanner] : cases) {
        EXPECT_EQ(OperationsEvent::GetStep(field), step) << field;
        EXPECT_EQ(OperationsEvent::HasBanner(field), bBanner) << field;
    }
    // Step 3 in the low byte plus bit 16 gives 0x10003.
    EXPECT_EQ(OperationsEvent::Make(OperationStep::Source, true), 0x10003);
}

TEST(OperationSide, NamesTheOverlayOfEveryOperationCode) {
    for (const SelectionHint code :
         {SelectionHint::Recruit, SelectionHint::Travel, SelectionHint::Jihad, SelectionHint::Plot,
          SelectionHint::PlotToken, SelectionHint::ResolvePlot, SelectionHint::ScenarioSetup})
        EXPECT_EQ(GetOperationSide(static_cast<std::int32_t>(code)), EPlayer::JIHADIST);
    for (const SelectionHint code : {SelectionHint::WarOfIdeas, SelectionHint::Deploy, SelectionHint::Disrupt,
                                     SelectionHint::Alert, SelectionHint::Reassessment, SelectionHint::TestCountry})
        EXPECT_EQ(GetOperationSide(static_cast<std::int32_t>(code)), EPlayer::US);
    // Codes that name no operation, zero and a negative one among them, belong to neither side.
    for (const std::int32_t code : {0xA030, 0xA041, 0, -1})
        EXPECT_EQ(GetOperationSide(code), EPlayer::NONE);
}

TEST(RollValue, IsReadAsTheTargetRowsShowIt) {
    struct Case {
        std::int32_t value;
        std::int32_t operation;
        // Members a row does not name keep their defaults, so equality also proves that nothing
        // else is shown.
        RollValue shown;
    };
    // Bit 0x80 marks a recruit number in the low four bits, and it wins over the other marks: -1
    // has them all set and reads as 15. For 0x231 the mark is 0x200, the middle digit 3 is Poor
    // and the last digit 1 is Ally. In 0x271 the 7 is no governance, so the alignment shows alone.
    // In a Jihad 0x40 is taken off first, and 0x43 leaves 3, Poor.
    const Case cases[] = {
        {0, k_recruit, {.displayToken = DisplayToken::k_untested}},
        {1, k_recruit, {.governance = Governance::Good}},
        {4, k_warOfIdeas, {.governance = Governance::IslamistRule}},
        {5, k_recruit, {.displayToken = 6}},
        {6, k_recruit, {.displayToken = 37}},
        {7, k_warOfIdeas, {.displayToken = 38}},
        {8, k_recruit, {}},
        {0x102, k_recruit, {.posture = Posture::Hard}},
        {0x101, k_warOfIdeas, {.posture = Posture::Soft}},
        {0x231, k_warOfIdeas, {.governance = Governance::Poor, .alignment = Alignment::Ally}},
        // Only the US overlay shows a governance and an alignment together.
        {0x231, k_recruit, {}},
        {0x83, k_recruit, {.recruitNumber = 3}},
        {0x80, k_recruit, {.recruitNumber = 0}},
        {0x43, k_jihad, {.governance = Governance::Poor, .bMajorJihad = true}},
        {0x40, k_jihad, {.displayToken = DisplayToken::k_untested, .bMajorJihad = true}},
        {0x03, k_jihad, {.governance = Governance::Poor}},
        // Outside a Jihad the major flag is part of the value, which then shows nothing.
        {0x43, k_recruit, {}},
        {0x271, k_warOfIdeas, {.alignment = Alignment::Ally}},
        {0x17F, k_recruit, {}},
        {-1, k_warOfIdeas, {.recruitNumber = 15}},
    };
    for (const auto& [value, operation, shown] : cases)
        EXPECT_EQ(RollValue::Read(value, operation), shown) << std::hex << value << " of " << operation;
}

TEST(RollValue, IsWrittenAsItIsRead) {
    // A governance is stored as its bare number, a posture with 0x100 added, and a recruit number
    // with 0x80. With 0x200 the governance takes the second digit and the alignment the last: 1
    // and 3 give 0x213.
    EXPECT_EQ(RollValue::FromGovernance(Governance::Fair), 2);
    EXPECT_EQ(RollValue::FromPosture(Posture::Soft), 0x101);
    EXPECT_EQ(RollValue::FromGovernanceAndAlignment(Governance::Good, Alignment::Adversary), 0x213);
    EXPECT_EQ(RollValue::WithRecruitLabel(2), 0x82);
    // Going through the whole list by index catches a token whose written value is read back as
    // another one.
    for (std::size_t index = 0; index < DisplayToken::k_special.size(); ++index)
        EXPECT_EQ(RollValue::Read(RollValue::FromSpecial(index), k_recruit).displayToken,
                  DisplayToken::k_special[index]);
}

TEST(ReservesValue, ShowsFourBitsOfTheOpsToTheUSAndEightToTheJihadist) {
    const ReservesValue value{.before = 1, .after = 3, .ops = 0x12};
    // The value before is the lowest digit, the value after the next one, and the ops fill the
    // bits above: 1, 3 and 0x12 give 0x1231.
    EXPECT_EQ(value.Pack(), 0x1231);
    EXPECT_EQ(ReservesValue::Read(0x1231, EPlayer::JIHADIST), value);
    // The US reading keeps the low four bits of the ops, so 0x12 becomes 2. Packing that result
    // would not give the first number back.
    EXPECT_EQ(ReservesValue::Read(0x1231, EPlayer::US), (ReservesValue{1, 3, 2}));
    EXPECT_EQ(ReservesValue::Read(0x30, EPlayer::US), (ReservesValue{0, 3, 0}));
}

TEST(PlotFaces, PacksTwoBitsAFaceAndABitOfBacklashEach) {
    PlotFaces plots;
    plots.Add(1, false);
    plots.Add(4, true);
    plots.Add(2, false);
    EXPECT_EQ(plots.count, 3);
    // A face is stored less one, in two bits, with the first plot lowest: 1, 4 and 2 become 00, 11
    // and 01. The backlash has one bit per plot in the same order, so the second plot sets 0b010.
    EXPECT_EQ(plots.faces, 0b01'11'00);
    EXPECT_EQ(plots.backlash, 0b010);
    for (const auto& [index, face, bBacklash] : {std::tuple{0, 1, false}, {1, 4, true}, {2, 2, false}}) {
        EXPECT_EQ(plots.GetFace(index), face);
        EXPECT_EQ(plots.HasBacklash(index), bBacklash);
    }
    // Fills all places with the highest face, so that a field too narrow for the last plot would
    // show.
    PlotFaces full;
    for (std::size_t plot = 0; plot < PlotFaces::k_maxPlots; ++plot)
        full.Add(4, true);
    EXPECT_EQ(full.GetFace(PlotFaces::k_maxPlots - 1), 4);
}

TEST(CountryTestData, HoldsTheKindTheDieAndTheNewValueInFourBitsEach) {
    // The members stand in the reverse order of the hex digits. In 0x361 the last digit is the
    // kind, the middle one the die, 6, and the first the new value, 3.
    const std::pair<std::int32_t, CountryTestData> cases[] = {
        {0x361, {CountryTestData::k_governanceTest, 6, 3}},
        {0x252, {CountryTestData::k_postureTest, 5, 2}},
        {0x110, {0, 1, 1}},
    };
    for (const auto& [data, test] : cases) {
        EXPECT_EQ(CountryTestData::Read(data), test);
        EXPECT_EQ(test.Pack(), data);
    }
    EXPECT_TRUE(CountryTestData::Read(0x361).IsGovernanceTest());
    EXPECT_FALSE(CountryTestData::Read(0x110).IsGovernanceTest());
}

TEST(PrestigeRollData, HoldsThePrestigeBeforeAndAfterAndThreeDice) {
    const PrestigeRollData roll{.before = 7, .after = 9, .directionDie = 5, .amountDice = {2, 6}};
    // The prestige after stands above the prestige before, so 7 and 9 give 0x97. The direction die
    // is the lowest digit of the dice, followed by the two amount dice: 5, 2 and 6 give 0x625.
    EXPECT_EQ(roll.PackPrestige(), 0x97);
    EXPECT_EQ(roll.PackDice(), 0x625);
    EXPECT_EQ(PrestigeRollData::Read(0x97, 0x625), roll);
}

} // namespace
} // namespace kestrovan
