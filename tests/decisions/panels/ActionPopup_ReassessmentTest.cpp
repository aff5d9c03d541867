/*
 * Drives the reassessment panel of a loaded game and checks what it shows, when it holds the game
 * and what it sends back. Status events go in through OnUpdate and reach the panel as the engine
 * steps, while other tests call the panel directly or let it rebuild from a record. m_standIn
 * plays the library: its answers are set before the code under test asks for them, and its
 * recorded calls are taken afterwards. The last test uses the same fixture for the hotseat screen.
 */
#include "decisions/panels/ActionPopup_Reassessment.h"
#include "decisions/panels/HotseatOverlay.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragTargetZone.h"
#include "framework/localization/UILocalizedText.h"
#include "shell/Avatar_UI.h"
#include "tests/decisions/DecisionSceneFixture.h"

namespace kestrovan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

GameEvent::Reassessment Status(ReassessmentStatus status, std::int32_t instance = 0, std::int32_t index = 0,
                               std::int32_t state = 0) {
    return {.operation_status = status, .instance_id = instance, .index = index, .object_state = state};
}

class Reassessment : public DecisionSceneFixture {
protected:
    // The faction is answered before the game opens, since the popup fetched here is that of the
    // local side. The cast gives null for a popup of another type, which the first test rules out.
    Reassessment() {
        m_standIn.SetAnswer(EntryPoint::GetLocalPlayerFaction, EPlayer::US);
        OpenLoadedGame();
        m_panel = dynamic_cast<ActionPopup_Reassessment*>(m_game->GetReassessmentPopup().Get());
    }

    /// The states of the two cards and the posture.
    std::vector<std::int32_t> GetStates() const {
        // A card's slot reads -1 until a card is placed there, while the posture's starts at 0, so
        // a freshly started panel gives {-1, -1, 0}.
        return {m_panel->GetShownState(0), m_panel->GetShownState(1), m_panel->GetShownState(2)};
    }

    // The zone follows the placing of cards: it is the first card's target after Start and the
    // second's once a card lies at index 0.
    DragTargetZone* GetZone() const {
        return m_game->GetDragManager()->GetDragTargetZone(ActionPopup_Reassessment::k_dragZoneSlot);
    }

    ActionPopup_Reassessment* m_panel = nullptr;
};

TEST_F(Reassessment, FollowsTheLibrarysStatusesAndHoldsTheGameUntilDismissCommits) {
    ASSERT_NE(m_panel, nullptr) << "the local side's panel is the active one";
    OnUpdate(::test::FrameEvents(Status(ReassessmentStatus::Start, 0)));
    m_engine.Step(2);
    ASSERT_TRUE(m_panel->IsPanelShown());
    EXPECT_THAT(GetStates(), ElementsAre(-1, -1, 0));
    EXPECT_EQ(m_panel->m_promptText->GetKeyText(), "Key_Reassess_SelectCard");
    EXPECT_EQ(GetZone(), m_panel->m_cardDragTargets[0].Get());

    OnUpdate(::test::FrameEvents(Status(ReassessmentStatus::PlaceCard, 31, 0, 2)));
    m_engine.Step(2);
    EXPECT_EQ(GetZone(), m_panel->m_cardDragTargets[1].Get());
    // Both events travel in one update: card 32 enters slot 1 with state 1, and the card at index
    // 0 goes from its placed state 2 to 3, which makes {3, 1, 0}.
    OnUpdate(::test::FrameEvents(Status(ReassessmentStatus::PlaceCard, 32, 1, 1),
                                 Status(ReassessmentStatus::SetCardState, 0, 0, 3)));
    m_engine.Step(2);
    EXPECT_THAT(GetStates(), ElementsAre(3, 1, 0));
    EXPECT_EQ(m_panel->GetCardInstanceID(1), 32);

    OnUpdate(::test::FrameEvents(Status(ReassessmentStatus::MayDismiss)), {}, true);
    m_engine.Step(2);
    EXPECT_TRUE(m_panel->BlockGameUpdate());
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::BlockingReassessment);
    // Earlier calls are dropped here, so a commit found below must come from the dismissal.
    m_standIn.TakeCalls();
    // The scene's prompt has nothing to do with committing.
    m_panel->m_promptRoot = nullptr;
    m_panel->OnButtonPressedDismiss();
    EXPECT_THAT(m_standIn.TakeCalls(), Contains("CommitTemporaryMoveBuffer()"));
    EXPECT_FALSE(m_panel->IsPanelShown());
    EXPECT_FALSE(m_panel->BlockGameUpdate());
}

TEST_F(Reassessment, RefusesInvalidPlacesAndStatesAndChangesNothing) {
    m_panel->StartReassessment(1);
    // In turn: index 2 is the posture's slot and takes no card, 0 is no card instance, state 4 is
    // out of range, and index -1 lies before the first slot.
    for (const auto& [card, index, state] : {std::tuple{31, 2, 0}, {0, 0, 0}, {31, 0, 4}, {31, -1, 0}}) {
        m_panel->PlaceCard(card, index, state);
        EXPECT_THAT(GetStates(), ElementsAre(-1, -1, 0));
    }
    m_panel->SetCardState(3, 1);
    m_panel->SetCardState(-1, 1);
    EXPECT_THAT(GetStates(), ElementsAre(-1, -1, 0));
    // Four refused placements and two refused state changes log the same message once each, hence
    // 6.
    EXPECT_EQ(std::ranges::count(m_engine.GetErrors(), std::string("ActionPopup_Reassessment: invalid data!")), 6);
}

TEST_F(Reassessment, RebuildsFromTheLibrarysRecordWithTheCardsThatItsButtonsResolve) {
    // The record has to be in place before RebuildInterface reads it. Its card states 2 and 1 and
    // its posture state 1 come out as {2, 1, 1}.
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerReassessmentState,
                        GameData::PlayerReassessmentState{.reassCardInstance1 = 31,
                                                          .reassCardState1 = 2,
                                                          .reassCardInstance2 = 32,
                                                          .reassCardState2 = 1,
                                                          .newPosture = Posture::Hard,
                                                          .postureState = 1,
                                                          .reassResolveStarted = 1});
    m_panel->RebuildInterface();
    EXPECT_TRUE(m_panel->IsPanelShown());
    EXPECT_THAT(GetStates(), ElementsAre(2, 1, 1));
    EXPECT_EQ(m_panel->m_promptText->GetKeyText(), "Key_Reassess_ResolveOrder");
    GetOptions().Reset();
    // The option names instance 32, which the record puts in the second card's place, so button 1
    // shows and button 0 does not.
    OnUpdate({}, ::test::MakeOptions({{SelectionHint::None, 32}}));
    m_engine.Step(3);
    m_panel->UpdateSelectionState(true);
    EXPECT_FALSE(m_panel->m_cardButtons[0]->IsActiveSelf());
    EXPECT_TRUE(m_panel->m_cardButtons[1]->IsActiveSelf());
    m_panel->OnSelectionButtonPressed(1);
    EXPECT_EQ(m_panel->GetShownState(1), ActionPopup_Reassessment::k_stateResolved);
}

TEST_F(Reassessment, ChoosesTheHardPostureWhenBothAreOffered) {
    m_panel->StartReassessment(2);
    // Soft stands first in the list, so the expected SelectGameOption(1) proves that the panel
    // looks for the hard posture's hint and sends that option's position.
    OnUpdate({}, ::test::MakeOptions({{SelectionHint::SoftPosture, 0}, {SelectionHint::HardPosture, 0}}));
    m_engine.Step(3);
    m_standIn.TakeCalls();
    m_panel->UpdateSelectionState(true);
    ASSERT_TRUE(m_panel->m_postureButton->IsActiveSelf());
    m_panel->OnSelectionButtonPressed(ActionPopup_Reassessment::k_postureSlot);
    EXPECT_THAT(m_standIn.TakeCalls(), Contains("SelectGameOption(1)"));
    EXPECT_EQ(m_panel->GetShownState(2), 1);
}

TEST_F(Reassessment, HidesAtOnceWithoutADismissButton) {
    m_panel->StartReassessment(1);
    m_panel->ShowPanel();
    m_panel->m_ButtonDismiss = nullptr;
    // With no button to press, the player could not release the panel, so it must hide itself and
    // let the game go on.
    m_panel->SetDismissVisible();
    EXPECT_FALSE(m_panel->IsPanelShown());
    EXPECT_FALSE(m_panel->BlockGameUpdate());
}

TEST_F(Reassessment, TheHotseatScreenNamesTheNextPlayerAndHandsOverOnATap) {
    auto* overlay = dynamic_cast<HotseatOverlay*>(m_game->GetRefs().m_HotseatScreen.Get());
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->IsVisible());
    m_standIn.SetAnswer(EntryPoint::GetLocalPlayerIndex, k_opponent);
    m_standIn.SetAnswer(EntryPoint::GetGamePlayerInfo,
                        GamePlayerInfo{.userID = k_opponent,
                                       .faction = static_cast<std::uint32_t>(EPlayer::US),
                                       .avatarIndex0 = 4,
                                       .avatarIndex1 = 99,
                                       .displayName = DisplayName("<b>Bob")},
                        k_opponent);
    m_engine.Step(2);
    ASSERT_TRUE(overlay->IsVisible());
    // The name's angle brackets are escaped, so that the label prints them as characters and does
    // not read them as formatting.
    EXPECT_EQ(overlay->m_PlayerNameText->GetText(), "<lt>b<gt>Bob");
    // An avatar beyond the list shows avatar 1.
    EXPECT_EQ(overlay->m_PlayerAvatar->GetIndex(), 1);
    EXPECT_EQ(m_game->GetPumpGate(), PumpGate::HotseatWait);
    // The desktop's screen is clicked, not tapped.
    const auto* press = overlay->m_HotseatBase->FindChild("Press")->GetComponent<engine::RichLabel>();
    EXPECT_EQ(press->GetText(), "Click to take your turn.");
    // The gate stays at HotseatWait until this click, which hides the screen and ends the wait
    // after the turn.
    m_engine.Click(*overlay->m_HotseatBase);
    m_engine.Step();
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_FALSE(m_game->IsWaitingAfterTurn());
}

} // namespace
} // namespace kestrovan::test
