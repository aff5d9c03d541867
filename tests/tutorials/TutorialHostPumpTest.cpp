// The tutorial host fed through the controller's own pump, so that the board's handlers and the animation manager take
// the same events in the order of a running game.
#include "board/animation/KestrovanAnimationManager.h"
#include "framework/popups/PopupManager.h"
#include "tests/board/pieces/BoardPiecesFixture.h"
#include "tests/tutorials/TutorialSteps.h"
#include "tutorials/driver/TutorialHost.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

using ::test::MakeStep;
using ::test::StepFields;
using Type = TutorialStepType;

class TutorialHostPumpTest : public BoardPiecesFixture {
protected:
    static constexpr std::int16_t k_card = 101;
    static constexpr std::int16_t k_velmora = 157;
    static constexpr auto k_discard = static_cast<std::uint16_t>(BoardLocation::DiscardedCards);

    ~TutorialHostPumpTest() override { Tutorial::s_CurrentTutorialSteps = {}; }

    void Play(std::vector<TutorialStep> steps) {
        m_steps = std::move(steps);
        Tutorial::s_CurrentTutorialSteps = m_steps;
        m_game->StartTutorial(std::make_unique<TutorialHost>(*m_game));
        m_game->SetupTutorialStep();
    }

    /// The current step's index, or -1 once the tutorial has ended.
    int GetIndex() const {
        const std::optional<TutorialRunner::CurrentStep> step = m_game->GetTutorialStep();
        return step ? static_cast<int>(step->index) : -1;
    }

    /// The record of a card that the library knows.
    void SetCardRecord(std::int16_t id, const char* name) {
        GameData::CardData card{};
        card.card_instance_id = id;
        card.card_type = 1;
        card.card_number = static_cast<std::uint16_t>(id - 100);
        card.card_name.SetText(name);
        card.card_template.SetText(fmt::format("Card{:03}", id - 100));
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, card, InstanceType::Card, id);
    }

    std::vector<TutorialStep> m_steps;
};

StepFields EventWait(GameEventID id, std::uint16_t selectionID = 0) {
    return {.type = Type::Wait,
            .flags = TutorialStep::WaitForEvent,
            .hint = static_cast<std::uint16_t>(id),
            .id = selectionID};
}

/// A marker names the card that its token carries, which the host finds through the token on the board, even for a
/// marker that the board has not placed yet when the host hears of it.
TEST_F(TutorialHostPumpTest, AMarkersAssignmentAdvancesAWaitForTheCardThatItsTokenCarries) {
    struct Row {
        const char* name;
        GameEvent::AssignToken event;
        bool bAdvances;
    };
    constexpr std::int16_t k_markerOfVelmora = 406;
    constexpr std::int16_t k_markerOfOther = 407;
    constexpr std::int16_t k_plainToken = 408;
    const Row rows[] = {
        {"a marker that carries the step's card", {0, k_markerOfVelmora, 1, 0}, true},
        {"a marker that carries another card", {0, k_markerOfOther, 1, 0}, false},
        {"the card's marker without its mark, which names its country", {0, k_markerOfVelmora, 0, 0}, false},
        {"a token to the country whose id is the card's", {k_velmora, k_plainToken, 0, 0}, true},
    };
    SetCardRecord(k_velmora, "Velmora");
    SetCardRecord(k_card, "Other");
    SetToken(k_markerOfVelmora, TokenType{10});
    SetToken(k_markerOfOther, TokenType{10});
    SetToken(k_plainToken, TokenType::Cell);
    m_standIn.SetAnswer(EntryPoint::GetCardInstanceIDFromTokenInstanceID, std::int32_t{k_velmora}, k_markerOfVelmora);
    m_standIn.SetAnswer(EntryPoint::GetCardInstanceIDFromTokenInstanceID, std::int32_t{k_card}, k_markerOfOther);
    Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Play({MakeStep(EventWait(GameEventID::AssignToken, k_velmora)), MakeStep({})});
        Deliver(row.event);
        EXPECT_EQ(GetIndex(), row.bAdvances ? 1 : 0);
    }
}

/// A sync wait without the pause flag leaves the pump to the library's pause event, which holds it until the counted
/// animation lands. Without that event, the begin hook cannot hold it (the animation's destination is not yet busy
/// when the hook runs), so the next result comes while the wait still runs and the step after it misses it.
TEST_F(TutorialHostPumpTest, ASyncWaitWithoutThePauseFlagHoldsTheNextResultOnlyWithTheLibrarysPauseEvent) {
    struct Row {
        const char* name;
        std::uint32_t flags;
        bool bPauseEvent;
        int landedIndex; ///< Where the tutorial is once the card has landed and the library has gone on.
    };
    constexpr std::uint32_t k_sync = TutorialStep::WaitForAnimationSync | TutorialStep::WaitForAnimation;
    const Row rows[] = {
        {"the library's pause event", k_sync, true, 2},
        {"no pause event: the country test goes by while the wait runs, and the wait for it stalls", k_sync, false, 1},
        {"no pause event, and the pause flag holds the library", k_sync | TutorialStep::PauseSimulation, false, 2},
    };
    // A card of its own for each row, which goes from the hand to the discards.
    std::vector<std::int32_t> hand;
    for (std::int16_t card = k_card; card < k_card + static_cast<std::int16_t>(std::size(rows)); ++card) {
        SetCard(card);
        hand.push_back(card);
    }
    m_standIn.SetAnswer(EntryPoint::GetInstanceList, hand, IdList::Hand);
    Start();
    KestrovanAnimationManager& animation = *m_game->GetAnimationManager();
    std::int32_t card = k_card;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Play({MakeStep({.type = Type::Wait, .flags = row.flags, .hint = k_discard, .id = 1}),
              MakeStep(EventWait(GameEventID::CountryTest)), MakeStep({})});
        const GameEvent::OutputEventAnimationCard toDiscard{
            card++, BoardLocation::PlayerHand, k_localInstance, BoardLocation::DiscardedCards, 0, 0};
        if (row.bPauseEvent) {
            const GameEvent::OutputEventPause pause{PauseType::UntilAnimationsToDestinationEnd, k_discard, 0};
            m_standIn.OnUpdate({.events = test::FrameEvents(toDiscard, pause)});
        } else {
            m_standIn.OnUpdate({.events = test::FrameEvents(toDiscard)});
        }
        m_standIn.OnUpdate({.events = test::FrameEvents(GameEvent::CountryTest{k_iraq})});
        TakeUpdateCount();
        ASSERT_TRUE(m_engine.StepUntil([&] { return animation.IsAnimationToDestination(k_discard); }, 50));
        EXPECT_EQ(GetIndex(), 0) << "the card is on its way";
        ASSERT_TRUE(m_engine.StepUntil([&] { return !animation.IsAnimationToDestination(k_discard); }, 2000));
        // Long enough for the library to be asked for the country test and for its popup's hold to pass.
        int updates = 0;
        ASSERT_TRUE(m_engine.StepUntil(
            [&] {
                updates += TakeUpdateCount();
                return updates >= 2;
            },
            200));
        m_engine.Step(5);
        EXPECT_EQ(GetIndex(), row.landedIndex);
        if (PopupManager* popups = m_game->GetPopupManager().Get())
            popups->SetPopup(EPopups::NONE);
        m_engine.Step(2);
    }
}

} // namespace
} // namespace kestrovan
