#include "engine/ui/widgets/RichLabel.h"
#include "tests/board/BoardFixture.h"

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using H = SelectionHint;

class DecisionButtons : public BoardFixture {
protected:
    using Button = engine::Handle<engine::SceneObject> KestrovanGame::*;

    /// Offers the options at the next update and steps until the board has refreshed.
    void Offer(std::initializer_list<std::pair<SelectionHint, std::uint16_t>> options, std::string prompt = {}) {
        OnUpdate({}, test::MakeOptions(options, std::move(prompt)));
        m_engine.Step(2);
    }

    /// The decision buttons that are shown, in the order of the table.
    std::vector<std::string> GetShown() {
        std::vector<std::string> shown;
        for (const auto& [button, name] : k_buttons) {
            if ((m_game->*button) && (m_game->*button)->IsActiveSelf())
                shown.emplace_back(name);
        }
        return shown;
    }

    static constexpr std::pair<Button, const char*> k_buttons[] = {
        {&KestrovanGame::m_ButtonUseReserves, "UseReserves"},
        {&KestrovanGame::m_ButtonReassessment, "Reassessment"},
        {&KestrovanGame::m_ButtonDeployToTroopTrack, "Deploy"},
        {&KestrovanGame::m_GlowDeployToTroopTrack, "DeployGlow"},
        {&KestrovanGame::m_ButtonDeployComplete, "DeployComplete"},
        {&KestrovanGame::m_ButtonPostureSoft, "Soft"},
        {&KestrovanGame::m_ButtonPostureHard, "Hard"},
        {&KestrovanGame::m_ButtonHoldLastCard, "Hold"},
        {&KestrovanGame::m_ButtonDiscardLastCard, "DiscardLast"},
        {&KestrovanGame::m_Button_NoAction, "NoAction"},
        {&KestrovanGame::m_Button_EndTurn, "EndTurn"},
    };
};

TEST_F(DecisionButtons, EachButtonAppearsForItsHintAndItsPressSelectsThatOption) {
    OpenLoadedGame();
    // The glow of the deploy button has no object of its own in this scene.
    engine::SceneObject& glow = m_game->GetObject().CreateChild("Deploy Glow");
    m_game->m_GlowDeployToTroopTrack = glow;
    m_usPanel->GetObject().SetActive(false);
    const struct {
        SelectionHint hint;
        std::vector<std::string> shown;
        Button pressed;
    } cases[] = {
        {H::UseReserves, {"UseReserves"}, &KestrovanGame::m_ButtonUseReserves},
        {H::Reassessment, {"Reassessment"}, &KestrovanGame::m_ButtonReassessment},
        {H::DeployToTroopTrack, {"Deploy", "DeployGlow"}, &KestrovanGame::m_ButtonDeployToTroopTrack},
        {H::DeployComplete, {"DeployComplete"}, &KestrovanGame::m_ButtonDeployComplete},
        {H::SoftPosture, {"Soft"}, &KestrovanGame::m_ButtonPostureSoft},
        {H::HardPosture, {"Hard"}, &KestrovanGame::m_ButtonPostureHard},
        {H::HoldLastCard, {"Hold"}, &KestrovanGame::m_ButtonHoldLastCard},
        {H::DiscardLastCard, {"DiscardLast"}, &KestrovanGame::m_ButtonDiscardLastCard},
        {H::NoAction, {"NoAction"}, &KestrovanGame::m_Button_NoAction},
        {H::EndTurn, {"EndTurn"}, &KestrovanGame::m_Button_EndTurn},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{:#x}", static_cast<int>(each.hint)));
        // The button's option is second, so that a press that took the first option would show.
        Offer({{H::RecruitCountry, 7}, {each.hint, 0}});
        EXPECT_EQ(GetShown(), each.shown);
        m_standIn.TakeCalls();
        m_engine.Click(*(m_game->*each.pressed));
        m_engine.Step();
        EXPECT_THAT(m_standIn.TakeCalls(), testing::Contains("SelectGameOption(1)"));
        EXPECT_FALSE((m_game->*each.pressed)->IsActiveSelf());
    }
}

TEST_F(DecisionButtons, OverlaysPopupsAndThePanelHoldBackTheirButtonsAndNoHighlightHidesThemAll) {
    OpenLoadedGame();
    const std::initializer_list<std::pair<SelectionHint, std::uint16_t>> all = {
        {H::UseReserves, 0}, {H::Reassessment, 0}, {H::DeployToTroopTrack, 0}, {H::DeployComplete, 0},
        {H::SoftPosture, 0}, {H::HardPosture, 0},  {H::HoldLastCard, 0},       {H::DiscardLastCard, 0},
        {H::NoAction, 0},    {H::EndTurn, 0}};
    m_usPanel->GetObject().SetActive(false);
    const std::vector<std::string> everything = {"UseReserves", "Reassessment", "Deploy", "DeployComplete",
                                                 "Soft",        "Hard",         "Hold",   "DiscardLast",
                                                 "NoAction",    "EndTurn"};
    Offer(all);
    EXPECT_EQ(GetShown(), everything);

    m_jihadistOverlay->bActive = true;
    Offer(all);
    EXPECT_EQ(GetShown(), (std::vector<std::string>{"Reassessment", "Deploy", "DeployComplete", "Soft", "Hard", "Hold",
                                                    "DiscardLast", "EndTurn"}));
    m_jihadistOverlay->bActive = false;
    m_usOverlay->bActive = true;
    Offer(all);
    EXPECT_EQ(GetShown(),
              (std::vector<std::string>{"Reassessment", "Deploy", "Soft", "Hard", "Hold", "DiscardLast", "EndTurn"}));
    m_usOverlay->bActive = false;
    m_usPanel->ShowPanel();
    Offer(all);
    EXPECT_EQ(GetShown(), (std::vector<std::string>{"UseReserves", "Reassessment", "Deploy", "DeployComplete", "Hold",
                                                    "DiscardLast", "NoAction", "EndTurn"}));
    m_usPanel->GetObject().SetActive(false);
    Offer(all);
    m_game->UpdateGameOptionsSelectionState(false);
    EXPECT_THAT(GetShown(), IsEmpty());
}

TEST_F(DecisionButtons, AButtonWhoseOptionWentAwaySelectsNothingAndEndTurnThenCommitsNothing) {
    OpenLoadedGame();
    Offer({{H::EndTurn, 0}, {H::NoAction, 0}});
    OnUpdate({}, test::MakeOptions({{H::RecruitCountry, 7}}));
    m_engine.Step();
    m_standIn.TakeCalls();
    m_game->OnButtonPressedEndTurn();
    m_game->OnButtonPressedNoAction();
    const auto calls = m_standIn.TakeCalls();
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::StartsWith("SelectGameOption"))));
    EXPECT_THAT(calls, testing::Not(testing::Contains("CommitTemporaryMoveBuffer()")));
    EXPECT_FALSE(m_game->m_Button_EndTurn->IsActiveSelf());
}

TEST_F(DecisionButtons, EndTurnSelectsAndThenCommits) {
    OpenLoadedGame();
    Offer({{H::EndTurn, 0}}, "${Key_EndTurn}");
    EXPECT_TRUE(m_game->m_OptionPrompt->IsActiveSelf());
    m_standIn.TakeCalls();
    m_engine.Click(*m_game->m_Button_EndTurn);
    m_engine.Step();
    const auto calls = m_standIn.TakeCalls();
    const auto select = std::ranges::find(calls, "SelectGameOption(0)");
    const auto commit = std::ranges::find(calls, "CommitTemporaryMoveBuffer()");
    ASSERT_NE(select, calls.end());
    EXPECT_LT(select, commit);
    EXPECT_FALSE(m_game->m_OptionPrompt->IsActiveSelf());
    EXPECT_EQ(m_game->m_OptionPromptText->GetText(), "");
}

TEST_F(DecisionButtons, AListThatTheLibrarySendsFromInsideTheSelectionIsKept) {
    OpenLoadedGame();
    Offer({{H::NoAction, 0}});
    m_standIn.OnSelection({.events = {}, .options = test::MakeOptions({{H::EndTurn, 0}})});
    m_engine.Click(*m_game->m_Button_NoAction);
    m_engine.Step(2);
    EXPECT_TRUE(m_game->m_Button_EndTurn->IsActiveSelf());
    EXPECT_TRUE(m_engine.GetServices().Get<GameOptions>().IsSelectableHint(H::EndTurn));
}

} // namespace
} // namespace kestrovan
