/*
 * Presents the result of a finished game and then takes the player out of it. UpdateDisplay comes
 * first: it stores the end type, both player indices and the winner's side, which the summary and
 * the commit read later. ShowSummary picks a block by end type, and PopulateList fills its rows
 * and lights the countries on the map. OnActionButtonCommit then splits into an offline path
 * through CommitOffline and an online path that ends in the ratings popup or, without one, in the
 * lobby. OnRematchButtonPressed is a separate way out for online games.
 */
#include "decisions/popups/DetailsPopup_GameOver.h"

#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "decisions/popups/DetailsPopup_GameOverCell.h"
#include "decisions/popups/OnlinePlayerRatingPopupView.h"
#include "decisions/popups/PopupParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/achievements/AchievementManagerWrapper.h"
#include "framework/audio/AudioSettingsHandler.h"
#include "framework/localization/OutsideText.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"
#include "framework/widgets/ColorByFaction.h"
#include "library/KestrovanLib.h"
#include "library/saves/SaveFiles.h"
#include "library/saves/SaveWriter.h"
#include "shell/ProfileManager.h"
#include "shell/ScreenManager.h"

namespace kestrovan {
namespace {

constexpr std::int32_t k_usGlow = 2;
constexpr std::int32_t k_jihadistGlow = 3;
// Used as a bit mask in CountAchievements, not compared as a number.
constexpr std::uint16_t k_highestBotLevel = 0x20;

void Show(const DetailsPopup_GameOver::Block& block, bool bShown) {
    popup::SetShown(block.root, bShown);
}

void SetTotal(const engine::Handle<engine::RichLabel>& label, std::int32_t total) {
    if (label)
        label->SetText(std::to_string(total));
}

} // namespace

void DetailsPopup_GameOver::UpdateDisplay(std::int32_t winner, std::int32_t loser, GameOverType type) {
    m_EndType = type;
    // A new result arms the commit button again, even if an earlier one was already committed.
    m_bCommitted = false;
    engine::Engine& engine = GetEngine();
    auto& library = engine.GetServices().Get<KestrovanLib>();
    const bool bOnline = library.GetIsOnlineGame();
    popup::SetShown(m_OfflineCloseButton, !bOnline);
    popup::SetShown(m_OnlineCloseButton, bOnline);

    const GamePlayerInfo info = library.GetGamePlayerInfo(winner);
    m_bIsWinnerUSA = static_cast<EPlayer>(info.faction) == EPlayer::US;
    m_playerIndex = {winner, loser};
    // The colorizer has its own numbering: 2 for the US as on the map, but 1 for the other side,
    // where the map glow uses 3.
    if (m_colorizer)
        m_colorizer->Colorize(m_bIsWinnerUSA ? 2 : 1);
    if (m_WinnerName)
        m_WinnerName->SetText(EscapeOutsideText(info.displayName.GetText()));
    if (m_ResultText)
        m_ResultText->SetKeyText(
            GetResultKey(library.GetIsHotseatGame(), library.GetLocalPlayerIndex() == winner, m_bIsWinnerUSA));

    // Looked up by scene path once and then kept. If nothing is found the handle stays empty, no
    // music plays, and the next call searches again.
    if (!m_AudioManager) {
        engine::SceneObject* audio = engine.GetScenes().Find("/Audio");
        m_AudioManager = audio ? audio->GetComponent<AudioSettingsHandler>() : nullptr;
    }
    // The argument says whether a winner sits at this machine. In a hot-seat game that holds
    // whoever won; otherwise, with winner 0 and local player 1, it is false.
    if (m_AudioManager)
        m_AudioManager->PlayEndGameMusic(library.GetIsHotseatGame() || library.GetLocalPlayerIndex() == winner);

    if (KestrovanGame* game = KestrovanGame::Find(engine))
        ShowSummary(*game);
}

// The hot-seat case is decided first and ignores bLocalWon, while bWinnerUS matters only there.
// For example (false, true, false) gives the "YouWon" key although the US lost.
std::string_view DetailsPopup_GameOver::GetResultKey(bool bHotseat, bool bLocalWon, bool bWinnerUS) {
    if (bHotseat)
        return bWinnerUS ? "${GameResult_SideWon:$[Key_SideUS]}" : "${GameResult_SideWon:$[Key_SideJihadist]}";
    return bLocalWon ? "${GameResult_YouWon}" : "${GameResult_YouLost}";
}

void DetailsPopup_GameOver::ShowSummary(KestrovanGame& game) {
    const auto type = m_EndType;
    // These end types have no summary, so the method returns before it touches a block.
    if (type == GameOverType::None || type == GameOverType::Forfeit || type < GameOverType::None ||
        type > GameOverType::Forfeit)
        return;
    // A later call may bring another end type, so every block is hidden first; otherwise the
    // earlier one would stay visible beside the new one.
    for (const Block* block : {&m_resJihadist, &m_resUS, &m_govJihadist, &m_govUS, &m_WMD, &m_noCells,
                               &m_deckReshuffleHuman, &m_deckReshuffleBot})
        Show(*block, false);
    // Shows the block even if it has no list, in which case the total is 0. Only END_OF_GAME uses
    // the returned total.
    const auto fill = [&](const Block& block, const engine::ObjectTemplate& row, IdList kind, std::int32_t glow) {
        Show(block, true);
        return block.list ? PopulateList(game, *block.list, row, kind, glow) : 0;
    };
    switch (type) {
    case GameOverType::RESOURCES_JIHADIST: {
        fill(m_resJihadist, m_cellTemplateRes, IdList::JihadistResourceCountries, k_jihadistGlow);
        auto& library = GetEngine().GetServices().Get<KestrovanLib>();
        // The bot text needs both conditions: in an automata game with the local player on the US
        // side, a Jihadist win is the bot's win.
        const bool bBot = library.GetLocalPlayerFaction() == EPlayer::US && library.GetIsAutomataGame();
        if (m_resJihadist_Text)
            m_resJihadist_Text->SetKeyText(bBot ? "${GameResult_JHResourceWinBot}" : "${GameResult_JHResourceWin}");
        return;
    }
    case GameOverType::RESOURCES_US: fill(m_resUS, m_cellTemplateRes, IdList::USResourceCountries, k_usGlow); return;
    case GameOverType::GOVERNANCE_JIHADIST:
        fill(m_govJihadist, m_cellTemplate, IdList::JihadistGovernanceCountries, k_jihadistGlow);
        return;
    case GameOverType::GOVERNANCE_US: fill(m_govUS, m_cellTemplate, IdList::USGovernanceCountries, k_usGlow); return;
    case GameOverType::WMD_PLOT_JIHADIST: Show(m_WMD, true); return;
    case GameOverType::CELLS_ELIMINATED_US: Show(m_noCells, true); return;
    case GameOverType::END_OF_GAME:
        // The rows are built while the argument is evaluated, so they and the glow appear even
        // when the total label is missing.
        SetTotal(m_deckReshuffleHuman.total,
                 fill(m_deckReshuffleHuman, m_cellTemplateRes, IdList::USResourceCountries, k_usGlow));
        // This list shares the block that was just shown, so PopulateList is called directly. Both
        // sides' countries end up lit, each in its own glow colour.
        if (m_deckReshuffleHuman_List_Jihad)
            SetTotal(m_deckReshuffleHuman_Resources_Jihad,
                     PopulateList(game, *m_deckReshuffleHuman_List_Jihad, m_cellTemplateRes,
                                  IdList::JihadistResourceCountries, k_jihadistGlow));
        return;
    case GameOverType::END_OF_GAME_JIHAD_BOT:
        // With k_noGlow only the rows are made, and the map stays as it is.
        fill(m_deckReshuffleBot, m_cellTemplateRes, IdList::JihadistBotSummaryCountries, k_noGlow);
        return;
    default: return;
    }
}

// Goes over the same ids twice, first for the rows and then for the map glow. The total is the sum
// of what SetCountryData returns: rows giving 3, 2 and 1 make 6, and a row without the cell
// component adds nothing.
std::int32_t DetailsPopup_GameOver::PopulateList(KestrovanGame& game, engine::SceneObject& list,
                                                 const engine::ObjectTemplate& rowTemplate, IdList kind,
                                                 std::int32_t glowIndex) {
    const std::vector<std::int32_t> ids = GetEngine().GetServices().Get<KestrovanLib>().GetInstanceList(kind);
    std::int32_t total = 0;
    const auto& countries = game.GetCountryManager();
    // The popup is filled again when the game over is reported again (after an Undo, or at the commit that the
    // controller waited for), so the rows of the last fill go first.
    list.DestroyChildren();
    for (const std::int32_t id : ids) {
        // Without a template there are no rows and the total stays 0, but the glow below is still
        // applied.
        if (!rowTemplate)
            break;
        engine::SceneObject& row = list.AddChild(rowTemplate(GetEngine()));
        if (auto* cell = row.GetComponent<DetailsPopup_GameOverCell>())
            total += cell->SetCountryData(game, id);
    }
    if (glowIndex == k_noGlow || !countries)
        return total;
    for (const std::int32_t id : ids) {
        if (KestrovanCountry* country = countries->GetCountryByInstanceID(id)) {
            country->SetMapGlowColor(glowIndex);
            country->SetMapGlowOn(true);
            // Later updates of the board leave the glow of a deciding country on.
            country->SetMapGlowLocked(true);
        }
    }
    return total;
}

void DetailsPopup_GameOver::SetHideValue(bool bIsHidden) {
    popup::StepAside(*this, m_bIsHidden, bIsHidden, m_HideTabLabel.Get());
}

void DetailsPopup_GameOver::OnActionButtonCommit() {
    // Further presses do nothing until UpdateDisplay clears the flag.
    if (m_bCommitted)
        return;
    m_bCommitted = true;
    engine::Engine& engine = GetEngine();
    auto& library = engine.GetServices().Get<KestrovanLib>();
    const bool bLocalNotUS = library.GetLocalPlayerFaction() != EPlayer::US;
    if (!library.GetIsOnlineGame()) {
        CommitOffline(library, bLocalNotUS);
        return;
    }
    const bool bForfeit = m_EndType == GameOverType::Forfeit;
    if (bForfeit)
        library.NetworkForfeitGame(library.GetCurrentGameID(), true);
    PopupManager* host = GetPopupManager();
    Popup_Base* ratings = host ? host->GetPopup(EPopups::ONLINE_RATING) : nullptr;
    // The cast gives null if the popup in that slot lacks the view interface, and the lobby exit
    // below is taken instead. A view that is not null also proves that host is not null.
    auto* view = ratings ? dynamic_cast<OnlinePlayerRatingPopupView*>(ratings) : nullptr;
    if (!bForfeit)
        CountAchievements(library, bLocalNotUS);
    if (view) {
        view->UpdateDisplay(m_playerIndex[0], m_playerIndex[1], m_bIsWinnerUSA);
        host->SetPopup(EPopups::ONLINE_RATING);
        return;
    }
    // Without the ratings popup, whose buttons would leave, the game is left here.
    ScreenManager& screens = ScreenManager::instance(engine);
    screens.SetOnStartScreen(ScreenId::OnlineLobby);
    library.ExitCurrentGame();
    screens.GoToFrontEndScreens(false, 0, false);
}

// Whatever reads the running game comes before ExitCurrentGame: the profile counts need its
// players, the achievements its turn and parameters. A hot-seat game counts no achievements, as no
// single side is the local one, but the queue is committed either way.
void DetailsPopup_GameOver::CommitOffline(KestrovanLib& library, bool bLocalNotUS) {
    engine::Engine& engine = GetEngine();
    CountProfiles(library);
    DeleteSaveFiles();
    if (!library.GetIsHotseatGame())
        CountAchievements(library, bLocalNotUS);
    AchievementManagerWrapper::instance(engine).CommitQueue();
    ScreenManager& screens = ScreenManager::instance(engine);
    screens.SetOnStartScreen(ScreenId::OfflineGames);
    library.ExitCurrentGame();
    screens.GoToFrontEndScreens(false, 0, false);
}

void DetailsPopup_GameOver::CountProfiles(KestrovanLib& library) {
    ProfileManager& profiles = ProfileManager::instance(GetEngine());
    std::vector<const OfflineProfileEntry*> completed;
    for (std::size_t seat = 0; seat < m_playerIndex.size(); ++seat) {
        const GamePlayerInfo info = library.GetGamePlayerInfo(m_playerIndex[seat]);
        // A seat whose avatarIndex0 is 0 is never looked up, and a seat without a profile is
        // skipped.
        OfflineProfileEntry* profile =
            info.avatarIndex0 != 0 ? profiles.GetProfile(info.displayName.GetText()) : nullptr;
        if (!profile)
            continue;
        // Two seats of one profile in a hot-seat game are one finished game for it.
        if (std::ranges::find(completed, profile) == completed.end()) {
            ++profile->completed;
            completed.push_back(profile);
        }
        const bool bWinner = seat == 0;
        // Seat 0 is the winner, as UpdateDisplay stored it. The USSR fields take the results of
        // the side that is not the US. If the US wins and one profile holds both seats, it gains
        // one completed game, one USA win and one USSR loss.
        if (bWinner)
            ++(m_bIsWinnerUSA ? profile->USA_wins : profile->USSR_wins);
        else
            ++(m_bIsWinnerUSA ? profile->USSR_losses : profile->USA_losses);
    }
    profiles.Save();
}

void DetailsPopup_GameOver::DeleteSaveFiles() {
    ScreenManager& screens = ScreenManager::instance(GetEngine());
    // Both names are needed; with either one empty, nothing is deleted.
    if (screens.s_shortFilename.empty() || screens.s_fullFilename.empty())
        return;
    const SaveFiles files{screens.s_shortFilename, screens.s_fullFilename};
    // A save still being written would bring the game back after the files have gone.
    SaveWriter::Drain(GetEngine());
    // A save cut off between its renames is finished first, so that no staged file brings the game back.
    engine::Log& log = GetEngine().GetLog();
    // A failure here is only logged, and both deletions are still tried, each on its own.
    if (const engine::Result<> completed = files.CompleteInterruptedSave(); !completed)
        log.Warning("DetailsPopup_GameOver: {}", completed.GetError().message);
    for (const std::filesystem::path& path : {files.shortFile, files.fullFile}) {
        if (const engine::Result<> deleted = engine::DeleteFile(path); !deleted)
            log.Warning("DetailsPopup_GameOver: {}", deleted.GetError().message);
    }
    // With the names cleared, another call returns at the check above.
    screens.s_shortFilename.clear();
    screens.s_fullFilename.clear();
}

// Counts only when the local side won. Equal flags mean a loss: the US won and the local player is
// not the US (true, true), or the US lost and the local player is the US (false, false).
void DetailsPopup_GameOver::CountAchievements(KestrovanLib& library, bool bLocalNotUS) {
    if (m_bIsWinnerUSA == bLocalNotUS)
        return;
    AchievementManagerWrapper& achievements = AchievementManagerWrapper::instance(GetEngine());
    // The tests are independent, so one win can count several times: removing the cells on turn 1
    // raises both WinViaCellRemoval and WinOnFirstTurn.
    if (m_EndType == GameOverType::WMD_PLOT_JIHADIST)
        achievements.IncrementAchievement(EAchievements::WinViaWmdInUs, 1);
    if (m_EndType == GameOverType::CELLS_ELIMINATED_US)
        achievements.IncrementAchievement(EAchievements::WinViaCellRemoval, 1);
    if (library.GetIsAutomataGame()) {
        const std::optional<GameParameters> parameters = library.GetGameParameters();
        // The two values are combined, so the bit in either one is enough: 0x01 | 0x20 is 0x21,
        // and 0x21 & 0x20 is not zero. Without parameters nothing is counted.
        if (parameters && ((parameters->jihadistIdeology | parameters->usResolve) & k_highestBotLevel) != 0)
            achievements.IncrementAchievement(EAchievements::WinAgainstBotOnHighestDifficulty, 1);
    }
    if (library.GetInstanceData<GameData::WorldData>(0).turnNumber == 1)
        achievements.IncrementAchievement(EAchievements::WinOnFirstTurn, 1);
}

void DetailsPopup_GameOver::OnRematchButtonPressed() {
    engine::Engine& engine = GetEngine();
    auto& library = engine.GetServices().Get<KestrovanLib>();
    if (!library.GetIsOnlineGame()) {
        engine.GetLog().Error("Rematch button press while in offline game!");
        return;
    }
    // The rematch is requested while the game is still open, because its id comes from the
    // library, which leaves the game just below.
    library.NetworkRematchGame(library.GetCurrentGameID());
    ScreenManager& screens = ScreenManager::instance(engine);
    screens.SetOnStartScreen(ScreenId::OnlineLobby);
    library.ExitCurrentGame();
    screens.GoToFrontEndScreens(false, 0, false);
}

} // namespace kestrovan
