#include "decisions/popups/ActionPopup_Leak.h"
#include "board/countries/KestrovanCountry.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "decisions/popups/ActionPopup_MissionAcomplished.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/animation/AnimationLocator.h"
#include "tests/decisions/DecisionSceneFixture.h"

namespace kestrovan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ChoicePopups : public DecisionSceneFixture {
protected:
    ChoicePopups() { OpenLoadedGame(); }

    void Offer(standin::OptionList options) {
        // Options of an earlier offer are cleared first, so that positions count within the new
        // list alone.
        GetOptions().Reset();
        OnUpdate({}, std::move(options));
        m_engine.Step(3);
    }
};

TEST_F(ChoicePopups, LeakWithoutTheBoardsManagersClosesAndCommitsNothing) {
    auto& leak = GetPopup<ActionPopup_Leak>(EPopups::LEAK);
    Offer(::test::MakeOptions({{SelectionHint::LeakToken, 301}, {SelectionHint::LeakToken, 302}}));
    GetHost().SetPopup(EPopups::LEAK);
    leak.UpdateDisplay(*m_game, 0);
    EXPECT_THAT(m_engine.GetErrors(), Contains("ActionPopup_Leak: missing manager!"));
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::NONE);
    // A slot is switched on by hand, so that the commit has something picked and still must send
    // nothing, as the popup was never filled.
    leak.m_leakEffectSlots[0].toggleSlot->SetOn(true);
    m_standIn.TakeCalls();
    leak.OnActionButtonCommit();
    EXPECT_THAT(m_standIn.TakeCalls(), Not(Contains(testing::StartsWith("SelectGameOption"))));
}

// The first step leaves the map and its Commit button free for the choice of the country; the test opens the popup,
// and the last step holds the game until it is closed.
TEST_F(ChoicePopups, MissionAccomplishedOpensWithItsFirstTestAndHoldsTheGameOnlyWhileItsCloseButtonShows) {
    auto& mission = GetPopup<ActionPopup_MissionAcomplished>(EPopups::SETUP_MISSION_ACCOMPLISHED);
    OnUpdate(::test::FrameEvents(GameEvent::MissionAccomplished{.step = 1}));
    m_engine.Step(2);
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::NONE) << "nothing to show yet";
    // The data packs three numbers four bits apart; shifts bind tighter than the bitwise or, so
    // this is 2 + 32 + 256 = 0x122.
    OnUpdate(::test::FrameEvents(GameEvent::CountryTest{.countryID = 7, .countryData = 2 | 2 << 4 | 1 << 8}));
    m_engine.Step(3);
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::SETUP_MISSION_ACCOMPLISHED);
    EXPECT_FALSE(mission.BlockGameUpdate());
    OnUpdate(::test::FrameEvents(GameEvent::MissionAccomplished{.step = 2}));
    m_engine.Step(3);
    // Step 2 is what makes the popup hold the game; the test shown before it left the gate open.
    EXPECT_TRUE(mission.BlockGameUpdate());
    mission.OnActionButtonCheck();
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::NONE);
}

TEST_F(ChoicePopups, MissionAccomplishedLogsATestThatNoNodeCanShow) {
    auto& mission = GetPopup<ActionPopup_MissionAcomplished>(EPopups::SETUP_MISSION_ACCOMPLISHED);
    // With no nodes left, the test has nowhere to go and must end in a logged error, not in an
    // access past the list.
    mission.m_countryNodes.clear();
    mission.HandleCountryTest(*m_game, 7, 0x231);
    EXPECT_THAT(m_engine.GetErrors(), Contains("ActionPopup_MissionAccomplished: no available country node"));
}

/// The same over the board, whose countries and markers the library's answers describe.
class ChoicePopupsOnTheBoard : public DecisionSceneFixture {
protected:
    static constexpr std::int32_t k_iraq = 302;
    static constexpr std::int32_t k_pakistan = 303;
    static constexpr std::int32_t k_effectCard = 160;

    ChoicePopupsOnTheBoard() : DecisionSceneFixture(standin::TestMode::Scripted, engine::Vector2{1280, 720}) {
        // The board's pieces need the backend's resources; its frames need not be drawn.
        m_engine.GetServices().Get<engine::Backend>().SetPresenting(false);
        std::vector<std::int32_t> countries;
        for (const auto& [id, name] : {std::pair{k_iraq, "Iraq"}, std::pair{k_pakistan, "Pakistan"}}) {
            GameData::CountryData country{};
            country.country_instance_id = id;
            country.country_religion = Religion::Muslim1;
            country.country_name.SetText(name);
            m_standIn.SetAnswer(EntryPoint::GetInstanceData, country, InstanceType::Country, id);
            countries.push_back(id);
        }
        // The list names just the countries whose data was answered above, and the game opens
        // after both, so that the board finds them when it asks.
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, countries, IdList::Countries);
        for (const std::int32_t card : {157, 158, k_effectCard})
            SetCard(card);
        OpenLoadedGame();
    }

    void SetCard(std::int32_t id) {
        GameData::CardData card{};
        card.card_instance_id = id;
        card.card_type = 1;
        // Id 160 gives number 60 and template Card060. The fixed zero in the template's name suits
        // two-digit numbers, so ids should stay between 110 and 199.
        card.card_number = id - 100;
        card.card_name.SetText("Card " + std::to_string(id));
        card.card_template.SetText("Card0" + std::to_string(id - 100));
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, card, InstanceType::Card, id);
    }

    /// An event marker on the board that carries the card.
    void PutMarker(std::int16_t id, std::int32_t card) {
        const GameData::TokenData token{.token_instance_id = id, .token_type = TokenType{10}};
        m_standIn.SetAnswer(EntryPoint::GetInstanceData, token, InstanceType::Token, id);
        // The marker's data and its card are answered before the token manager is asked for the
        // id. ASSERT_NE needs a function that returns void, and its failure leaves this helper but
        // not the test that called it.
        m_standIn.SetAnswer(EntryPoint::GetCardInstanceIDFromTokenInstanceID, card, id);
        ASSERT_NE(m_game->GetTokenManager()->GetTokenFromInstanceID(id, true), nullptr);
    }

    void Offer(standin::OptionList options) {
        GetOptions().Reset();
        OnUpdate({}, std::move(options));
        m_engine.Step(3);
        // Calls made while the options arrive are dropped, so that TakeSelections sees what the
        // test's own presses send.
        m_standIn.TakeCalls();
    }

    std::vector<std::string> TakeSelections() {
        std::vector<std::string> selections;
        // TakeCalls empties the record, so each check covers the time since the one before; calls
        // other than selections are lost with it.
        for (std::string& call : m_standIn.TakeCalls()) {
            if (call.starts_with("SelectGameOption"))
                selections.push_back(std::move(call));
        }
        return selections;
    }
};

TEST_F(ChoicePopupsOnTheBoard, LeakFillsItsSlotsInTheOrderOfTheOptionsAndCommitsThePickedMarkerByIdAndHint) {
    PutMarker(406, 157);
    PutMarker(407, 158);
    PutMarker(408, 157);
    // Another choice on the second marker comes first, and a marker that is not on the board leaves its slot empty.
    Offer(::test::MakeOptions({{SelectionHint::TestCountry, 407},
                               {SelectionHint::LeakToken, 406},
                               {SelectionHint::LeakToken, 999},
                               {SelectionHint::LeakToken, 407},
                               {SelectionHint::LeakToken, 408},
                               {SelectionHint::LeakToken, 996},
                               {SelectionHint::LeakToken, 997},
                               {SelectionHint::LeakToken, 998}}));
    // The options are already there when this event opens the popup, which fills its slots from
    // them. Slots count the LeakToken options alone: 406 goes to slot 0, the absent 999 leaves
    // slot 1 empty with id 0, and 407 goes to slot 2.
    OnUpdate(::test::FrameEvents(GameEvent::LeakEvent{k_effectCard}));
    m_engine.Step(3);
    auto& leak = GetPopup<ActionPopup_Leak>(EPopups::LEAK);
    ASSERT_EQ(GetHost().GetActivePopup(), EPopups::LEAK);
    // Seven LeakToken options meet six slots, so the last one, 998, has no place and is logged.
    EXPECT_THAT(m_engine.GetErrors(), Contains("ActionPopup_Leak: too many selectable tokens!"));
    const auto& slots = leak.m_leakEffectSlots;
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(slots[0].tokeninstanceID, 406);
    EXPECT_EQ(slots[1].tokeninstanceID, 0);
    EXPECT_EQ(slots[2].tokeninstanceID, 407);
    EXPECT_TRUE(slots[0].root->IsActiveSelf());
    EXPECT_FALSE(slots[1].root->IsActiveSelf());
    ASSERT_EQ(slots[0].tokenLocator->GetChildCount(), 1);
    EXPECT_NE(slots[0].tokenLocator->GetChild(0), m_game->GetTokenManager()->GetTokenFromInstanceID(406, false))
        << "the slot shows a copy, and the marker stays on the board";
    ASSERT_TRUE(slots[2].effectCard);
    EXPECT_FALSE(slots[2].effectCard->IsActiveSelf()) << "a marker's card shows only while it is picked";
    EXPECT_EQ(leak.m_EffectCardLocator->GetObject().GetChildCount(), 1);

    // Confirming with no slot picked must send nothing and leave the popup open for the pick
    // below.
    m_engine.Click(leak.m_confirmButton->GetObject());
    EXPECT_THAT(TakeSelections(), IsEmpty()) << "nothing is picked yet";
    m_engine.Click(*slots[2].root);
    EXPECT_TRUE(slots[2].effectCard->IsActiveSelf());
    EXPECT_TRUE(leak.m_confirmButton->IsInteractable());
    m_engine.Click(leak.m_confirmButton->GetObject());
    // Marker 407 is offered at position 0 as TestCountry and at position 3 as LeakToken. Matching
    // by id alone would send 0, and sending the slot's index would give 2.
    EXPECT_THAT(TakeSelections(), ElementsAre("SelectGameOption(3)"));
    EXPECT_EQ(GetHost().GetActivePopup(), EPopups::NONE);
}

TEST_F(ChoicePopupsOnTheBoard, MissionAccomplishedRerollsOnlyASelectableCountryAndShowsItsRerollInTheSameNode) {
    OnUpdate(::test::FrameEvents(GameEvent::MissionAccomplished{.step = 1},
                                 GameEvent::CountryTest{.countryID = k_iraq, .countryData = 2 | 2 << 4 | 1 << 8},
                                 GameEvent::CountryTest{.countryID = k_pakistan, .countryData = 2 | 5 << 4 | 2 << 8}));
    m_engine.Step(6);
    auto& mission = GetPopup<ActionPopup_MissionAcomplished>(EPopups::SETUP_MISSION_ACCOMPLISHED);
    ASSERT_EQ(GetHost().GetActivePopup(), EPopups::SETUP_MISSION_ACCOMPLISHED);
    const auto& nodes = mission.m_countryNodes;
    // Nodes fill in the order in which the tests arrive, so Iraq takes node 0 and Pakistan node 1.
    ASSERT_TRUE(nodes[0].country && nodes[1].country);
    EXPECT_EQ(nodes[0].country->GetCountryInstanceID(), k_iraq);
    EXPECT_EQ(nodes[1].country->GetCountryInstanceID(), k_pakistan);

    // Pakistan's option carries another hint, which must not give it a reroll. It stands first, so
    // Iraq's choice is position 1 although its node is 0.
    Offer(::test::MakeOptions({{SelectionHint::LeakToken, k_pakistan}, {SelectionHint::TestCountry, k_iraq}}));
    EXPECT_TRUE(nodes[0].rerollButton->IsActiveSelf());
    EXPECT_FALSE(nodes[1].rerollButton->IsActiveSelf()) << "Pakistan has no reroll to choose";
    // Node 1 has no reroll on offer and 7 is no filled node; a direct call for either must send
    // nothing.
    mission.OnRerollButtonPressed(1);
    mission.OnRerollButtonPressed(7);
    EXPECT_THAT(TakeSelections(), IsEmpty());
    m_engine.Click(*nodes[0].rerollButton);
    EXPECT_THAT(TakeSelections(), ElementsAre("SelectGameOption(1)"));
    // The button goes as soon as it is used, so the same reroll cannot be chosen twice.
    EXPECT_FALSE(nodes[0].rerollButton->IsActiveSelf());

    // The reroll's test fills Iraq's node again, beside its first roll.
    OnUpdate(::test::FrameEvents(GameEvent::CountryTest{.countryID = k_iraq, .countryData = 2 | 6 << 4 | 2 << 8}));
    m_engine.Step(3);
    // Iraq's node now holds two dice, the first roll and the reroll, while Pakistan's keeps its
    // one. Node 2 stays hidden, which shows that a second test of a known country takes no new
    // node.
    EXPECT_EQ(nodes[0].resultDiceLocator->GetObject().GetChildCount(), 2);
    EXPECT_EQ(nodes[1].resultDiceLocator->GetObject().GetChildCount(), 1);
    EXPECT_FALSE(nodes[2].root->IsActiveSelf());
}

} // namespace
} // namespace kestrovan::test
