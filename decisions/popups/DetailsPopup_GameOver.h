#pragma once

#include "board/DecisionViews.h"
#include "engine/core/SceneObject.h"
#include "framework/popups/Popup_Base.h"
#include "library/records/Instances.h"

#include <array>

namespace engine {
class RichLabel;
}

namespace kestrovan {

class AudioSettingsHandler;
class KestrovanLib;
class ColorByFaction;
class UILocalizedText;

/// Who won, how the game ended and which countries decided it; it leads the player out of the game. Offline its
/// commit books the result on the local profiles, deletes the game's save files and counts the achievements; online
/// it reports a forfeit and hands over to the ratings popup.
class DetailsPopup_GameOver final : public Popup_Base, public GameOverPopupView {
public:
    static constexpr std::int32_t k_noGlow = -1;

    /// A block of the summary and its rows, with the total of their resources where the block shows one.
    struct Block {
        engine::Handle<engine::SceneObject> root;
        engine::Handle<engine::SceneObject> list;
        engine::Handle<engine::RichLabel> total;
    };

    void UpdateDisplay(std::int32_t winner, std::int32_t loser, GameOverType type) override;
    bool GetIsHidden() override { return m_bIsHidden; }
    void OnActionButtonCommit() override;
    void OnRematchButtonPressed();
    void SetHideValue(bool bIsHidden);

    /// Adds a row of `rowTemplate` under `list` for each country of the list, and returns their resources' total.
    std::int32_t PopulateList(KestrovanGame& game, engine::SceneObject& list, const engine::ObjectTemplate& rowTemplate,
                              IdList kind, std::int32_t glowIndex);

    bool IsWinnerUSA() const { return m_bIsWinnerUSA; }
    /// The result as the player reads it: won or lost, or in a hot-seat game, where both players sit here, the side
    /// that won.
    static std::string_view GetResultKey(bool bHotseat, bool bLocalWon, bool bWinnerUS);

    // Scene data.
    engine::Handle<engine::RichLabel> m_WinnerName;
    /// Under the winner's name: whether the player at this machine won, or in a hot-seat game, which side did.
    engine::Handle<UILocalizedText> m_ResultText;
    engine::Handle<AudioSettingsHandler> m_AudioManager;
    engine::ObjectTemplate m_cellTemplateRes, m_cellTemplate;
    engine::Handle<engine::SceneObject> m_OnlineCloseButton, m_OfflineCloseButton;
    engine::Handle<UILocalizedText> m_resJihadist_Text;
    Block m_resJihadist, m_resUS, m_govJihadist, m_govUS, m_WMD, m_noCells;
    /// The end of the deck: the US rows in `list`, the Jihadist rows in the second.
    Block m_deckReshuffleHuman;
    engine::Handle<engine::SceneObject> m_deckReshuffleHuman_List_Jihad;
    engine::Handle<engine::RichLabel> m_deckReshuffleHuman_Resources_Jihad;
    Block m_deckReshuffleBot;
    engine::Handle<ColorByFaction> m_colorizer;
    /// The label of the tab that moves the popup aside and back.
    engine::Handle<UILocalizedText> m_HideTabLabel;

private:
    void ShowSummary(KestrovanGame& game);
    void CommitOffline(KestrovanLib& library, bool bLocalNotUS);
    void CountProfiles(KestrovanLib& library);
    void DeleteSaveFiles();
    void CountAchievements(KestrovanLib& library, bool bLocalNotUS);

    GameOverType m_EndType = GameOverType::None;
    bool m_bIsHidden = false;
    std::array<std::int32_t, 2> m_playerIndex{};
    bool m_bIsWinnerUSA = false;
    /// A game is left once, however many buttons lead out.
    bool m_bCommitted = false;
};

} // namespace kestrovan
