#pragma once

#include "engine/core/Component.h"
#include "library/records/BoardValues.h"
#include "library/records/SelectionHint.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kestrovan {

class DragManager;

/// The action banners: the captioned drop targets that appear while the local player drags a card. One set per side;
/// the local side's set is the active one, installed as drop zones 1 to 18, so that a card dropped on a banner takes
/// the banner's hint. The bottom group is shown and hidden as a whole and is no drop zone.
class ActionBannerManager final : public engine::Component {
public:
    /// The active slots, numbered as the drop zones that they become.
    enum Slot : std::size_t {
        Generic = 1,
        PlayEvent,
        OpponentEvent,
        AutomaticEvent,
        PlayReassessment,
        OpsRecruit,
        OpsTravel,
        OpsJihad,
        OpsPlot,
        OpsPlotFirst,
        OpsWarOfIdeas,
        OpsDeploy,
        OpsDisrupt,
        OpsAlert,
        OpsReserves,
        Discard,
        OpsDiscardLast,
        OpsHoldLast,
    };
    static constexpr std::size_t k_slotCount = 19;

    /// The side's set becomes the active one and its banners the drop zones. Banners already shown stay shown.
    void SetLocalSuperpower(EPlayer side);
    /// Disabling hides every banner; enabling shows nothing by itself.
    void SetDisableAllActionBanners(bool bDisable);
    bool GetDisableAllActionBanners() const { return m_DisableAllActionBanners; }

    void DisplayActionBannerGeneric() { Display(Generic); }
    void DisplayActionBannerPlayEvent() { Display(PlayEvent); }
    /// Shows the bottom group as well, even while banners are disabled.
    void DisplayActionBannerOpponentEvent();
    void DisplayActionBannerAutomaticEvent() { Display(AutomaticEvent); }
    void DisplayActionBannerPlayReassessment() { Display(PlayReassessment); }
    void DisplayActionBannerOpsRecruit() { Display(OpsRecruit); }
    void DisplayActionBannerOpsTravel() { Display(OpsTravel); }
    void DisplayActionBannerOpsJihad() { Display(OpsJihad); }
    void DisplayActionBannerOpsPlot() { Display(OpsPlot); }
    void DisplayActionBannerOpsPlotFirst() { Display(OpsPlotFirst); }
    void DisplayActionBannerOpsWarOfIdeas() { Display(OpsWarOfIdeas); }
    void DisplayActionBannerOpsDeploy() { Display(OpsDeploy); }
    void DisplayActionBannerOpsDisrupt() { Display(OpsDisrupt); }
    void DisplayActionBannerOpsAlert() { Display(OpsAlert); }
    void DisplayActionBannerOpsReserves() { Display(OpsReserves); }
    void DisplayActionBannerDiscard() { Display(Discard); }
    void DisplayActionBannerOpsDiscardLast() { Display(OpsDiscardLast); }
    void DisplayActionBannerOpsHoldLast() { Display(OpsHoldLast); }
    void HideActionBannerGeneric();
    /// Shows the bottom group, whatever the disable flag.
    void SetActionBannersForOpponentEvent();
    void HideAllActionBanners();

    /// What a card's drag shows for the hints that its selection id offers. A card that was not picked up shows the
    /// reassessment banner (unless the panel is shown), else the discard banner, else the generic one. Then the banner
    /// of each hint with one, in the hints' order, and the bottom group when the card may be played for the opponent's
    /// event.
    void DisplayActionBannersForHints(std::span<const SelectionHint> hints, bool bPickedUp,
                                      bool bReassessmentPanelShown, bool bOpponentEventSelectable);

    engine::SceneObject* GetActiveBanner(std::size_t slot) const;
    std::span<const engine::Handle<engine::SceneObject>> GetActiveBottomGroup() const {
        return m_ActiveBanner_OppEventList;
    }

    // Scene data.
    engine::Handle<DragManager> m_DragManager;
    engine::Handle<engine::SceneObject> m_BannerBase;

    engine::Handle<engine::SceneObject> m_BannerGenericJihadist, m_BannerOpponentEventJihadist,
        m_BannerAutomaticEventJihadist, m_BannerPlayEventJihadist, m_BannerOpsRecruitJihadist,
        m_BannerOpsTravelJihadist, m_BannerOpsJihadJihadist, m_BannerOpsPlotJihadist, m_BannerOpsPlotFirstJihadist,
        m_BannerOpsReservesJihadist;
    engine::Handle<engine::SceneObject> m_BannerOpsRecruitJihadistBottom, m_BannerOpsTravelJihadistBottom,
        m_BannerOpsJihadJihadistBottom, m_BannerOpsPlotJihadistBottom, m_BannerOpsPlotFirstJihadistBottom,
        m_BannerOpsReservesJihadistBottom;
    engine::Handle<engine::SceneObject> m_BannerDiscardJihadist;

    engine::Handle<engine::SceneObject> m_BannerGenericUS, m_BannerOpponentEventUS, m_BannerAutomaticEventUS,
        m_BannerPlayEventUS, m_BannerPlayReassessmentUS, m_BannerOpsWarOfIdeasUS, m_BannerOpsDeployUS,
        m_BannerOpsDisruptUS, m_BannerOpsAlertUS, m_BannerOpsReservesUS;
    engine::Handle<engine::SceneObject> m_BannerPlayReassessmentUSBottom, m_BannerOpsWarOfIdeasUSBottom,
        m_BannerOpsDeployUSBottom, m_BannerOpsDisruptUSBottom, m_BannerOpsAlertUSBottom, m_BannerOpsReservesUSBottom;
    engine::Handle<engine::SceneObject> m_BannerDiscardLastCardUS, m_BannerHoldLastCardUS, m_BannerDiscardUS;

protected:
    /// Lights the banner under a dragged card and dims the others.
    void LateFrameStep() override;

private:
    void Display(std::size_t slot);
    void UpdateBannerBase();

    /// Slot 0 stays empty, as the drag manager's does.
    std::array<engine::Handle<engine::SceneObject>, k_slotCount> m_ActiveBanners;
    std::vector<engine::Handle<engine::SceneObject>> m_ActiveBanner_OppEventList;
    bool m_DisableAllActionBanners = false;
    /// Whether some banner shows other than as it is without a target, so that an idle frame looks at none.
    bool m_bTargetShown = false;
};

} // namespace kestrovan
