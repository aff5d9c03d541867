/*
 * Plays prestige rolls and covert actions with forced dice on a rules table, hands the events that
 * the table queued to the controller, and compares the popup with the table's new state. Every
 * case builds a fresh table, while the game and its popups are shared by the cases of a test. The
 * dice have to be forced before the action and the events taken after it.
 */
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "decisions/popups/ActionPopup_CovertAction.h"
#include "decisions/popups/ActionPopup_Prestige.h"
#include "engine/backend/Backend.h"
#include "engine/ui/widgets/RichLabel.h"
#include "standin/game/rules/MapRules.h"
#include "tests/decisions/DecisionSceneFixture.h"
#include "tests/decisions/StandInRules.h"

// The stand-in's own rules play each case, and the popup reads what they send: the records mean what the popup shows
// only if both read them alike.

namespace kestrovan::test {
namespace {

using testing::IsEmpty;

// Has to be the id of the country that the rules script names Iraq, as the action, the status and
// the token count all go by it.
constexpr std::int32_t k_iraq = 302;

// An empty handle counts as not shown. The parents have to be active too, so an arrow that is
// switched on under a hidden root is not shown.
bool Shown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}

// The placeholder equals no number, so a missing label fails the comparison with a readable
// message.
std::string TextOf(const engine::Handle<engine::RichLabel>& label) {
    return label ? label->GetText() : "<missing>";
}

/// The popups of the in-game scene, filled by the controller from what the rules send.
class StandInRecordsPopup : public DecisionSceneFixture {
protected:
    StandInRecordsPopup() : DecisionSceneFixture(standin::TestMode::Scripted, engine::Vector2{1280, 720}) {
        m_engine.GetServices().Get<engine::Backend>().SetPresenting(false);
        OpenLoadedGame();
    }

    // The rules pack these bytes themselves, so the test writes nothing of what the popup reads.
    void Deliver(std::vector<std::byte> events) {
        OnUpdate(std::move(events));
        m_engine.Step(3);
    }
};

// The first die gives the direction and the smaller of the other two the amount: from 6, the dice
// 3, 4, 2 lower by 2 to 4. A 5 raises, but lowers under the penalty, while a 6 raises even then.
TEST_F(StandInRecordsPopup, ThePrestigePopupShowsTheChangeThatTheRollMakes) {
    const struct {
        const char* name;
        int prestige;
        bool bPenalty;
        std::vector<std::uint8_t> dice; ///< Direction, then the two amounts.
        bool bDown;
        // The amount is what the dice give, not the difference between old and new prestige. From
        // 11, the dice 6, 3, 4 show a rise of 3, yet the track ends at 12.
        int amount, after;
    } cases[] = {
        {"a low direction die lowers by the lower die", 6, false, {3, 4, 2}, true, 2, 4},
        {"so does a 4", 6, false, {4, 5, 3}, true, 3, 3},
        {"a 5 raises", 6, false, {5, 1, 6}, false, 1, 7},
        {"a 5 lowers with the penalty", 6, true, {5, 2, 2}, true, 2, 4},
        {"a 6 raises with the penalty", 6, true, {6, 4, 3}, false, 3, 9},
        {"the top of the track stops a rise", 11, false, {6, 3, 4}, false, 3, 12},
    };
    auto& popup = GetPopup<ActionPopup_Prestige>(EPopups::PRESTIGE_ROLL);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The world leans away from a soft US with three hard partners.
        ::test::StandInRules rules(
            std::string("{ name = \"United States\", posture = \"") + (test.bPenalty ? "soft" : "hard") +
            R"(" }, { name = "France", posture = "hard" }, { name = "Germany", posture = "hard" },
                              { name = "Spain", posture = "hard" })");
        rules.table.SetPrestige(test.prestige);
        // Drops whatever the setup has queued, so that the events delivered below are those of the
        // roll.
        rules.TakeEvents();
        rules.ForceDice(test.dice);
        standin::RollPrestige(rules.table);
        // The rules are checked before the popup, so a wrong result of theirs is not mistaken for
        // a wrong display.
        EXPECT_EQ(rules.table.GetPosition().prestige, test.after) << "the rules' prestige";
        Deliver(rules.TakeEvents());
        ASSERT_EQ(GetHost().GetActivePopup(), EPopups::PRESTIGE_ROLL);
        EXPECT_EQ(Shown(popup.m_ChangeArrowDown), test.bDown);
        EXPECT_EQ(Shown(popup.m_ChangeArrowUp), !test.bDown);
        EXPECT_EQ(Shown(popup.m_GwotDisplay), test.bPenalty);
        EXPECT_EQ(TextOf(popup.m_ChangeAmountText), std::to_string(test.amount));
        EXPECT_EQ(TextOf(popup.m_OldPrestigeText), std::to_string(test.prestige));
        EXPECT_EQ(TextOf(popup.m_NewPrestigeText), std::to_string(test.after));
        GetHost().SetPopup(EPopups::NONE);
    }
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

TEST_F(StandInRecordsPopup, TheCovertActionPopupShowsTheAlignmentThatTheActionSets) {
    // The dice 3 and 4 lie on either side of the border between failure and success.
    const struct {
        std::uint8_t die;
        bool bSuccess;
        Alignment alignment;
    } cases[] = {{4, true, Alignment::Neutral}, {6, true, Alignment::Neutral}, {3, false, Alignment::Adversary}};
    auto& popup = GetPopup<ActionPopup_CovertAction>(EPopups::COVERT_ACTION);
    KestrovanTokenManager& tokens = *m_game->GetTokenManager();
    for (const auto& [die, bSuccess, alignment] : cases) {
        SCOPED_TRACE(static_cast<int>(die));
        ::test::StandInRules rules(R"({ name = "Iraq", governance = "poor", alignment = "ally" })");
        rules.ForceDice({die});
        rules.Run(standin::CovertAction{standin::CountryId{k_iraq}});
        // Refers into the table of this pass, so it must not be used after `rules` is gone.
        const standin::CountryStatus& iraq = rules.table.GetBoard().GetStatus(standin::CountryId{k_iraq});
        EXPECT_EQ(iraq.alignment, alignment) << "the rules' alignment";
        EXPECT_EQ(rules.table.GetBoard().CountTokens(standin::TokenType::Cell, standin::CountryId{k_iraq}), 0);
        Deliver(rules.TakeEvents());
        ASSERT_EQ(GetHost().GetActivePopup(), EPopups::COVERT_ACTION);
        EXPECT_EQ(Shown(popup.m_SuccessRoot), bSuccess);
        EXPECT_EQ(Shown(popup.m_FailureRoot), !bSuccess);
        engine::SceneObject* shown = popup.GetResultToken();
        ASSERT_TRUE(shown && shown->GetComponent<KestrovanToken>());
        // A second token is made from the rules' alignment just for comparison. It is a different
        // object from the one shown, so their types are compared, and it goes back to the manager
        // afterwards.
        engine::SceneObject* expected = tokens.CreateTokenAlignment(static_cast<std::int32_t>(iraq.alignment));
        ASSERT_TRUE(expected);
        EXPECT_EQ(shown->GetComponent<KestrovanToken>()->GetTokenType(),
                  expected->GetComponent<KestrovanToken>()->GetTokenType());
        tokens.DestroyToken(expected);
        GetHost().SetPopup(EPopups::NONE);
    }
}

} // namespace
} // namespace kestrovan::test
