/*
 * Checks how a TutorialHost moves through a script as events, presses, animations and options
 * reach it. A test starts the game first; Play then makes a script current, gives the controller a
 * new host and sets up the first step. Events go straight to the host through Send, or through the
 * controller with Deliver when the board has to act on them too, and GetIndex tells where the
 * tutorial stands afterwards. m_standIn answers in the library's place and records the calls made
 * to it, so a test clears that record just before the action whose calls it wants to see.
 */
#include "tutorials/driver/TutorialHost.h"
#include "board/animation/KestrovanAnimationManager.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/cards/KestrovanMagnifyManager.h"
#include "board/hud/KestrovanUpperHUD.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "framework/cards/CardObject.h"
#include "library/records/RecordBytes.h"
#include "shell/ScreenManager.h"
#include "tests/board/pieces/BoardPiecesFixture.h"
#include "tests/tutorials/TutorialSteps.h"
#include "tutorials/start/TutorialStart.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using H = SelectionHint;
using ::test::MakeStep;
using ::test::StepFields;
using Type = TutorialStepType;

constexpr std::uint32_t k_hide = TutorialStep::HideTutorialButtonCheck;
constexpr std::uint32_t k_previous = TutorialStep::ShowTutorialPreviousButton;

/// A tutorial host on the real controller of a started game, playing a script of the test's own.
class TutorialHostTest : public BoardPiecesFixture {
protected:
    static constexpr std::int16_t k_card = 101;
    static constexpr std::int16_t k_velmora = 157;

    // The current script is static and would carry this test's steps into the next one. It is
    // cleared in the destructor's body, while m_steps still exists.
    ~TutorialHostTest() override { Tutorial::s_CurrentTutorialSteps = {}; }

    void StartWithCards(const std::vector<std::int32_t>& cards) {
        for (const std::int32_t card : cards)
            SetCard(static_cast<std::int16_t>(card));
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, cards, IdList::Hand);
        Start();
    }

    /// The host is the controller's runner, its first step set up as a tutorial's start sets it up.
    TutorialHost& Play(std::span<const TutorialStep> steps) {
        // The script has to be current before SetupTutorialStep, which sets up its first step.
        Tutorial::s_CurrentTutorialSteps = steps;
        auto host = std::make_unique<TutorialHost>(*m_game);
        // Taken before the move, because the controller owns the host afterwards. Tests use the
        // reference only while this host is still the one being played.
        TutorialHost& played = *host;
        m_game->StartTutorial(std::move(host));
        m_game->SetupTutorialStep();
        // Drops what the start and the set-up asked of the library, so that a later TakeCalls
        // holds only what the test itself caused. A test of the set-up's own calls therefore has
        // to start the tutorial by hand.
        m_standIn.TakeCalls();
        return played;
    }
    TutorialHost& Play(std::vector<TutorialStep> steps) {
        // The fixture keeps the steps, since the script made current below is only a view and a
        // test often passes a temporary vector. With the span overload, the caller keeps them
        // alive.
        m_steps = std::move(steps);
        return Play(std::span<const TutorialStep>(m_steps));
    }

    /// The current step's index, or -1 once the tutorial has ended.
    int GetIndex() const {
        const std::optional<TutorialRunner::CurrentStep> step = m_game->GetTutorialStep();
        return step ? static_cast<int>(step->index) : -1;
    }

    // Hands the event to the host alone, past the board's handlers, so no card or token moves
    // because of it. The result is whether the host asked the update loop to stop; the feedback is
    // new for each call, so no earlier request shows through.
    template <class Event>
    static bool Send(TutorialHost& host, const Event& event) {
        GameEventFeedback feedback;
        host.HandleTutorialEvent(Event::k_id, AsBytes(event), feedback);
        return feedback.bBreakFromUpdateLoop;
    }

    const TutorialPanelRefs& GetPanel() const { return m_game->GetRefs().m_Tutorial; }
    // A missing object counts as hidden, so a test that expects something hidden passes for a null
    // reference as well.
    static bool IsShown(const engine::SceneObject* object) { return object && object->IsActiveSelf(); }

    // Gives the options to the first offline player in the order listed, then steps the engine so
    // that the game takes them in before the test goes on.
    void Offer(const std::vector<std::pair<H, std::uint16_t>>& options) {
        standin::OptionList list{kestrovan::k_firstOfflinePlayerID, {}};
        for (const auto& [hint, id] : options)
            list.options.push_back({.selectionID = id, .selectionHint = hint});
        m_standIn.OnUpdate({.options = list});
        m_engine.Step(3);
    }

    std::vector<TutorialStep> m_steps;
};

/// A wait for the event and a text after it, so that an advance lands on step 1.
std::vector<TutorialStep> WaitFor(StepFields wait) {
    // Default fields make a text, which takes no events. One event can therefore move the tutorial
    // by one step at most, and the index is 0 or 1 afterwards.
    return {MakeStep(wait), MakeStep({})};
}

// The id of the awaited event travels in the hint field. A selectionID of 0 leaves the country
// open, so a country test for Iraq passes both a wait with 0 and a wait with k_iraq. The data
// field holds the value to match, or the packed operation for an operations display.
StepFields EventWait(GameEventID id, std::uint16_t selectionID = 0, std::uint32_t data = 0) {
    return {.type = Type::Wait,
            .flags = TutorialStep::WaitForEvent,
            .hint = static_cast<std::uint16_t>(id),
            .id = selectionID,
            .data = data};
}

// Each row plays a script of its own and checks the returned break together with the index,
// because the two have to agree: an advance that did not stop the stream would let the next event
// reach a step that is not yet meant for it.
TEST_F(TutorialHostTest, AnEventAdvancesItsWaitAndStopsTheStreamOnlyWhenItCarriesWhatTheStepExpects) {
    struct Row {
        std::string name;
        StepFields wait;
        std::function<bool(TutorialHost&)> send;
        bool bAdvances;
    };
    // Wraps an event of any type in one function type, so that a single table can hold them all.
    // The event is captured by value and lives as long as its row.
    const auto send = [](auto event) { return [event](TutorialHost& host) { return Send(host, event); }; };
    // Rows that must not advance mostly differ from a matching row in one field. The track rows
    // leave the id at 0 and match on the data: a wait for funding 7 takes TrackFunding{7} and
    // ignores TrackFunding{6}.
    const std::vector<Row> rows{
        {"a country test with id 0", EventWait(GameEventID::CountryTest), send(GameEvent::CountryTest{k_iraq}), true},
        {"the named country's test", EventWait(GameEventID::CountryTest, k_iraq), send(GameEvent::CountryTest{k_iraq}),
         true},
        {"another country's test", EventWait(GameEventID::CountryTest, k_iraq),
         send(GameEvent::CountryTest{k_philippines}), false},
        {"a prestige roll", EventWait(GameEventID::PrestigeRoll), send(GameEvent::PrestigeRoll{}), true},
        {"the end of a turn", EventWait(GameEventID::EndTurn), send(GameEvent::EndTurn{}), true},
        {"an event of another id", EventWait(GameEventID::EndTurn), send(GameEvent::PrestigeRoll{}), false},
        {"a token to the named country", EventWait(GameEventID::AssignToken, k_iraq),
         send(GameEvent::AssignToken{.country_instance_id = k_iraq, .token_instance_id = 900}), true},
        {"a token to another country", EventWait(GameEventID::AssignToken, k_iraq),
         send(GameEvent::AssignToken{.country_instance_id = k_canada, .token_instance_id = 900}), false},
        {"a marker whose token carries no card", EventWait(GameEventID::AssignToken, k_iraq),
         send(GameEvent::AssignToken{.country_instance_id = k_iraq, .token_instance_id = 901, .token_mark_event = 1}),
         false},
        {"the card in play with the value", EventWait(GameEventID::CardInPlayStatus, k_velmora, 1),
         send(GameEvent::CardInPlayStatus{.sourcecard_instance_id = k_velmora, .inplay = 1}), true},
        {"the card in play with another value", EventWait(GameEventID::CardInPlayStatus, k_velmora, 1),
         send(GameEvent::CardInPlayStatus{.sourcecard_instance_id = k_velmora, .inplay = 0}), false},
        {"another card in play", EventWait(GameEventID::CardInPlayStatus, k_velmora, 1),
         send(GameEvent::CardInPlayStatus{.sourcecard_instance_id = k_card, .inplay = 1}), false},
        {"funding at the value", EventWait(GameEventID::TrackFunding, 0, 7), send(GameEvent::TrackFunding{7}), true},
        {"funding at another value", EventWait(GameEventID::TrackFunding, 0, 7), send(GameEvent::TrackFunding{6}),
         false},
        {"prestige at the value", EventWait(GameEventID::TrackPrestige, 0, 3), send(GameEvent::TrackPrestige{3}), true},
        {"prestige at another value", EventWait(GameEventID::TrackPrestige, 0, 3), send(GameEvent::TrackPrestige{4}),
         false},
        {"a text ignores what a wait would take", {}, send(GameEvent::EndTurn{}), false},
    };
    Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TutorialHost& host = Play(WaitFor(row.wait));
        EXPECT_EQ(row.send(host), row.bAdvances) << "the stream stops after an advance";
        EXPECT_EQ(GetIndex(), row.bAdvances ? 1 : 0);
    }
}

TEST_F(TutorialHostTest, AnOperationsDisplayAdvancesByItsTypeItsStepAndTheCountryThatTheTableNamesForThem) {
    // N advances for no country, A whatever the countries are, T when the step's country is the
    // target and S when it is the source. The variants below turn each letter into three
    // expectations.
    enum Match { N, A, T, S };
    // By display step 1 to 4.
    const std::vector<std::pair<H, std::array<Match, 4>>> table{
        {H::Recruit, {A, T, N, T}},     {H::Travel, {A, T, S, T}},     {H::Jihad, {A, T, N, S}},
        {H::Plot, {A, T, N, S}},        {H::WarOfIdeas, {N, N, N, T}}, {H::Disrupt, {A, N, N, N}},
        {H::ResolvePlot, {A, N, N, N}}, {H::Alert, {N, N, N, N}},
    };
    Start();
    for (const auto& [hint, matches] : table) {
        // With eight operations, four display steps and three variants, 96 scripts are played,
        // each with a new host, so that an advance in one cannot hide a miss in the next.
        for (std::uint32_t displayStep = 1; displayStep <= 4; ++displayStep) {
            const Match match = matches[displayStep - 1];
            // The step keeps the display step above bit 15 and the operation's hint below it:
            // display step 2 of Recruit, whose hint is 0xA040, gives 0x2A040. The event carries
            // the same two numbers in separate fields.
            const std::uint32_t packed = displayStep << 16 | static_cast<std::uint32_t>(hint);
            struct Variant {
                const char* name;
                std::int32_t source, target;
                bool bAdvances;
            };
            // Iraq is the country of the step in every variant, and only the event's countries
            // change. For Recruit at display step 2 the letter is T, so the first variant advances
            // and the other two leave the tutorial at 0.
            const Variant variants[] = {
                {"the step's country as the target", k_philippines, k_iraq, match == A || match == T},
                {"the step's country as the source", k_iraq, k_philippines, match == A || match == S},
                {"other countries", k_philippines, k_canada, match == A},
            };
            for (const Variant& variant : variants) {
                SCOPED_TRACE(fmt::format("{:#x} step {}, {}", static_cast<int>(hint), displayStep, variant.name));
                TutorialHost& host = Play(WaitFor(EventWait(GameEventID::OperationsDisplay, k_iraq, packed)));
                // Bit 16 of the event is the banner flag, which the match leaves out.
                const GameEvent::OperationsDisplay event{.operations_type = static_cast<std::int32_t>(hint),
                                                         .operations_event =
                                                             static_cast<std::int32_t>(displayStep | 0x10000),
                                                         .source_country_instance_id = variant.source,
                                                         .target_country_instance_id = variant.target};
                EXPECT_EQ(Send(host, event), variant.bAdvances);
                EXPECT_EQ(GetIndex(), variant.bAdvances ? 1 : 0);
            }
        }
    }
    // The wait is for display step 2 and the event brings 3, with the operation and the target
    // both right. At step 2 this target would advance, so the display step alone makes the
    // difference.
    TutorialHost& host = Play(WaitFor(EventWait(GameEventID::OperationsDisplay, k_iraq, 2u << 16 | 0xA040)));
    EXPECT_FALSE(Send(host, GameEvent::OperationsDisplay{.operations_type = 0xA040,
                                                         .operations_event = 3,
                                                         .target_country_instance_id = k_iraq}))
        << "another display step of the same operation";
}

TEST_F(TutorialHostTest, TheOpponentsChoiceAdvancesItsStepAndAnUnexpectedOneIsLoggedWhileTheStepWaits) {
    Start();
    const StepFields opponent{.type = Type::OpponentAction,
                              .flags = TutorialStep::WaitForAIAction,
                              .hint = static_cast<std::uint16_t>(H::Travel)};
    TutorialHost& host = Play(WaitFor(opponent));
    // The step waits for Travel, so Recruit neither advances it nor stops the stream. The same
    // host has to accept the right choice afterwards, which shows that the wrong one left the wait
    // intact.
    EXPECT_FALSE(Send(host, GameEvent::TutorialAISelectedOption{H::Recruit, 77}));
    EXPECT_EQ(GetIndex(), 0);
    const std::vector<std::string>& warnings = m_engine.GetWarnings();
    // The log may hold warnings from the start of the game, so only the last three are compared.
    // The size is asserted first, because stepping back three from the end needs that many.
    ASSERT_GE(warnings.size(), 3u);
    // The hint is logged as a decimal number, so 0xA040 appears as 41024.
    EXPECT_THAT(std::vector(warnings.end() - 3, warnings.end()),
                ElementsAre("HandleEventTutorialAISelectedOption had not effect!",
                            fmt::format("    game_event.selection_hint = {}", 0xA040),
                            "    game_event.selection_id = 77"));
    EXPECT_TRUE(Send(host, GameEvent::TutorialAISelectedOption{H::Travel, 78}));
    EXPECT_EQ(GetIndex(), 1);
}

TEST_F(TutorialHostTest, AnOpponentsStepNamesItsChoiceToTheLibraryAtItsSetUp) {
    Start();
    m_steps = WaitFor({.type = Type::OpponentAction,
                       .flags = TutorialStep::WaitForAIAction,
                       .hint = static_cast<std::uint16_t>(H::Travel)});
    Tutorial::s_CurrentTutorialSteps = m_steps;
    m_game->StartTutorial(std::make_unique<TutorialHost>(*m_game));
    // The record is cleared between the start and the set-up, which Play leaves no room for. The
    // one hint call found below therefore comes from SetupTutorialStep.
    m_standIn.TakeCalls();
    m_game->SetupTutorialStep();
    EXPECT_THAT(m_standIn.TakeCalls(), Contains(testing::StartsWith("SetTutorialAIStepHint(")).Times(1));
}

// A step on the cells of a country names the country, not an instance: reading it asks the library for no instance of
// that name, and the card magnify finds no card to wait for.
TEST_F(TutorialHostTest, WhatTheBoardReadsOfAStepOnAListOfTokensNamesNoInstance) {
    Start();
    // The name has an answer ready, so a lookup would succeed and give k_iraq. A selection id of 0
    // then means that the name was not looked up, rather than that the lookup failed.
    m_standIn.SetAnswer(EntryPoint::GetInstanceID, std::int32_t{k_iraq}, InstanceType::Country, "Iraq");
    TutorialHost& host =
        Play(std::vector{MakeStep({.type = Type::UserAction,
                                   .hint = static_cast<std::uint16_t>(H::JihadCell),
                                   .instanceType = static_cast<std::int32_t>(TokenList::CellsWithCountries),
                                   .name = "Iraq"})});
    // From here on, any recorded call comes from reading the step.
    m_standIn.TakeCalls();
    const std::optional<TutorialRunner::CurrentStep> step = host.GetCurrentStep();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->selectionID, 0);
    EXPECT_EQ(step->instanceName, "Iraq");
    EXPECT_THAT(m_standIn.TakeCalls(), Not(Contains(testing::StartsWith("GetInstanceID("))));
}

TEST_F(TutorialHostTest, ASyncWaitCountsTheAnimationsToItsDestinationHoldsThePumpAtZeroAndEndsWhenTheLastArrives) {
    constexpr auto k_discard = static_cast<std::uint16_t>(BoardLocation::DiscardedCards);
    // For a sync wait, the hint is the destination and the id is the number of animations to count
    // before the library is held.
    const StepFields sync{.type = Type::Wait,
                          .flags = TutorialStep::WaitForAnimationSync | TutorialStep::WaitForAnimation |
                                   TutorialStep::PauseSimulation,
                          .hint = k_discard,
                          .id = 2};
    StartWithCards({k_card});
    TutorialHost& host = Play(WaitFor(sync));
    EXPECT_EQ(host.GetWaitForAnimationSyncCount(), 2);
    EXPECT_FALSE(m_game->PauseSimulationForTutorial()) << "the library runs until the animations are counted";

    // The count goes down only for the awaited destination: the removed cards leave it at 2, then
    // a card and a token to the discards take it to 1 and to 0.
    EXPECT_FALSE(
        Send(host, GameEvent::OutputEventAnimationCard{.animation_destination_location = BoardLocation::RemovedCards}));
    EXPECT_EQ(host.GetWaitForAnimationSyncCount(), 2) << "another destination";
    EXPECT_FALSE(Send(
        host, GameEvent::OutputEventAnimationCard{.animation_destination_location = BoardLocation::DiscardedCards}));
    EXPECT_EQ(host.GetWaitForAnimationSyncCount(), 1);
    // The break comes from the count reaching 0 under the pause flag and not from an advance, so
    // here a true result goes with an unchanged index.
    EXPECT_TRUE(Send(host, GameEvent::OutputEventAnimationToken{.animation_destination_location = k_discard}));
    EXPECT_EQ(host.GetWaitForAnimationSyncCount(), 0);
    EXPECT_TRUE(m_game->PauseSimulationForTutorial());
    EXPECT_EQ(GetIndex(), 0) << "counting never advances";

    // The ends are reported by hand, because events given through Send start no animation. The
    // manager has nothing on its way to the discards, so the first end reported there is also the
    // last, and the step advances.
    host.OnAnimationEnd(static_cast<std::int32_t>(BoardLocation::RemovedCards));
    EXPECT_EQ(GetIndex(), 0);
    host.OnAnimationEnd(k_discard);
    EXPECT_EQ(GetIndex(), 1) << "nothing more goes to the destination";

    // Without the pause, a sync wait lets the library go on at 0.
    StepFields unpaused = sync;
    // Everything but the pause flag stays the same, so the different answer at a count of 0 can
    // come only from that flag.
    unpaused.flags &= ~TutorialStep::PauseSimulation;
    // This host takes the first one's place on the controller, so the earlier reference is not
    // used from here on.
    TutorialHost& quick = Play(WaitFor(unpaused));
    Send(quick, GameEvent::OutputEventAnimationCard{.animation_destination_location = BoardLocation::DiscardedCards});
    Send(quick, GameEvent::OutputEventAnimationCard{.animation_destination_location = BoardLocation::DiscardedCards});
    EXPECT_FALSE(m_game->PauseSimulationForTutorial());
}

TEST_F(TutorialHostTest, ASyncWaitCountsWhatIsAlreadyOnItsWayAndItsEndWaitsForTheLastAnimationToArrive) {
    constexpr auto k_discard = static_cast<std::uint16_t>(BoardLocation::DiscardedCards);
    StartWithCards({k_card});
    // A wait for the end of the turn holds nothing, so that the card's animation can begin.
    Play(WaitFor(EventWait(GameEventID::EndTurn)));
    // Deliver lets the board handle the event as well, so a real animation starts. The assertion
    // below makes sure of it before the wait that has to find it is set up.
    Deliver(GameEvent::OutputEventAnimationCard{k_card, BoardLocation::PlayerHand, k_localInstance,
                                                BoardLocation::DiscardedCards, 0, 0});
    KestrovanAnimationManager& animation = *m_game->GetAnimationManager();
    ASSERT_EQ(animation.CountCurrentAnimationEntriesToDestination(k_discard), 1);

    // The set-up takes the animations already on their way off the number wanted: 2 - 1 leaves 1
    // to be counted.
    TutorialHost& host = Play(WaitFor({.type = Type::Wait,
                                       .flags = TutorialStep::WaitForAnimationSync | TutorialStep::WaitForAnimation,
                                       .hint = k_discard,
                                       .id = 2}));
    EXPECT_EQ(host.GetWaitForAnimationSyncCount(), 1) << "one of the two is on its way";
    // Stands for the second animation without starting one. The count is now complete while the
    // first card still moves, so what holds the step is the manager's running entry and no longer
    // the count.
    Send(host, GameEvent::OutputEventAnimationCard{.animation_destination_location = BoardLocation::DiscardedCards});
    m_engine.Step();
    EXPECT_EQ(GetIndex(), 0) << "the card is still on its way";
    // The end is reported by the animation itself this time. The check after it shows that the
    // step did not advance ahead of the card.
    ASSERT_TRUE(m_engine.StepUntil([&] { return GetIndex() == 1; }, 2000));
    EXPECT_FALSE(animation.IsAnimationToDestination(k_discard));
}

TEST_F(TutorialHostTest, ConfirmTheKeyAndPreviousFollowTheTwoLowFlagsOfAText) {
    struct Row {
        std::uint32_t flags;
        bool bConfirms;
        bool bBacksUp;
        bool bConfirmShown, bPairShown, bPromptShown;
    };
    // Hiding alone puts the prompt in the place of the buttons, and neither the button's handler
    // nor the key confirms. With the previous flag added, the pair appears and both confirming and
    // going back work, although the single confirm button stays hidden. Without any flag the text
    // confirms but does not go back.
    const Row rows[] = {
        {0, true, false, true, false, false},
        {k_hide, false, false, false, false, true},
        {k_previous, true, true, true, true, false},
        {k_hide | k_previous, true, true, false, true, false},
    };
    enum class Press { Button, Key, Previous };
    Start();
    for (const Row& row : rows) {
        for (const Press press : {Press::Button, Press::Key, Press::Previous}) {
            SCOPED_TRACE(fmt::format("flags {}, press {}", row.flags, static_cast<int>(press)));
            // The tested text stands between two plain ones, so the final index tells the outcomes
            // apart: 0 for going back, 1 for staying and 2 for confirming.
            Play(std::vector{MakeStep({}), MakeStep({.flags = row.flags}), MakeStep({})});
            // The first text has no flags and can be confirmed, which brings the tested one up by
            // a normal advance.
            m_game->OnActionConfirmButtonTutorialPressed();
            ASSERT_EQ(GetIndex(), 1);
            EXPECT_TRUE(IsShown(GetPanel().m_TutorialRoot.Get()));
            EXPECT_EQ(IsShown(&GetPanel().m_TutorialPanelButton->GetObject()), row.bConfirmShown);
            EXPECT_EQ(GetPanel().m_TutorialPanelButton->IsInteractable(), row.bConfirmShown);
            EXPECT_EQ(IsShown(GetPanel().m_TutorialPanelDoubleButton.Get()), row.bPairShown);
            EXPECT_EQ(IsShown(&GetPanel().m_TutorialPanelPrompt->GetObject()), row.bPromptShown);
            switch (press) {
            case Press::Button: m_game->OnActionConfirmButtonTutorialPressed(); break;
            case Press::Key: m_engine.TapKey(engine::KeyCode::Space); break;
            case Press::Previous: m_game->OnActionPreviousButtonTutorialPressed(); break;
            }
            // With k_hide alone all three presses leave the index at 1. With k_previous, Previous
            // gives 0 and the other two give 2.
            const int expected = press == Press::Previous ? (row.bBacksUp ? 0 : 1) : (row.bConfirms ? 2 : 1);
            EXPECT_EQ(GetIndex(), expected);
        }
    }
    // There is no step before index 0, so Previous must neither leave the script nor take the
    // panel away.
    Play(std::vector{MakeStep({.flags = k_previous}), MakeStep({})});
    m_game->OnActionPreviousButtonTutorialPressed();
    EXPECT_EQ(GetIndex(), 0) << "Previous on the first step sets it up again";
    EXPECT_TRUE(IsShown(GetPanel().m_TutorialRoot.Get()));
}

TEST_F(TutorialHostTest, TheExitStepEndsTheGameOnceAndLeavesForTheOfflineGamesWithNothingShown) {
    Start();
    Play(std::vector{MakeStep({}), MakeStep({.type = Type::ExitTutorial})});
    // Confirming the text sets up the exit step, which does its work at once and needs no press of
    // its own. Play has cleared the record, so the one exit counted below belongs to this step.
    m_game->OnActionConfirmButtonTutorialPressed();
    const std::vector<std::string> calls = m_standIn.TakeCalls();
    EXPECT_EQ(std::ranges::count(calls, "ExitCurrentGame()"), 1);
    EXPECT_EQ(ScreenManager::instance(m_engine).s_onStartScreen, "Offline Games");
    EXPECT_TRUE(m_game->IsPaused());
    EXPECT_FALSE(IsShown(GetPanel().m_TutorialRoot.Get()));
}

TEST_F(TutorialHostTest, CalloutsShowTheirFixedRingOrACopyOfTheirTemplateOnItsAnchorAndGoAtTheNextStep) {
    StartWithCards({k_card});
    m_standIn.SetAnswer(EntryPoint::GetInstanceID, std::int32_t{k_card}, InstanceType::Card, "Velmora");
    m_standIn.SetAnswer(EntryPoint::GetInstanceID, std::int32_t{k_iraq}, InstanceType::Country, "Iraq");
    // An id of 0 means that the library knows no such instance, so the callout on Atlantis has
    // nothing to lie on and gets no copy.
    m_standIn.SetAnswer(EntryPoint::GetInstanceID, std::int32_t{0}, InstanceType::Country, "Atlantis");
    std::vector<TutorialStep> steps{MakeStep({}), MakeStep({})};
    // Each entry gives the type, the index, the instance type and the instance's name. An index
    // above 0 asks for a copy of that template, and 0 for the fixed ring of the type. Of these
    // nine, the first three make copies, while type 31 and the unknown index 9 show rings 31 and
    // 0. The other four add no copy.
    steps[0].m_Callouts = {{0, 1, 3, "Velmora"},  {0, 2, 2, "Iraq"}, {0, 5, 0, ""},
                           {0, 2, 2, "Atlantis"}, {31, 0, 0, ""},    {200, 0, 0, ""},
                           {-1, 0, 0, ""},        {3, -1, 0, ""},    {0, 9, 2, "Iraq"}};
    TutorialHost& host = Play(std::move(steps));

    std::vector<std::string> parents;
    for (const engine::Handle<engine::SceneObject>& copy : host.GetCreatedElements()) {
        ASSERT_TRUE(copy);
        EXPECT_TRUE(copy->IsActiveSelf());
        parents.push_back(copy->GetParent() ? copy->GetParent()->GetName() : "none");
    }
    engine::SceneObject& card = *m_game->GetCardManager()->GetCardFromInstanceID(k_card, false);
    // Template 5 with no instance rings the status bar's action-phase marker.
    const engine::SceneObject* marker = m_game->GetUpperHUD()->GetTrackActionPhaseToken();
    ASSERT_NE(marker, nullptr);
    // The names are compared in order, so the copies have to be listed in the order of their
    // callouts, with none added for the entries that find no anchor or template.
    EXPECT_THAT(parents, ElementsAre(card.GetName(), FindCountry(k_iraq)->GetObject().GetName(), marker->GetName()));
    // A card and a country box pivot on a corner; the copy lies over the whole of its anchor all the same.
    m_engine.Step(1);
    for (const engine::Handle<engine::SceneObject>& copy : host.GetCreatedElements()) {
        const engine::Rect bounds = engine::RectTransform::Of(*copy).GetScreenBounds();
        const engine::Rect anchor = engine::RectTransform::Of(*copy->GetParent()).GetScreenBounds();
        EXPECT_NEAR(bounds.x, anchor.x, 0.5f) << copy->GetName();
        EXPECT_NEAR(bounds.y, anchor.y, 0.5f) << copy->GetName();
        EXPECT_NEAR(bounds.width, anchor.width, 0.5f) << copy->GetName();
        EXPECT_NEAR(bounds.height, anchor.height, 0.5f) << copy->GetName();
    }
    const std::vector<engine::Handle<engine::SceneObject>>& fixed = GetPanel().m_TutorialInterfaceCallouts;
    EXPECT_TRUE(IsShown(fixed[31].Get()));
    EXPECT_FALSE(IsShown(fixed[3].Get())) << "a negative index shows nothing";
    // Index 9 names no template, so the callout falls back to the fixed one of its type, 0.
    EXPECT_TRUE(IsShown(fixed[0].Get()));

    // The list is copied because the host empties its own at the next step. The copied handles do
    // not keep the objects alive; they turn false once these are destroyed.
    const std::vector<engine::Handle<engine::SceneObject>> copies = host.GetCreatedElements();
    m_game->OnActionConfirmButtonTutorialPressed();
    EXPECT_EQ(GetIndex(), 1);
    for (const engine::Handle<engine::SceneObject>& copy : copies)
        EXPECT_FALSE(copy) << "destroyed at once";
    EXPECT_THAT(host.GetCreatedElements(), IsEmpty());
    EXPECT_FALSE(IsShown(fixed[31].Get()));
    EXPECT_FALSE(IsShown(fixed[0].Get()));
}

TEST_F(TutorialHostTest, ACompletedTutorialCommitsShowsEveryOptionSwitchesTheMagnifyLayerOffAndIsDropped) {
    Start();
    // Offered before the script starts, so that the step, which names only Recruit, finds another
    // option to hide when it is set up.
    Offer({{H::Recruit, 8}, {H::PlayEvent, 7}});
    Play(std::vector{MakeStep({.type = Type::UserAction, .hint = static_cast<std::uint16_t>(H::Recruit), .id = 8})});
    auto& options = m_engine.GetServices().Get<GameOptions>();
    EXPECT_TRUE(std::ranges::any_of(options.GetOptions(), [](const GameOption& option) { return option.isHidden; }));
    // Switched on by hand, so that the completion has something to undo. The record is cleared
    // next, which ties the one commit to the selection that follows.
    m_game->GetMagnifyManager()->SetUseOverrideLayer(true);
    m_standIn.TakeCalls();

    // The script has a single step, so selecting its option completes the whole tutorial. The
    // controller has no tutorial afterwards, and the host that Play made must not be used any
    // more.
    ASSERT_TRUE(options.SelectOptionByHint(H::Recruit));
    EXPECT_THAT(m_standIn.TakeCalls(), Contains("CommitTemporaryMoveBuffer()").Times(1));
    EXPECT_TRUE(std::ranges::none_of(options.GetOptions(), [](const GameOption& option) { return option.isHidden; }));
    EXPECT_FALSE(m_game->GetMagnifyManager()->GetUseOverrideLayer());
    EXPECT_EQ(m_game->GetTutorial(), nullptr);
    EXPECT_FALSE(IsShown(GetPanel().m_TutorialRoot.Get()));
}

/// Entry 0 on the real controller: the key takes the player through every text to the card, whose magnify alone goes
/// on, and the card is put back at the finale.
TEST_F(TutorialHostTest, EntryZeroPlaysThroughTheKeyToTheCardWhoseMagnifyAloneGoesOnAndPutsItBackAtTheFinale) {
    StartWithCards({k_card, k_velmora});
    const TutorialEntry& entry = *TutorialStart::m_TutorialEntries.Find(0);
    Play(entry.m_TutorialSteps);
    // Play alone brings the tutorial to index 20, where it waits for options. Offering the card's
    // event moves it to 21.
    EXPECT_EQ(GetIndex(), 20);
    Offer({{H::PlayEvent, k_velmora}});
    ASSERT_EQ(GetIndex(), 21) << "the options have come";
    // Fifteen texts, 21 to 35, each take one tap of the key. The step before the tap shows that a
    // text does not go by on its own and that the pump is held while it is up.
    for (int index = 21; index < 36; ++index) {
        SCOPED_TRACE(index);
        m_engine.Step();
        EXPECT_EQ(GetIndex(), index);
        EXPECT_EQ(m_game->GetPumpGate(), PumpGate::TutorialPause);
        m_engine.TapKey(engine::KeyCode::Space);
    }
    ASSERT_EQ(GetIndex(), 36);
    // The key and the button are both tried, since each confirms a text. On the card step neither
    // does, and the pump is no longer held by the tutorial's pause.
    m_engine.TapKey(engine::KeyCode::Space);
    m_game->OnActionConfirmButtonTutorialPressed();
    EXPECT_EQ(GetIndex(), 36) << "the card step cannot be confirmed";
    EXPECT_NE(m_game->GetPumpGate(), PumpGate::TutorialPause);
    auto cardOf = [&](std::int32_t id) {
        return m_game->GetCardManager()->GetCardFromInstanceID(id, false)->GetComponent<CardObject>();
    };
    EXPECT_TRUE(m_game->UsesTutorialMagnifyLocator(k_velmora));
    EXPECT_FALSE(m_game->UsesTutorialMagnifyLocator(k_card));
    // Reported to the tutorial directly, with no card moving. The right card is magnified through
    // its own CardObject below, so that the report has to find its way to the host by itself.
    m_game->GetTutorial()->OnCardMagnified(k_card, true);
    EXPECT_EQ(GetIndex(), 36) << "another card's magnify";
    ASSERT_TRUE(cardOf(k_velmora)->Magnify(false, true));
    EXPECT_EQ(GetIndex(), 37);
    // Six confirmations lead from 37 to 43. The magnify that caused the advance may still be
    // running, so each press waits until the card has come to rest.
    for (int index = 37; index < 43; ++index) {
        ASSERT_TRUE(m_engine.StepUntil([&] { return !cardOf(k_velmora)->IsMagnifying(); }, 2000));
        m_game->OnActionConfirmButtonTutorialPressed();
    }
    ASSERT_EQ(GetIndex(), 43);
    EXPECT_EQ(m_game->GetMagnifyManager()->GetMagnifiedCard(), nullptr) << "the finale puts the card back";
    EXPECT_FALSE(m_game->GetMagnifyManager()->GetUseOverrideLayer());
}

} // namespace
} // namespace kestrovan
