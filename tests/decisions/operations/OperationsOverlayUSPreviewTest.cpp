/*
 * Checks the computed content of a War of Ideas preview without opening a game or an overlay.
 * Small builders fill a PlayerWarOfIdeasState, Preview::Make turns it together with a failure
 * state and special flags into modifier rows, a total and result rows, and the tests compare these
 * with tables of expected values. The dice ranges follow from the total, so a change to one
 * adjustment moves the rows, the total and the ranges together.
 */
#include "decisions/operations/OperationsOverlayUSPreview.h"

#include "library/events/PackedFields.h"

#include <gmock/gmock.h>

#include <vector>

namespace kestrovan {
namespace {

using testing::ElementsAreArray;
using Preview = OperationsOverlayUSPreview;
using Kind = Preview::TokenKind;

// A poor, neutral country facing a hard US posture, with only the two adjustments left to the
// caller. The rest is zero from the value initialisation, so no aid or adjacent country counts
// unless a case adds it.
GameData::PlayerWarOfIdeasState Muslim(std::int32_t gwot, std::int32_t prestige) {
    GameData::PlayerWarOfIdeasState state{};
    state.woiUsPosture = Posture::Hard;
    state.woiCountryReligion = Religion::Muslim1;
    state.woiCountryGovernanceBefore = Governance::Poor;
    state.woiCountryAlignmentBefore = Alignment::Neutral;
    state.woiGwotAdjust = gwot;
    state.woiPrestigeAdjust = prestige;
    return state;
}

// The country's posture comes first and the US posture second. Both have the same type, so swapped
// arguments would compile and move the bonus to the other row.
GameData::PlayerWarOfIdeasState NonMuslim(Posture posture, Posture usPosture) {
    GameData::PlayerWarOfIdeasState state{};
    state.woiUsPosture = usPosture;
    state.woiCountryReligion = Religion::NonMuslim;
    state.woiCountryPosture = posture;
    return state;
}

// The cases are filled by position, so the order of these fields matters. The two integers after
// the state are the failure state and the special flags, in the order in which Make takes them.
struct Case {
    const char* name;
    GameData::PlayerWarOfIdeasState state;
    std::int32_t failureState = 0;
    std::int32_t specialFlags = 0;
    std::vector<Preview::Modifier> modifiers;
    std::int32_t total = 0;
    std::vector<Preview::Result> results;
};

// Changes its own copy of the state and returns it, so a case can vary a base state within one
// expression and the other cases keep theirs.
template <class Change>
GameData::PlayerWarOfIdeasState With(GameData::PlayerWarOfIdeasState state, Change change) {
    change(state);
    return state;
}

// The modifier rows, their total and which dice do what, over the religion, the failure states, every adjustment and
// the adjacent country.
TEST(OperationsOverlayUSPreview, ShowsTheModifiersAndTheDiceOfEachResult) {
    const Preview::Modifier gwotMinus1{"${OPS_US_WoI_GWOT}", -1};
    const Preview::Modifier prestigePlus1{"${OPS_US_WoI_Prestige}", 1};
    // A result lists its kind, a value, the lowest and highest die that give it, and whether it
    // has the bonus.
    const Preview::Result alignmentFrom5{Kind::Alignment, 1, 5, 6, false};
    // In the Muslim cases success starts at 5 minus the total and aid falls on 4 minus the total.
    // With a total of 3 that is success from 2 and aid on 1. The aid row goes when its die leaves
    // 1 to 6, as with totals of 4 and -3, whereas the success row stays even when its range is
    // empty: a total of -3 gives 8 to 6.
    const Case cases[] = {
        {"worked example: total 0",
         Muslim(-1, 1),
         0,
         0,
         {gwotMinus1, prestigePlus1},
         0,
         {{Kind::Aid, 5, 4, 4, false}, alignmentFrom5}},
        {"total 3: aid at 1, success from 2",
         Muslim(1, 2),
         0,
         0,
         {{"${OPS_US_WoI_GWOT}", 1}, {"${OPS_US_WoI_Prestige}", 2}},
         3,
         {{Kind::Aid, 5, 1, 1, false}, {Kind::Alignment, 1, 2, 6, false}}},
        {"total 4: no aid row, success from the lowest",
         Muslim(2, 2),
         0,
         0,
         {{"${OPS_US_WoI_GWOT}", 2}, {"${OPS_US_WoI_Prestige}", 2}},
         4,
         {{Kind::Alignment, 1, 1, 6, false}}},
        {"total -2: aid at 6, success beyond the die",
         Muslim(-1, -1),
         0,
         0,
         {{"${OPS_US_WoI_GWOT}", -1}, {"${OPS_US_WoI_Prestige}", -1}},
         -2,
         {{Kind::Aid, 5, 6, 6, false}, {Kind::Alignment, 1, 7, 6, false}}},
        {"total -3: no aid row",
         Muslim(-2, -1),
         0,
         0,
         {{"${OPS_US_WoI_GWOT}", -2}, {"${OPS_US_WoI_Prestige}", -1}},
         -3,
         {{Kind::Alignment, 1, 8, 6, false}}},
        {"aid markers: their row, and never an aid roll",
         With(Muslim(0, 0), [](auto& s) { s.woiAidMarkersAdjust = 1; }),
         0,
         0,
         {{"${OPS_US_WoI_GWOT}", 0}, {"${OPS_US_WoI_Prestige}", 0}, {"${OPS_US_WoI_Aid}", 1}},
         1,
         {{Kind::Alignment, 1, 4, 6, false}}},
        {"every row, in order",
         With(Muslim(-1, 1),
              [](auto& s) {
                  // All five adjustments add up to -1 - 1 + 1 + 1 + 1 = 1, so success starts at 4.
                  // The aid marker keeps the aid row away, although 4 - 1 = 3 is on the die.
                  s.woiShiftToGoodAdjust = -1;
                  s.woiAidMarkersAdjust = 1;
                  s.woiAdjacentGoodCountryAdjust = 1;
                  // The adjacent row depends on this id. The next case leaves it at 0, and there
                  // the adjustment still counts in the total but gets no row.
                  s.woiAdjacentGoodCountryInstanceID = 305;
              }),
         0,
         0,
         {{"${OPS_US_WoI_ShiftToGood}", -1},
          gwotMinus1,
          prestigePlus1,
          {"${OPS_US_WoI_Aid}", 1},
          {"${OPS_US_WoI_Adjacent}", 1}},
         1,
         {{Kind::Alignment, 1, 4, 6, false}}},
        {"an adjacent adjustment without its country counts unseen",
         With(Muslim(0, 0), [](auto& s) { s.woiAdjacentGoodCountryAdjust = 1; }),
         0,
         0,
         {{"${OPS_US_WoI_GWOT}", 0}, {"${OPS_US_WoI_Prestige}", 0}},
         1,
         {{Kind::Aid, 5, 3, 3, false}, {Kind::Alignment, 1, 4, 6, false}}},
        {"a target step takes no GWOT adjustment",
         Muslim(-1, 1),
         0,
         1,
         {{"${OPS_US_WoI_GWOT}", 0}, prestigePlus1},
         1,
         {{Kind::Aid, 5, 3, 3, false}, {Kind::Alignment, 1, 4, 6, false}}},
        {"an ally improves its governance",
         With(Muslim(-1, 1), [](auto& s) { s.woiCountryAlignmentBefore = Alignment::Ally; }),
         0,
         0,
         {gwotMinus1, prestigePlus1},
         0,
         {{Kind::Aid, 5, 4, 4, false}, {Kind::Governance, 2, 5, 6, false}}},
        {"non-Muslim: the two postures, the US one with the bonus",
         NonMuslim(Posture::Soft, Posture::Hard),
         0,
         0,
         {},
         0,
         {{Kind::Posture, 1, 1, 4, false}, {Kind::Posture, 2, 5, 6, true}}},
        {"non-Muslim refused for other reasons still shows them",
         NonMuslim(Posture::Soft, Posture::Soft),
         7,
         0,
         {},
         0,
         {{Kind::Posture, 1, 1, 4, true}, {Kind::Posture, 2, 5, 6, false}}},
        {"the United States: no posture rows", NonMuslim(Posture::Hard, Posture::Hard), 5, 0, {}, 0, {}},
        {"a fixed posture: no posture rows", NonMuslim(Posture::Hard, Posture::Hard), 6, 0, {}, 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Preview preview = Preview::Make(test.state, test.failureState, test.specialFlags);
        // Both comparisons cover order and length, so a surplus, missing or misplaced row fails as
        // a wrong value does.
        EXPECT_THAT(preview.GetModifiers(), ElementsAreArray(test.modifiers));
        EXPECT_THAT(preview.GetResults(), ElementsAreArray(test.results));
        EXPECT_EQ(preview.total, test.total);
        // A non-Muslim country has no modifiers to add up; its total stays 0 and is not shown.
        EXPECT_EQ(preview.bShowTotal, preview.bMuslim);
    }
}

TEST(OperationsOverlayUSPreview, TheTargetRowShowsTheGovernanceOrThePosture) {
    GameData::PlayerWarOfIdeasState untested = Muslim(0, 0);
    // Without a governance the country counts as untested: the flag is set and the roll value is
    // 0. The same state with Poor clears the flag and carries the governance in the roll value.
    untested.woiCountryGovernanceBefore = Governance::None;
    const Preview muslim = Preview::Make(untested, 0, 0);
    EXPECT_TRUE(muslim.bUntestedGovernance);
    EXPECT_EQ(muslim.targetRollValue, 0);
    EXPECT_FALSE(Preview::Make(Muslim(0, 0), 0, 0).bUntestedGovernance);
    EXPECT_EQ(Preview::Make(Muslim(0, 0), 0, 0).targetRollValue, RollValue::FromGovernance(Governance::Poor));

    const Preview other = Preview::Make(NonMuslim(Posture::Soft, Posture::Hard), 0, 0);
    // The posture is packed into the roll value, so it is read back through RollValue::Read and
    // not compared as a plain number.
    EXPECT_EQ(RollValue::Read(other.targetRollValue, 0xA050).posture, Posture::Soft);
    EXPECT_FALSE(other.bUntestedGovernance);
}

TEST(OperationsOverlayUSPreview, WritesModifiersWithTheirSign) {
    EXPECT_EQ(Preview::DiceModifierPrefix(2), "+2");
    // Zero is written without a sign; only a positive value gets a plus.
    EXPECT_EQ(Preview::DiceModifierPrefix(0), "0");
    EXPECT_EQ(Preview::DiceModifierPrefix(-3), "-3");
}

} // namespace
} // namespace kestrovan
