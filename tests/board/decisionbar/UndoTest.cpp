#include "board/hud/KestrovanUpperHUD.h"
#include "board/tracks/KestrovanTrack.h"
#include "engine/ui/widgets/RichLabel.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

namespace kestrovan {
namespace {

/// What a player sees of the board's state: where the cell stands, the prestige track and text, and the Patriot Act.
struct BoardView {
    std::string cell;
    std::int32_t prestige;
    std::string prestigeText;
    bool bPatriotAct;

    // Compares all four members, so one expectation covers the whole view.
    bool operator==(const BoardView&) const = default;
};

class Undo : public BoardPiecesFixture {
protected:
    Undo() {
        // The cell needs both its instance data and a place in the list of available cells to
        // start out on that track.
        SetToken(401, TokenType::Cell, 0, k_opponentInstance);
        SetTokenList(TokenList::AvailableCells, {{.token_instance_id = 401, .token_type = TokenType::Cell}});
        GameData::WorldData world{};
        world.track_prestige = 5;
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, world, InstanceType::World);
        Start();
    }

    BoardView See() const {
        return {PlaceOfToken(401), m_game->GetRefs().m_Tracks.m_TrackPrestige->GetTrackPosition(1),
                m_game->GetUpperHUD()->m_TextPrestigeValue->GetText(),
                m_game->GetRefs().m_PatriotActOn->IsActiveSelf()};
    }
};

TEST_F(Undo, TheUndoButtonRevertsRebuildsAndAsksAgainAndTheBoardIsThatOfTheLastCommit) {
    const BoardView committed = See();
    EXPECT_EQ(committed, (BoardView{"Track AvailableCells/Section 0", 5, "5", false}));

    // The move of the library's temporary buffer: the library's lists still answer the committed state.
    OnUpdate(test::FrameEvents(GameEvent::AssignToken{k_iraq, 401, 0, 0}, GameEvent::TrackPrestige{8},
                               GameEvent::PatriotAct{1}),
             test::MakeOptions({{SelectionHint::NoAction, 0}}), true);
    m_engine.Step(3);
    // All three events show before the undo, so the later match with the committed view cannot
    // come from a move that never happened.
    EXPECT_EQ(See(), (BoardView{"Country Iraq/Cells", 8, "8", true}));
    ASSERT_TRUE(m_game->GetRefs().m_DecisionBar.m_Button_Undo->IsActiveSelf());

    m_standIn.TakeCalls();
    m_engine.Click(*m_game->GetRefs().m_DecisionBar.m_Button_Undo);
    m_engine.Step();
    const std::vector<std::string> calls = m_standIn.TakeCalls();
    const auto revert = std::ranges::find(calls, "RevertTemporaryMoveBuffer()");
    const auto list = std::ranges::find(calls, "GetInstanceList(6, 0, buffer, 16)");
    const auto resend = std::ranges::find(calls, "ResendGameOptionsList()");
    ASSERT_NE(list, calls.end());
    ASSERT_NE(resend, calls.end());
    // The revert comes first, so that the lists read next are the committed ones, and the options
    // are asked for last, for the rebuilt board. A missing revert fails here too: it would be
    // calls.end(), which is not before list.
    EXPECT_LT(revert, list);
    EXPECT_LT(list, resend);
    EXPECT_EQ(See(), committed);
    EXPECT_FALSE(m_game->GetRefs().m_DecisionBar.m_Button_Undo->IsActiveSelf());
}

} // namespace
} // namespace kestrovan
