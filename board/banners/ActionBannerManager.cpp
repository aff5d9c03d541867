/*
 * Keeps the local side's banners in an array indexed by slot and installs their drop zones in the
 * drag manager under the same numbers. SetLocalSuperpower has to run first, since until then the
 * slots are empty and the display calls find nothing to show. Those calls end in Display, which
 * respects the disable flag and keeps the backdrop in step, while the bottom group is switched
 * apart from both. Each late frame then compares the dragged card's hint with the zones' hints to
 * light one banner and dim the rest.
 */
#include "board/banners/ActionBannerManager.h"

#include "board/banners/ActionBannerLook.h"
#include "engine/core/SceneObject.h"
#include "framework/dragdrop/DragManager.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/dragdrop/DragTargetZone.h"

#include <algorithm>

namespace kestrovan {
namespace {

using Banner = engine::Handle<engine::SceneObject> ActionBannerManager::*;
using M = ActionBannerManager;

// The zone slots and the drag manager's agree once, here, so that installing the zones can never write past its
// array.
static_assert(DragManager::k_zoneSlotCount >= M::k_slotCount, "Every active banner needs a drop zone slot.");

/// Each side's banner of every active slot, or none where the side has no such operation.
constexpr std::array<Banner, M::k_slotCount> k_usBanners = {
    nullptr,
    &M::m_BannerGenericUS,
    &M::m_BannerPlayEventUS,
    &M::m_BannerOpponentEventUS,
    &M::m_BannerAutomaticEventUS,
    &M::m_BannerPlayReassessmentUS,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    &M::m_BannerOpsWarOfIdeasUS,
    &M::m_BannerOpsDeployUS,
    &M::m_BannerOpsDisruptUS,
    &M::m_BannerOpsAlertUS,
    &M::m_BannerOpsReservesUS,
    &M::m_BannerDiscardUS,
    &M::m_BannerDiscardLastCardUS,
    &M::m_BannerHoldLastCardUS,
};
// The position in the array is the Slot value, so an entry without a banner still needs its
// nullptr. Here 5, 11 to 14, 17 and 18 are empty; on the US side it is 6 to 10.
constexpr std::array<Banner, M::k_slotCount> k_jihadistBanners = {
    nullptr,
    &M::m_BannerGenericJihadist,
    &M::m_BannerPlayEventJihadist,
    &M::m_BannerOpponentEventJihadist,
    &M::m_BannerAutomaticEventJihadist,
    nullptr,
    &M::m_BannerOpsRecruitJihadist,
    &M::m_BannerOpsTravelJihadist,
    &M::m_BannerOpsJihadJihadist,
    &M::m_BannerOpsPlotJihadist,
    &M::m_BannerOpsPlotFirstJihadist,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    &M::m_BannerOpsReservesJihadist,
    &M::m_BannerDiscardJihadist,
    nullptr,
    nullptr,
};
constexpr Banner k_usBottom[] = {&M::m_BannerPlayReassessmentUSBottom, &M::m_BannerOpsWarOfIdeasUSBottom,
                                 &M::m_BannerOpsDeployUSBottom,        &M::m_BannerOpsDisruptUSBottom,
                                 &M::m_BannerOpsAlertUSBottom,         &M::m_BannerOpsReservesUSBottom};
constexpr Banner k_jihadistBottom[] = {&M::m_BannerOpsRecruitJihadistBottom,   &M::m_BannerOpsTravelJihadistBottom,
                                       &M::m_BannerOpsJihadJihadistBottom,     &M::m_BannerOpsPlotJihadistBottom,
                                       &M::m_BannerOpsPlotFirstJihadistBottom, &M::m_BannerOpsReservesJihadistBottom};

/// The hints whose banner a card's drag shows, with that banner's slot.
constexpr std::pair<SelectionHint, M::Slot> k_hintBanners[] = {
    {SelectionHint::PlayEvent, M::PlayEvent},
    {SelectionHint::PlayOpponentEvent, M::OpponentEvent},
    {SelectionHint::PlayAutomaticEvent, M::AutomaticEvent},
    {SelectionHint::PlayForReserves, M::OpsReserves},
    {SelectionHint::Recruit, M::OpsRecruit},
    {SelectionHint::Travel, M::OpsTravel},
    {SelectionHint::Jihad, M::OpsJihad},
    {SelectionHint::Plot, M::OpsPlot},
    {SelectionHint::FirstPlot, M::OpsPlotFirst},
    {SelectionHint::WarOfIdeas, M::OpsWarOfIdeas},
    {SelectionHint::Deploy, M::OpsDeploy},
    {SelectionHint::Disrupt, M::OpsDisrupt},
    {SelectionHint::Alert, M::OpsAlert},
    {SelectionHint::HoldLastCard, M::OpsHoldLast},
    {SelectionHint::DiscardLastCard, M::OpsDiscardLast},
};

// An empty handle is skipped, so a banner missing from the scene needs no check by the callers.
void SetActive(const engine::Handle<engine::SceneObject>& object, bool bActive) {
    if (object)
        object->SetActive(bActive);
}

bool Has(std::span<const SelectionHint> hints, SelectionHint hint) {
    return std::ranges::find(hints, hint) != hints.end();
}

} // namespace

// Any side other than US or JIHADIST empties every slot and the bottom group, and clears the zones
// by passing null for them.
void ActionBannerManager::SetLocalSuperpower(EPlayer side) {
    m_ActiveBanner_OppEventList.clear();
    const std::array<Banner, k_slotCount>* banners = side == EPlayer::US         ? &k_usBanners
                                                     : side == EPlayer::JIHADIST ? &k_jihadistBanners
                                                                                 : nullptr;
    for (std::size_t slot = 0; slot < k_slotCount; ++slot) {
        const Banner banner = banners ? (*banners)[slot] : nullptr;
        // The handle is copied here, so a banner member assigned later takes effect only with the
        // next call.
        m_ActiveBanners[slot] = banner ? this->*banner : engine::Handle<engine::SceneObject>();
    }
    if (banners) {
        for (const Banner bottom :
             side == EPlayer::US ? std::span<const Banner>(k_usBottom) : std::span<const Banner>(k_jihadistBottom)) {
            if (this->*bottom)
                m_ActiveBanner_OppEventList.push_back(this->*bottom);
        }
    }
    for (const auto& bottom : m_ActiveBanner_OppEventList)
        SetActive(bottom, false);
    if (!m_DragManager)
        return;
    // Slots without a banner are passed on as null rather than skipped. After a change from US to
    // JIHADIST, slots 11 to 14 would otherwise keep the US zones.
    for (std::size_t slot = 1; slot < k_slotCount; ++slot) {
        engine::SceneObject* banner = m_ActiveBanners[slot].Get();
        m_DragManager->SetDragTargetZone(slot, banner ? banner->GetComponent<DragTargetZone>() : nullptr);
    }
}

void ActionBannerManager::SetDisableAllActionBanners(bool bDisable) {
    // A repeated disable stops here and hides nothing, not even a bottom group shown since the
    // first one.
    if (bDisable == m_DisableAllActionBanners)
        return;
    m_DisableAllActionBanners = bDisable;
    if (bDisable)
        HideAllActionBanners();
}

// Expects a slot below k_slotCount. A slot that the side lacks is ignored: OpsRecruit does nothing
// while the US set is active.
void ActionBannerManager::Display(std::size_t slot) {
    if (m_DisableAllActionBanners || !m_ActiveBanners[slot])
        return;
    m_ActiveBanners[slot]->SetActive(true);
    UpdateBannerBase();
}

void ActionBannerManager::DisplayActionBannerOpponentEvent() {
    Display(OpponentEvent);
    SetActionBannersForOpponentEvent();
}

void ActionBannerManager::HideActionBannerGeneric() {
    SetActive(m_ActiveBanners[Generic], false);
    // The backdrop goes only if no other active banner is still shown.
    UpdateBannerBase();
}

// Leaves the backdrop alone, since UpdateBannerBase counts the slots' banners and not the bottom
// group.
void ActionBannerManager::SetActionBannersForOpponentEvent() {
    for (const auto& bottom : m_ActiveBanner_OppEventList)
        SetActive(bottom, true);
}

void ActionBannerManager::HideAllActionBanners() {
    for (const auto& banner : m_ActiveBanners)
        SetActive(banner, false);
    for (const auto& bottom : m_ActiveBanner_OppEventList)
        SetActive(bottom, false);
    // With every slot's banner now off, this is the result that UpdateBannerBase would reach.
    SetActive(m_BannerBase, false);
}

void ActionBannerManager::UpdateBannerBase() {
    if (!m_BannerBase)
        return;
    const bool bAnyShown =
        std::ranges::any_of(m_ActiveBanners, [](const auto& banner) { return banner && banner->IsActiveSelf(); });
    m_BannerBase->SetActive(bAnyShown);
}

// Adds to what is already shown and hides nothing first. For a card not picked up with the hints
// DiscardCard and PlayEvent, slot 16 comes from the first part and slot 2 from the loop.
void ActionBannerManager::DisplayActionBannersForHints(std::span<const SelectionHint> hints, bool bPickedUp,
                                                       bool bReassessmentPanelShown, bool bOpponentEventSelectable) {
    if (!bPickedUp) {
        // A reassessment hint with the panel open falls through to the next cases, so the same
        // card can still show the discard or the generic banner.
        if (Has(hints, SelectionHint::PlayForReassessment) && !bReassessmentPanelShown)
            DisplayActionBannerPlayReassessment();
        else if (Has(hints, SelectionHint::DiscardCard))
            DisplayActionBannerDiscard();
        else if (Has(hints, SelectionHint::TakeCard))
            DisplayActionBannerGeneric();
    }
    for (const SelectionHint hint : hints) {
        // Hints handled above, such as TakeCard, have no row in the table and are passed over
        // here. A hint listed twice merely shows its banner again.
        const auto* row = std::ranges::find(k_hintBanners, hint, &std::pair<SelectionHint, Slot>::first);
        if (row == std::end(k_hintBanners))
            continue;
        // Takes the longer way because the opponent's event brings the bottom group with it.
        if (row->second == OpponentEvent)
            DisplayActionBannerOpponentEvent();
        else
            Display(row->second);
    }
    if (bOpponentEventSelectable)
        SetActionBannersForOpponentEvent();
}

// Gives null for slot 0, for a slot the side lacks and for a number out of range.
engine::SceneObject* ActionBannerManager::GetActiveBanner(std::size_t slot) const {
    return slot < k_slotCount ? m_ActiveBanners[slot].Get() : nullptr;
}

void ActionBannerManager::LateFrameStep() {
    const DragManager* manager = m_DragManager.Get();
    const DragObject* dragged = manager ? manager->GetDraggingObject() : nullptr;
    // The hint that the dragged card took from the zone under it names that zone: each hint lights one zone.
    const std::uint16_t hint = dragged ? dragged->GetDragSelectionHint() : 0;
    // When the hint drops back to 0, the flag from the last frame lets one more pass through,
    // which returns every banner to Normal; the frames after it stop here.
    if (hint == 0 && !m_bTargetShown)
        return;
    m_bTargetShown = hint != 0;
    for (const auto& banner : m_ActiveBanners) {
        auto* look = banner ? banner->GetComponent<ActionBannerLook>() : nullptr;
        if (!look)
            continue;
        const auto* zone = banner->GetComponent<DragTargetZone>();
        using State = ActionBannerLook::State;
        // A hint that matches no active banner's zone, and so belongs to some other target, dims
        // all the banners.
        look->SetState(hint == 0                                      ? State::Normal
                       : zone && zone->GetDragSelectionHint() == hint ? State::Target
                                                                      : State::Dimmed);
    }
}

} // namespace kestrovan
