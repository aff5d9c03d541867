/*
 * Drives the tutorial side of a started KestrovanGame through a FakeTutorial, which the game owns
 * and which writes its calls to the fixture's trace. Tests hand over a runner, then advance it,
 * deliver library events or change its current step, and read the outcome from the trace, the
 * options, the magnify manager or the runner's own list. A completed runner counts as none, and
 * one that ends inside its own handler is destroyed only after that handler has returned. The last
 * test leaves tutorials aside and checks that an open popup holds back the library's updates.
 */
#include "board/animation/KestrovanAnimationManager.h"
#include "board/cards/KestrovanMagnifyManager.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using H = SelectionHint;
using Step = TutorialRunner::CurrentStep;
using Type = TutorialRunner::StepType;

/// A tutorial on the real controller of a started game, its runner a fake that the controller owns.
class KestrovanGameTutorial : public BoardPiecesFixture {
protected:
    static constexpr std::int16_t k_card = 101;

    void StartWithCardInHand() {
        SetCard(k_card);
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector<std::int32_t>{k_card}, IdList::Hand);
        Start();
    }

    // The reference is taken before the pointer is moved into the game, and it holds only as long
    // as the game keeps the runner. The trace is emptied last, so a test sees only what happens
    // after the start.
    FakeTutorial& StartTutorial() {
        auto runner = std::make_unique<FakeTutorial>(m_trace);
        FakeTutorial& tutorial = *runner;
        runner->destroyed = &m_bTutorialDestroyed;
        m_game->StartTutorial(std::move(runner));
        TakeTrace();
        return tutorial;
    }

    // Offers the options to the first offline player in the order given, each as a hint with its
    // selection id. Three frames pass for them to reach GameOptions, and the library calls made
    // meanwhile are thrown away so that they don't count in a test's own checks.
    void Offer(const std::vector<std::pair<H, std::uint16_t>>& options) {
        standin::OptionList list{kestrovan::k_firstOfflinePlayerID, {}};
        for (const auto& [hint, id] : options)
            list.options.push_back({.selectionID = id, .selectionHint = hint});
        m_standIn.OnUpdate({.options = list});
        m_engine.Step(3);
        m_standIn.TakeCalls();
    }

    GameOptions& GetOptions() { return m_engine.GetServices().Get<GameOptions>(); }
    std::vector<int> GetHiddenFlags() {
        std::vector<int> flags;
        for (const GameOption& option : GetOptions().GetOptions())
            flags.push_back(option.isHidden);
        return flags;
    }

    // Kept in the fixture and reached through the runner's destroyed pointer, so it can still be
    // read once the runner is gone. Nothing here sets it back to false.
    bool m_bTutorialDestroyed = false;
};

TEST_F(KestrovanGameTutorial, AnAdvanceOrABackUpSetsTheStepUpAndWithoutARunnerNothingHappens) {
    Start();
    m_game->AdvanceTutorial();
    m_game->BackupTutorial();
    m_game->SetupTutorialStep();
    EXPECT_EQ(m_game->GetTutorial(), nullptr);
    EXPECT_THAT(TakeTrace(), IsEmpty());

    FakeTutorial& tutorial = StartTutorial();
    EXPECT_EQ(m_game->GetTutorial(), &tutorial);
    m_game->AdvanceTutorial();
    m_game->BackupTutorial();
    // Each move must be followed by exactly one set-up, in this order: a step set up before the
    // move would be the old one.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Tutorial.Advance", "Tutorial.SetupStep 1", "Tutorial.BackUp", "Tutorial.SetupStep 1"));
    EXPECT_FALSE(m_game->IsTutorialAutoAdvance()) << "no step goes on by itself";
}

TEST_F(KestrovanGameTutorial, ARunOutTutorialCommitsShowsEveryOptionSwitchesTheMagnifyLayerOffAndIsDropped) {
    Start();
    Offer({{H::Recruit, 8}, {H::PlayEvent, 7}});
    FakeTutorial& tutorial = StartTutorial();
    tutorial.advancesToCompletion = 1;
    // The options are hidden and the layer is switched on first, so that the checks below see a
    // change and not the starting state. Emptying the calls makes the single commit counted below
    // one that the advance itself caused.
    GetOptions().HideAllOptions();
    m_game->GetMagnifyManager()->SetUseOverrideLayer(true);
    m_standIn.TakeCalls();

    m_game->AdvanceTutorial();
    EXPECT_THAT(TakeTrace(), ElementsAre("Tutorial.Advance")) << "nothing of a run-out tutorial is set up";
    EXPECT_THAT(m_standIn.TakeCalls(), Contains("CommitTemporaryMoveBuffer()").Times(1));
    EXPECT_THAT(GetHiddenFlags(), ElementsAre(0, 0));
    EXPECT_FALSE(m_game->GetMagnifyManager()->GetUseOverrideLayer());
    EXPECT_EQ(m_game->GetTutorial(), nullptr);
    EXPECT_FALSE(m_game->IsTutorialRunning());
    EXPECT_TRUE(GetOptions().SelectOptionByHint(H::PlayEvent)) << "the game goes on as one without a tutorial";
}

TEST_F(KestrovanGameTutorial, ATutorialThatRunsOutInsideItsOwnHandlerLastsUntilTheHandlerHasReturned) {
    Start();
    FakeTutorial& tutorial = StartTutorial();
    tutorial.advancesToCompletion = 1;
    // Stays empty if the handler never runs, which the comparison with true then reports as a
    // failure too.
    std::optional<bool> bAliveAfterItsEnd;
    tutorial.beforeEachEvent = [&] {
        // After the advance the game has no tutorial, so a further event returns here and cannot
        // advance again or overwrite the result.
        if (!m_game->GetTutorial())
            return;
        m_game->AdvanceTutorial();
        bAliveAfterItsEnd = !m_bTutorialDestroyed && m_game->GetTutorial() == nullptr;
    };
    Deliver(GameEvent::EndTurn{});
    EXPECT_EQ(bAliveAfterItsEnd, true);
    // The handler went on to record its event after the advance that ended the tutorial.
    EXPECT_THAT(TakeTrace(), Contains("Tutorial.Event50"));
    m_engine.Step();
    EXPECT_TRUE(m_bTutorialDestroyed);
}

TEST_F(KestrovanGameTutorial, TheRunnerHearsEachBoardAnimationBeginAndEndByItsDestinationWhileItRuns) {
    StartWithCardInHand();
    FakeTutorial& tutorial = StartTutorial();
    // The runner is told the destination's number, so the expected lines are built from the enum's
    // value.
    const auto discard = static_cast<int>(BoardLocation::DiscardedCards);
    Deliver(GameEvent::OutputEventAnimationCard{k_card, BoardLocation::PlayerHand, k_localInstance,
                                                BoardLocation::DiscardedCards, 0, 0});
    KestrovanAnimationManager& animation = *m_game->GetAnimationManager();
    ASSERT_TRUE(m_engine.StepUntil([&] { return animation.GetRunningCount() == 0; }, 2000));
    EXPECT_THAT(tutorial.animations, ElementsAre(fmt::format("begin {}", discard), fmt::format("end {}", discard)));

    // The game still owns this runner, and only its completed state keeps the move back to the
    // hand from being reported.
    tutorial.animations.clear();
    tutorial.bCompleted = true;
    Deliver(GameEvent::OutputEventAnimationCard{k_card, BoardLocation::DiscardedCards, 0, BoardLocation::PlayerHand,
                                                k_localInstance, 0});
    ASSERT_TRUE(m_engine.StepUntil([&] { return animation.GetRunningCount() == 0; }, 2000));
    EXPECT_THAT(tutorial.animations, IsEmpty()) << "a completed tutorial counts as none";
}

TEST_F(KestrovanGameTutorial, TheWorldRecordIsReadForTheTutorial) {
    Start();
    // The answer is set after Start, so the numbers 2 and 3 can only come from a read made now.
    m_standIn.SetAnswer(EntryPoint::GetInstanceData, GameData::WorldData{.turnNumber = 2, .actionRound = 3},
                        InstanceType::World);
    const GameData::WorldData world = m_game->ReadWorldData();
    EXPECT_EQ(world.turnNumber, 2);
    EXPECT_EQ(world.actionRound, 3);
}

TEST_F(KestrovanGameTutorial, APlayersMagnifyGoesToTheTutorialsPlaceOnlyAtATextThatAsksForItForThatCardOrAny) {
    struct Row {
        const char* name;
        std::optional<Step> step;
        bool bTutorialPlace;
    };
    constexpr std::uint32_t k_asks = TutorialRunner::k_MagnifyUseTutorialLocator;
    // Three things must hold together: the step is a text popup, it carries k_asks, and it names
    // this card or no card. Other flags don't matter: k_asks | 0x1 still passes. For card 101, a
    // step naming 102 fails on the card, and a UserAction step fails on its type despite its flag.
    const Row rows[] = {
        {"a text that names the card", Step{.type = Type::TextPopup, .flags = k_asks, .selectionID = k_card}, true},
        {"a text that names none", Step{.type = Type::TextPopup, .flags = k_asks | 0x1}, true},
        {"a text that names another card", Step{.type = Type::TextPopup, .flags = k_asks, .selectionID = 102}, false},
        {"a text that does not ask", Step{.type = Type::TextPopup, .flags = 0x400000}, false},
        {"a player's step that asks", Step{.type = Type::UserAction, .flags = k_asks}, false},
        {"a completed tutorial", std::nullopt, false},
    };
    Start();
    EXPECT_FALSE(m_game->UsesTutorialMagnifyLocator(k_card)) << "without a tutorial";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row replaces the runner of the row before, so no step or completed state carries
        // over.
        FakeTutorial& tutorial = StartTutorial();
        tutorial.currentStep = row.step;
        tutorial.bCompleted = !row.step;
        EXPECT_EQ(m_game->UsesTutorialMagnifyLocator(k_card), row.bTutorialPlace);
    }
}

TEST_F(KestrovanGameTutorial, ClosingThePopupThroughTheHostLetsTheLibraryBePumpedAgain) {
    Start();
    Deliver(GameEvent::EndTurn{.stepNumber = 3});
    PopupManager& host = *m_game->GetPopupManager();
    ASSERT_EQ(host.GetActivePopup(), EPopups::END_TURN);
    // The gate is read after a frame has run with the popup open.
    m_engine.Step();
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::BlockingPopup);

    host.SetPopup(EPopups::NONE);
    EXPECT_EQ(host.GetActivePopup(), EPopups::NONE);
    // Drops the updates counted so far, so that the count below comes only from the frame after
    // the popup closed.
    TakeUpdateCount();
    m_engine.Step();
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::None);
    EXPECT_GT(TakeUpdateCount(), 0);
}

} // namespace
} // namespace kestrovan
