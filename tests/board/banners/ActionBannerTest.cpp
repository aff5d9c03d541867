/*
 * Opens a loaded game, drives its action banner manager and reads back which banners are drop
 * zones, which are shown, and whether the base and the bottom group are up. Zones are read from
 * the drag manager, so a banner counts as one only once it is registered there. The first four
 * tests choose a side, which decides what banners there are, and three of them then pass hints
 * with three flags. The last two rely on the popup manager and on the opening of the game instead.
 */
#include "board/banners/ActionBannerManager.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragTargetZone.h"
#include "tests/board/BoardFixture.h"

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using H = SelectionHint;
using M = ActionBannerManager;

class ActionBanners : public BoardFixture {
protected:
    ActionBanners() {
        OpenLoadedGame();
        m_banners = m_game->GetRefs().m_ActionBannerManager.Get();
        m_drag = m_game->GetRefs().m_DragManager.Get();
    }

    /// The captions of the banners that are drop zones, by zone.
    std::map<std::size_t, std::string> GetZones() const {
        std::map<std::size_t, std::string> zones;
        // Slot 0 is walked too, and a slot without a zone leaves no entry, so comparing whole maps
        // also catches a zone that should not be there.
        for (std::size_t slot = 0; slot < DragManager::k_zoneSlotCount; ++slot) {
            if (const DragTargetZone* zone = m_drag->GetDragTargetZone(slot))
                zones[slot] = zone->GetObject().GetName();
        }
        return zones;
    }

    std::vector<std::string> GetShownBanners() const {
        std::vector<std::string> shown;
        // Goes up the slots, so the names come out in slot order whatever the order of the hints.
        // A slot without a banner gives null and is passed over.
        for (std::size_t slot = 1; slot < M::k_slotCount; ++slot) {
            const engine::SceneObject* banner = m_banners->GetActiveBanner(slot);
            if (banner && banner->IsActiveSelf())
                shown.push_back(banner->GetName());
        }
        return shown;
    }

    bool IsBottomGroupShown() const {
        const auto group = m_banners->GetActiveBottomGroup();
        // The test for an empty group is needed because all_of is true for an empty range: with no
        // side chosen, the group would count as shown.
        return !group.empty() && std::ranges::all_of(group, [](const auto& banner) { return banner->IsActiveSelf(); });
    }

    bool IsBaseShown() const { return m_banners->m_BannerBase->IsActiveSelf(); }

    M* m_banners = nullptr;
    DragManager* m_drag = nullptr;
};

TEST_F(ActionBanners, EachSideInstallsItsOwnBannersAsZonesOneToEighteen) {
    // Slots 1 to 4, 15 and 16 are common to both sides. A switch must also clear: a US zone left
    // in slot 5 or 11 would make the jihadist map differ.
    const std::map<std::size_t, std::string> us = {
        {1, "${Key_Take}"},          {2, "${AB_PlayEvent}"},       {3, "${AB_OpponentEvent}"},
        {4, "${AB_AutomaticEvent}"}, {5, "${AB_US_Reassessment}"}, {11, "${AB_US_WarOfIdeas}"},
        {12, "${AB_US_Deploy}"},     {13, "${AB_US_Disrupt}"},     {14, "${AB_US_Alert}"},
        {15, "${AB_Reserves}"},      {16, "${AB_Discard}"},        {17, "${Key_DiscardLastCard}"},
        {18, "${Key_HoldLastCard}"}};
    const std::map<std::size_t, std::string> jihadist = {
        {1, "${Key_Take}"},         {2, "${AB_PlayEvent}"}, {3, "${AB_OpponentEvent}"}, {4, "${AB_AutomaticEvent}"},
        {6, "${AB_JH_Recruit}"},    {7, "${AB_JH_Travel}"}, {8, "${AB_JH_Jihad}"},      {9, "${AB_JH_Plot}"},
        {10, "${AB_JH_FirstPlot}"}, {15, "${AB_Reserves}"}, {16, "${AB_Discard}"}};
    m_banners->SetLocalSuperpower(EPlayer::US);
    EXPECT_EQ(GetZones(), us);
    EXPECT_EQ(m_banners->GetActiveBottomGroup().size(), 6U);
    m_banners->SetLocalSuperpower(EPlayer::JIHADIST);
    EXPECT_EQ(GetZones(), jihadist);
    m_banners->SetLocalSuperpower(EPlayer::NONE);
    EXPECT_THAT(GetZones(), IsEmpty());
    EXPECT_THAT(m_banners->GetActiveBottomGroup(), IsEmpty());
}

TEST_F(ActionBanners, ACardsHintsShowTheirBannersInTheirOrderAndTheOtherSidesHintsShowNothing) {
    m_banners->SetLocalSuperpower(EPlayer::JIHADIST);
    // The hints stand in another order than the slots, where Take, PlayEvent and Recruit have 1, 2
    // and 6. WarOfIdeas belongs to slot 11, which this side does not have, so it adds nothing.
    const std::vector<SelectionHint> hints = {H::PutBackCard, H::Recruit, H::PlayEvent, H::WarOfIdeas, H::TakeCard};
    m_banners->DisplayActionBannersForHints(hints, false, false, false);
    EXPECT_THAT(GetShownBanners(), ElementsAre("${Key_Take}", "${AB_PlayEvent}", "${AB_JH_Recruit}"));
    EXPECT_TRUE(IsBaseShown());
    EXPECT_FALSE(IsBottomGroupShown());
    m_banners->HideAllActionBanners();
    EXPECT_THAT(GetShownBanners(), IsEmpty());
    EXPECT_FALSE(IsBaseShown());

    m_banners->DisplayActionBannersForHints(std::vector{H::WarOfIdeas}, false, false, false);
    EXPECT_THAT(GetShownBanners(), IsEmpty());
    EXPECT_FALSE(IsBaseShown());
}

TEST_F(ActionBanners, TheReassessmentBannerComesBeforeDiscardAndTakeUnlessItsPanelIsShown) {
    m_banners->SetLocalSuperpower(EPlayer::US);
    const std::vector<SelectionHint> hints = {H::TakeCard, H::DiscardCard, H::PlayForReassessment};
    m_banners->DisplayActionBannersForHints(hints, false, false, false);
    EXPECT_THAT(GetShownBanners(), ElementsAre("${AB_US_Reassessment}"));
    m_banners->HideAllActionBanners();
    // The second flag stands for the shown panel and takes the reassessment banner out. Discard
    // then wins over Take, although TakeCard comes first in the hints and has the lower slot.
    m_banners->DisplayActionBannersForHints(hints, false, true, false);
    EXPECT_THAT(GetShownBanners(), ElementsAre("${AB_Discard}"));
    m_banners->HideAllActionBanners();
    // A card that was just picked up shows only the banners of the hints of its new options.
    m_banners->DisplayActionBannersForHints(hints, true, false, false);
    EXPECT_THAT(GetShownBanners(), IsEmpty());
}

TEST_F(ActionBanners, DisabledBannersShowNothingButTheOpponentEventsBottomGroup) {
    m_banners->SetLocalSuperpower(EPlayer::US);
    // A banner is put up first, so that disabling has something to hide.
    m_banners->DisplayActionBannersForHints(std::vector{H::PlayEvent}, false, false, false);
    m_banners->SetDisableAllActionBanners(true);
    EXPECT_THAT(GetShownBanners(), IsEmpty());
    m_banners->DisplayActionBannersForHints(std::vector{H::PlayEvent, H::PlayOpponentEvent}, false, false, true);
    EXPECT_THAT(GetShownBanners(), IsEmpty());
    EXPECT_FALSE(IsBaseShown());
    EXPECT_TRUE(IsBottomGroupShown());

    // Enabling shows nothing by itself.
    m_banners->SetDisableAllActionBanners(false);
    EXPECT_THAT(GetShownBanners(), IsEmpty());
}

TEST_F(ActionBanners, APopupDisablesTheBannersUntilItCloses) {
    m_game->GetPopupManager()->SetPopup(EPopups::GAME_OVER);
    EXPECT_TRUE(m_banners->GetDisableAllActionBanners());
    m_game->GetPopupManager()->SetPopup(EPopups::NONE);
    EXPECT_FALSE(m_banners->GetDisableAllActionBanners());
}

TEST_F(ActionBanners, TheSwitchToTheLocalSideInstallsItsBanners) {
    // The fixture's stand-in gives the local player the US side.
    EXPECT_EQ(m_drag->GetDragTargetZone(11) != nullptr, GetLibrary().GetLocalPlayerFaction() == EPlayer::US);
    EXPECT_EQ(m_drag->GetDragTargetZone(6) != nullptr, GetLibrary().GetLocalPlayerFaction() == EPlayer::JIHADIST);
}

} // namespace
} // namespace kestrovan
