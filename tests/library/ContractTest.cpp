// The call rules that the client relies on, checked from the client's side of the stand-in.

#include "tests/library/LibraryFixture.h"

namespace kestrovan {
namespace {

using namespace testing;
using test::FrameEvents;
using test::MakeOptions;
using enum SelectionHint;

/// Notes each list that the listener gets by its prompt, and each save by its size.
class Contract : public LibraryFixture {
protected:
    // Both callbacks write to one list, so a test also sees the order of saves and option lists.
    // An absent prompt is noted as "(no prompt)", which keeps it apart from an empty one.
    Contract() {
        m_library.Initialize("Lua", 1);
        m_library.SetGameOptionsListener(
            [this](std::int32_t, std::optional<std::string_view> prompt, std::span<const GameOption> options) {
                m_callbacks.emplace_back(prompt.value_or("(no prompt)"));
                m_optionCount = options.size();
            });
        m_library.SetSaveDataFunc([this](std::span<const std::byte> worldData, const ShortSaveStruct& summary) {
            m_callbacks.push_back(fmt::format("save {} of round {}", worldData.size(), summary.roundNumber));
        });
    }

    std::vector<std::string> TakeCallbacks() { return std::exchange(m_callbacks, {}); }

    /// Starts a game and plays it up to a list named "hand".
    void ReachFirstDecision() {
        // Takes the "hand" note away, so the test goes on with no callbacks noted. The list has
        // the positions 0 and 1. A failed assertion here ends this helper, not the test that
        // called it.
        StartAndLoad();
        m_standIn.OnUpdate({.options = MakeOptions({{PickUpCard, 157}, {EndTurn, 0}}, "hand")});
        Pump();
        ASSERT_THAT(TakeCallbacks(), ElementsAre("hand"));
    }

    // A scripted answer to a selection: one event, a list of one entry under `prompt`, and a move
    // that can still be reverted.
    static standin::ScriptStep MakeMove(std::string prompt) {
        return {.events = FrameEvents(GameEvent::CommitRequest{}),
                .options = MakeOptions({{PutBackCard, 157}}, std::move(prompt)),
                .bUncommittedMove = true};
    }

    // Five bytes and round 2, which the save callback notes as "save 5 of round 2".
    static standin::SaveImage MakeSave() { return {std::vector<std::byte>(5), {.roundNumber = 2}}; }

    std::vector<std::string> m_callbacks;
    std::size_t m_optionCount = 0;
};

TEST_F(Contract, EveryKindOfStartLoadsWithRisingProgressAndNeedsNoExitBeforeIt) {
    const std::function<void()> starts[] = {
        [&] { m_library.StartGame(k_parameters, k_players, 1); },
        [&] { m_library.StartTutorial(k_parameters, k_players, 1, {}); },
        [&] { m_library.ResumeGame(MakeSave().worldData, 1); },
    };
    for (const auto& start : starts) {
        m_standIn.OnUpdate({.events = FrameEvents(GameEvent::AssignSides{}), .options = MakeOptions({}, "first")});
        start();
        const std::vector<float> progress = Load();
        EXPECT_THAT(progress, SizeIs(Gt(1)));
        // Looks for two neighbours where the value does not grow; reaching the end means that the
        // progress rises strictly.
        EXPECT_EQ(std::ranges::adjacent_find(progress, std::greater_equal()), progress.end());
        EXPECT_THAT(TakeCallbacks(), IsEmpty());

        EXPECT_THAT(Pump(), ElementsAre(Field(&FramedEvent::id, GameEventID::AssignSides)));
        EXPECT_THAT(TakeCallbacks(), ElementsAre("first"));
    }
}

TEST_F(Contract, AnExitEndsTheGameWithoutSavingAndKeepsTheListener) {
    ReachFirstDecision();
    EXPECT_EQ(m_library.GetGameParameters().value().scenario, 1u);
    EXPECT_EQ(m_library.GetLocalPlayerIndex(), 123);
    // The answer is scripted to end and save the game, but the exit comes before the update that
    // would deliver it, so neither the event nor the save arrives.
    m_standIn.OnSelection({.events = FrameEvents(GameEvent::GameOver{}), .save = MakeSave()});
    m_library.SelectGameOption(1);

    m_library.ExitCurrentGame();
    m_library.CommitTemporaryMoveBuffer();
    m_library.RevertTemporaryMoveBuffer();
    EXPECT_THAT(Pump(), IsEmpty());
    EXPECT_FALSE(m_library.GetGameParameters());
    EXPECT_THAT(TakeCallbacks(), IsEmpty());
    // The listener is not set again, so a second "hand" shows that it outlived the exit.
    ReachFirstDecision();
}

TEST_F(Contract, ASelectionIsAnsweredByTheNextUpdateAndUsesUpItsList) {
    ReachFirstDecision();
    m_standIn.OnSelection(MakeMove("next"));
    m_standIn.OnSelection(MakeMove("never"));
    // The first selection uses up the list, so the second has nothing to choose from and its
    // scripted answer is not played.
    m_library.SelectGameOption(0);
    m_library.SelectGameOption(1);
    EXPECT_THAT(TakeCallbacks(), IsEmpty());

    EXPECT_THAT(Pump(), SizeIs(1));
    EXPECT_THAT(Pump(), IsEmpty());
    EXPECT_THAT(TakeCallbacks(), ElementsAre("next"));
}

TEST_F(Contract, APositionOutsideTheListChoosesNothing) {
    ReachFirstDecision();
    m_standIn.OnSelection(MakeMove("never"));
    // With two entries, 2 is one past the end and -1 lies before the start. Both leave the list
    // open, as the resend shows.
    m_library.SelectGameOption(2);
    m_library.SelectGameOptionWithData(-1, 0);
    EXPECT_THAT(Pump(), IsEmpty());
    m_library.ResendGameOptionsList();
    EXPECT_THAT(TakeCallbacks(), ElementsAre("hand"));
}

TEST_F(Contract, ForcedInputSendsTheFollowUpListAtOnceAndLeavesTheEventsForTheNextUpdate) {
    ReachFirstDecision();
    m_standIn.OnSelection(MakeMove("picked up"));
    m_standIn.OnSelection(MakeMove("put back"));
    for (const char* expected : {"picked up", "put back"}) {
        m_library.SelectGameOption(0);
        // The list arrives inside this call, but the move's event stays queued. Two moves
        // therefore leave two events for the Pump below.
        m_library.ForceUpdateStateMachineInput();
        EXPECT_THAT(TakeCallbacks(), ElementsAre(expected));
    }
    EXPECT_THAT(Pump(), SizeIs(2));
    EXPECT_THAT(TakeCallbacks(), IsEmpty());
}

TEST_F(Contract, EventsThatDoNotFitFollowWholeAndInOrderAndTheListWaitsForTheLast) {
    StartAndLoad();
    standin::ScriptStep step{.options = MakeOptions({{EndTurn, 0}}, "after")};
    for (std::uint32_t index = 0; index < 100; ++index)
        AppendEvent(step.events, GameEvent::OutputMessage{.messageIndex = index});
    m_standIn.OnUpdate(step);
    constexpr std::size_t k_framedBytes = 268;

    std::uint32_t expectedIndex = 0;
    const auto pumpInOrder = [&](std::size_t bufferBytes) {
        const std::vector<FramedEvent> events = Pump(bufferBytes);
        for (const FramedEvent& event : events)
            EXPECT_EQ(ReadRecord<GameEvent::OutputMessage>(event.payload).value().messageIndex, expectedIndex++);
        return events.size();
    };
    // An event is sent whole or not at all: 267 bytes take none and 268 take one. The full buffer
    // of 16384 bytes takes 61, since 61 * 268 = 16348, and 100 - 1 - 61 leaves 38.
    EXPECT_EQ(pumpInOrder(k_framedBytes - 1), 0u);
    EXPECT_EQ(pumpInOrder(k_framedBytes), 1u);
    EXPECT_EQ(pumpInOrder(k_eventBufferBytes), 61u);
    // The new list is still held back behind 38 events, so a resend at this point brings a list
    // with an empty prompt and not "after".
    m_library.ResendGameOptionsList();
    EXPECT_THAT(TakeCallbacks(), ElementsAre(""));
    EXPECT_EQ(pumpInOrder(k_eventBufferBytes), 38u);
    EXPECT_THAT(TakeCallbacks(), ElementsAre("after"));
}

TEST_F(Contract, AnEventThatNoBufferHoldsIsABreachAndIsDroppedSoThatTheRestFollow) {
    StartAndLoad();
    standin::ScriptStep step;
    // One payload byte more than fits beside the 8-byte header, which makes 16385 bytes for a
    // buffer of 16384.
    AppendEvent(step.events, GameEventID{4}, std::vector<std::byte>(k_eventBufferBytes - sizeof(EventHeader) + 1));
    AppendEvent(step.events, GameEvent::TrackPrestige{3});
    m_standIn.OnUpdate(step);
    const std::vector<FramedEvent> events = Pump();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, GameEventID::TrackPrestige);
    EXPECT_THAT(m_standIn->TakeBreaches(), ElementsAre("UpdateGame: an event of 16385 bytes cannot fit the buffer "
                                                       "and was dropped"));
}

TEST_F(Contract, TheOperationInProgressIsCutToTheEventsThatFit) {
    m_standIn.SetAnswer(EntryPoint::GetCurrentOperationsDisplayEvents, std::vector<GameEvent::OperationsDisplay>(32));
    std::vector<std::byte> buffer(k_operationsReplayBytes);
    EXPECT_EQ(m_library.GetCurrentOperationsDisplayEvents(buffer), 27);
    // At 52 bytes each, the 27th event begins at 26 * 52 = 1352. Reading it back shows that the
    // last event counted is really there.
    EXPECT_EQ(ReadEvent(std::span(buffer).subspan(26 * 52)).value().id, GameEventID::OperationsDisplay);
}

TEST_F(Contract, AListNeverHoldsMoreThanTheLimit) {
    StartAndLoad();
    m_standIn.OnUpdate({.options = standin::OptionList{.options = std::vector<GameOption>(141)}});
    Pump();
    // One option above the limit is cut without an error.
    EXPECT_EQ(m_optionCount, 140u);
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

TEST_F(Contract, ARevertDropsTheUnsentEventsAndReturnsToTheListOfTheLastCommit) {
    ReachFirstDecision();
    m_standIn.OnSelection(MakeMove("moved"));
    m_library.SelectGameOption(0);
    m_library.ForceUpdateStateMachineInput();
    EXPECT_TRUE(m_library.HasTemporaryMoveBuffer());

    // The move's list has been sent already, but its event has not. The revert discards that
    // event, and the resend brings "hand", the list that was open before the move.
    m_library.RevertTemporaryMoveBuffer();
    m_library.ResendGameOptionsList();
    EXPECT_FALSE(m_library.HasTemporaryMoveBuffer());
    EXPECT_THAT(Pump(), IsEmpty());
    EXPECT_THAT(TakeCallbacks(), ElementsAre("moved", "hand"));
}

TEST_F(Contract, ACommitIncludesTheSelectionJustMadeSavesInsideTheCallAndCannotBeReverted) {
    ReachFirstDecision();
    m_standIn.OnSelection(MakeMove("moved"));
    m_standIn.OnCommit({.save = MakeSave()});
    m_library.CommitTemporaryMoveBuffer();
    EXPECT_THAT(TakeCallbacks(), IsEmpty());

    m_library.SelectGameOption(1);
    // No update runs between the selection and this commit, so the commit has to play the
    // selection first. The save arrives inside the call, while the event and the list wait for the
    // next Pump.
    m_library.CommitTemporaryMoveBuffer();
    EXPECT_THAT(TakeCallbacks(), ElementsAre("save 5 of round 2"));
    EXPECT_FALSE(m_library.HasTemporaryMoveBuffer());

    m_library.RevertTemporaryMoveBuffer();
    EXPECT_THAT(Pump(), SizeIs(1));
    EXPECT_THAT(TakeCallbacks(), ElementsAre("moved"));
}

TEST_F(Contract, ACallbackMayEndTheGameFromInsideAnUpdate) {
    StartAndLoad();
    m_library.SetSaveDataFunc([&](std::span<const std::byte> worldData, const auto&) {
        // The bytes are compared after the exit, so the span must stay valid until the callback
        // returns, even though the game it came from has ended. The list of the same update must
        // not follow.
        m_library.ExitCurrentGame();
        EXPECT_TRUE(std::ranges::equal(worldData, MakeSave().worldData));
    });
    m_standIn.OnUpdate({.options = MakeOptions({{EndTurn, 0}}, "never"), .save = MakeSave()});
    Pump();
    EXPECT_THAT(TakeCallbacks(), IsEmpty());
}

TEST_F(Contract, AListenerMayChooseFromInsideItselfWithoutLosingTheListItIsReading) {
    ReachFirstDecision();
    m_standIn.OnSelection(MakeMove("inner"));
    m_library.SetGameOptionsListener([&](std::int32_t, auto prompt, std::span<const GameOption> options) {
        if (prompt == "hand") {
            m_library.SelectGameOption(0);
            m_library.ForceUpdateStateMachineInput();
            // The inner list begins with PutBackCard, so PickUpCard here shows that the outer span
            // was not overwritten. The outer call makes its note last, hence "inner" before
            // "hand".
            EXPECT_EQ(options.front().selectionHint, PickUpCard);
        }
        m_callbacks.emplace_back(prompt.value());
    });
    m_library.ResendGameOptionsList();
    EXPECT_THAT(TakeCallbacks(), ElementsAre("inner", "hand"));
}

TEST_F(Contract, NoCallbackFollowsTheShutdown) {
    ReachFirstDecision();
    m_library.Shutdown();
    m_library.ResendGameOptionsList();
    EXPECT_THAT(TakeCallbacks(), IsEmpty());
}

} // namespace
} // namespace kestrovan
