/*
 * Fills the status bar's labels, icon rows and track markers from the game library, along two
 * paths. Turn, funding, action round, deck counts and both sides' states are polled on every frame
 * step, while the posture and prestige texts change only through a rebuild or a game event, both
 * ending in the same two show methods. The player indices and instance IDs set by SetPlayerInfo
 * are shared state: the frame step looks up each side by them, and RebuildAnimationManager keys
 * the hands by them, so SetPlayerInfo has to run first. Scene handles are tested before use, so a
 * bar with parts left out still works.
 */
#include "board/hud/KestrovanUpperHUD.h"

#include "board/animation/KestrovanAnimationLocator.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tracks/KestrovanTrack.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimationManager.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/OutsideText.h"
#include "framework/widgets/ColorByFaction.h"
#include "library/GameEventBuffer.h"
#include "library/KestrovanLib.h"
#include "shell/UserOnlineIndicator.h"

#include <fmt/format.h>

namespace kestrovan {
namespace {

// The first key of an animation locator. The deck and the discard pile pair it with 0, a hand with
// the instance ID of the player who holds it.
constexpr std::int32_t k_drawDeckLocation = 3;
constexpr std::int32_t k_discardPileLocation = 4;
constexpr std::int32_t k_handLocation = 1;

// Touches the object only when its own active flag differs, since the frame step asks for the same
// state again and again. An empty handle is skipped.
void SetActive(const engine::Handle<engine::SceneObject>& object, bool bActive) {
    if (object && object->IsActiveSelf() != bActive)
        object->SetActive(bActive);
}

void SetText(const engine::Handle<engine::RichLabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

/// Shows the first `count` of the row and hides the rest.
void ShowFirst(const std::vector<engine::Handle<engine::SceneObject>>& row, std::int64_t count) {
    // The index is compared as a signed number, so a count of zero or below hides the whole row
    // instead of wrapping round to a huge value. A count beyond the row's size shows all of it.
    for (std::size_t i = 0; i < row.size(); ++i)
        SetActive(row[i], static_cast<std::int64_t>(i) < count);
}

} // namespace

// Starts from an empty bar, so that nothing from the scene's layout shows before the first frame
// step fills in real counts.
void KestrovanUpperHUD::OnCreate() {
    for (const auto* row : {&m_JihadistCountries, &m_JihadistReserves, &m_USCountries, &m_USResources, &m_USReserves,
                            &m_IconsDeckTotal, &m_IconsDeckCurrent})
        ShowFirst(*row, 0);
    SetActive(m_JihadistCountryPrestigeNotice, false);
    // These pips are images rather than scene objects, so ShowFirst can't take them and they are
    // hidden through their owners.
    for (const auto& pip : m_JihadistResources) {
        if (pip)
            pip->GetObject().SetActive(false);
    }
    // The markers come from the token manager; without it the tracks keep no marker from here.
    if (!m_TokenManager)
        return;
    // Each track gets a marker of its own under number 1, the number by which the later position
    // calls and GetTrackActionPhaseToken address it.
    for (const auto* track : {&m_TrackActionPhase, &m_TrackActionPhasePopup, &m_TrackDeckPopup}) {
        if (!*track)
            continue;
        (*track)->SetTrackToken(1, m_TokenManager->CreateTokenTrack(k_trackMarker));
        (*track)->SetTrackPosition(1, 0);
    }
}

void KestrovanUpperHUD::RegisterEventHandlers(GameEventBuffer* buffer) {
    if (!buffer)
        return;
    buffer->RegisterEventHandler(*this, &KestrovanUpperHUD::HandleUpdateGWOT);
    buffer->RegisterEventHandler(*this, &KestrovanUpperHUD::HandleTrackPrestige);
}

void KestrovanUpperHUD::SetPlayerInfo() {
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    // Cleared first, so that a local faction that is neither side leaves both sides at 0 rather
    // than at the values of an earlier call.
    m_JihadistPlayerIndex = m_JihadistPlayerInstanceID = m_USPlayerIndex = m_USPlayerInstanceID = 0;
    m_LocalPlayerFaction = library.GetLocalPlayerFaction();
    const std::int32_t local = library.GetLocalPlayerIndex();
    const std::int32_t localInstance = library.GetLocalPlayerInstanceID();
    const std::int32_t opponent = library.GetLocalOpponentPlayerIndex();
    const std::int32_t opponentInstance = library.GetLocalOpponentInstanceID();
    // The library answers in terms of local player and opponent; from here on the bar thinks in
    // sides, so the two pairs are swapped according to which side is local.
    if (m_LocalPlayerFaction == EPlayer::JIHADIST) {
        m_JihadistPlayerIndex = local;
        m_JihadistPlayerInstanceID = localInstance;
        m_USPlayerIndex = opponent;
        m_USPlayerInstanceID = opponentInstance;
    } else if (m_LocalPlayerFaction == EPlayer::US) {
        m_USPlayerIndex = local;
        m_USPlayerInstanceID = localInstance;
        m_JihadistPlayerIndex = opponent;
        m_JihadistPlayerInstanceID = opponentInstance;
    }
    // A name comes from the other player, so it shows as it stands and never as markup.
    const auto name = [&library](std::int32_t index) {
        return EscapeOutsideText(library.GetGamePlayerInfo(index).displayName.GetText());
    };
    SetText(m_PlayerJihadistName, name(m_JihadistPlayerIndex));
    SetText(m_PlayerUSName, name(m_USPlayerIndex));
    SetText(m_TextJihadistSide, Localize(GetSideText(EPlayer::JIHADIST, m_LocalPlayerFaction == EPlayer::JIHADIST)));
    SetText(m_TextUSSide, Localize(GetSideText(EPlayer::US, m_LocalPlayerFaction == EPlayer::US)));
    const bool bOnline = library.GetIsOnlineGame();
    // Outside an online game the indicators are given 0 in place of a player index.
    if (m_JihadistOnlineIndicator)
        m_JihadistOnlineIndicator->SetOnlinePlayerIndex(bOnline ? m_JihadistPlayerIndex : 0);
    if (m_USOnlineIndicator)
        m_USOnlineIndicator->SetOnlinePlayerIndex(bOnline ? m_USPlayerIndex : 0);
}

// Reads the whole state at once, for when no event has told of it; the event handlers then carry
// the same two displays forward.
void KestrovanUpperHUD::RebuildUpperHUD() {
    const auto world = GetEngine().GetServices().Get<KestrovanLib>().GetInstanceData<GameData::WorldData>();
    ShowGWOT(world.posture_united_states, world.track_world_posture);
    ShowPrestige(world.track_prestige);
}

void KestrovanUpperHUD::RebuildAnimationManager(AnimationManager* manager) {
    if (!manager)
        return;
    if (m_LocatorDrawDeck)
        manager->SetAnimationLocator(k_drawDeckLocation, 0, m_LocatorDrawDeck.Get());
    if (m_LocatorDiscardPile)
        manager->SetAnimationLocator(k_discardPileLocation, 0, m_LocatorDiscardPile.Get());
    // The local side's hand is left out here, so this bar does not claim the location of a hand
    // that belongs to the local player. It relies on the faction and instance IDs from
    // SetPlayerInfo.
    if (m_LocalPlayerFaction != EPlayer::JIHADIST && m_LocatorJihadistHand)
        manager->SetAnimationLocator(k_handLocation, m_JihadistPlayerInstanceID, m_LocatorJihadistHand.Get());
    if (m_LocalPlayerFaction != EPlayer::US && m_LocatorUSHand)
        manager->SetAnimationLocator(k_handLocation, m_USPlayerInstanceID, m_LocatorUSHand.Get());
}

// Reads the indicators rather than the library, so the answer is as of the last ShowSide calls.
// Should both be shown, the Jihadist wins; with neither shown or present it is NONE.
EPlayer KestrovanUpperHUD::GetActivePlayerFaction() const {
    if (m_JihadistPhasingPlayer && m_JihadistPhasingPlayer->IsActiveSelf())
        return EPlayer::JIHADIST;
    if (m_USPhasingPlayer && m_USPhasingPlayer->IsActiveSelf())
        return EPlayer::US;
    return EPlayer::NONE;
}

engine::SceneObject* KestrovanUpperHUD::GetTrackActionPhaseToken() const {
    return m_TrackActionPhase ? m_TrackActionPhase->GetTrackToken(1) : nullptr;
}

void KestrovanUpperHUD::FrameStep() {
    ShowTurnAndPhase();
    ShowDeckCounts();
    ShowSide(EPlayer::JIHADIST, m_JihadistPlayerIndex);
    ShowSide(EPlayer::US, m_USPlayerIndex);
}

void KestrovanUpperHUD::ShowTurnAndPhase() {
    const auto world = GetEngine().GetServices().Get<KestrovanLib>().GetInstanceData<GameData::WorldData>();
    // The last turn shown starts at -1, so turn 0 counts as a change and gets the set-up text.
    // Comparing first saves localizing and formatting on every frame, and testing the label first
    // keeps a turn from being noted as shown when there is nowhere to show it.
    if (m_TextTurnNumber && world.turnNumber != m_DisplayTurnNumber) {
        m_DisplayTurnNumber = world.turnNumber;
        m_TextTurnNumber->SetText(world.turnNumber == 0
                                      ? Localize("${Key_Setup}")
                                      : fmt::format("{} {}", Localize("${Key_Turn}"), world.turnNumber));
    }
    SetText(m_TextFunding, std::to_string(world.track_funding));
    // Works like the turn, with -1 as the start so that round 0 is placed too. The popup's marker
    // moves only along with the main track's, as the remembered round serves both.
    if (m_TrackActionPhase && world.actionRound != m_DisplayActionPhase) {
        m_DisplayActionPhase = world.actionRound;
        m_TrackActionPhase->SetTrackPosition(1, world.actionRound);
        if (m_TrackActionPhasePopup)
            m_TrackActionPhasePopup->SetTrackPosition(1, world.actionRound);
    }
}

void KestrovanUpperHUD::ShowDeckCounts() {
    const auto decks = GetEngine().GetServices().Get<KestrovanLib>().GetGameDeckCounts();
    // Counts the deck in play as well: with 3 decks in total and 3 current this is 1, and with 1
    // current it is 3. It places the popup's marker and sets how many current icons are lit.
    const std::int32_t played = decks.deck_total_count - decks.deck_current_count + 1;
    if (m_TrackDeckPopup)
        m_TrackDeckPopup->SetTrackPosition(1, played);
    ShowFirst(m_IconsDeckTotal, decks.deck_total_count);
    ShowFirst(m_IconsDeckCurrent, played);
    SetText(m_TextDeckCurrentCount, std::to_string(decks.deck_current_count));
    SetText(m_TextDeckTotalCount, std::to_string(decks.deck_total_count));
    SetText(m_TextDrawPileCount, std::to_string(decks.draw_pile_count));
    SetText(m_TextDiscardPileCount, std::to_string(decks.discard_pile_count));
    SetText(m_TextRemovedPileCount, std::to_string(decks.removed_pile_count));
}

void KestrovanUpperHUD::ShowSide(EPlayer side, std::int32_t playerIndex) {
    auto& library = GetEngine().GetServices().Get<KestrovanLib>();
    const bool bJihadist = side == EPlayer::JIHADIST;
    const GamePlayerHandState hand = library.GetGamePlayerHandState(playerIndex);
    const engine::Handle<ColorByFaction>& forfeit = bJihadist ? m_JihadistForfeitColorizer : m_USForfeitColorizer;
    // Only an online game marks a forfeit. This class never colours the side back once it is
    // marked.
    if (library.GetIsOnlineGame() && forfeit && library.GetGamePlayerInfo(playerIndex).forfeit != 0)
        forfeit->Colorize(0);
    SetText(bJihadist ? m_TextJihadistHandCount : m_TextUSHandCount, std::to_string(hand.handCardCount));
    ShowFirst(bJihadist ? m_JihadistReserves : m_USReserves, hand.playerReservesCount);
    SetActive(bJihadist ? m_JihadistPhasingPlayer : m_USPhasingPlayer, hand.activePlayer != 0);
    // Whether the first plot is used is a single flag of the game, so only the Jihadist's pass
    // handles it. The two objects are alternatives: the first shows until the plot is used, the
    // second afterwards.
    if (bJihadist && m_JihadistPlot.size() > 1) {
        const bool bUsed = library.GetGameFirstPlotUsed();
        SetActive(m_JihadistPlot[0], !bUsed);
        SetActive(m_JihadistPlot[1], bUsed);
    }
    const GamePlayerAIState ai = library.GetGamePlayerAIState(playerIndex);
    if (const engine::Handle<engine::Image>& thinking = bJihadist ? m_JihadistAIThinkingImage : m_USAIThinkingImage) {
        // Both flags are needed, so a human player's side never shows the thinking image.
        SetActive(thinking->GetObject(), ai.isAIPlayer != 0 && ai.isAIThinking != 0);
        thinking->SetFillAmount(ai.aiThinkingPercentage / 100);
    }
    const GamePlayerCountryState countries = library.GetGamePlayerCountryState(playerIndex);
    // The US has plain rows and is done here; what follows, the notice and the two-coloured
    // resource pips, is the Jihadist's alone.
    if (!bJihadist) {
        ShowFirst(m_USCountries, countries.countryCount);
        ShowFirst(m_USResources, countries.resourceCount);
        return;
    }
    ShowFirst(m_JihadistCountries, countries.countryCount);
    // The notice appears on reaching the threshold, not on passing it: with the default of 10, it
    // is hidden at 9 countries and shown at 10.
    SetActive(m_JihadistCountryPrestigeNotice, countries.countryCount >= m_JihadistCountryPrestigeNoticeThreshold);
    if (m_JihadistResources.empty())
        return;
    const std::int32_t owned = countries.resourceCount;
    const std::int32_t regime = library.GetGameGreenRegimeChangeResources();
    for (std::size_t i = 0; i < m_JihadistResources.size(); ++i) {
        const engine::Handle<engine::Image>& pip = m_JihadistResources[i];
        if (!pip)
            continue;
        const auto index = static_cast<std::int32_t>(i);
        // Owned resources fill the first pips and regime-change resources follow on. With 3 owned
        // and 2 from regime change, pips 0 to 2 take the base colour, 3 and 4 the regime colour,
        // and the rest are hidden.
        SetActive(pip->GetObject(), index < owned + regime);
        pip->SetColor(index < owned ? m_JihadistResourcesBaseColor : m_JihadistResourcesRegimeColor);
    }
}

// Returns texts that still hold localization keys, which ShowPrestige converts. The bands are
// below 4, 4 to 6, 7 to 9, and 10 or more; values are not clamped, so the outer bands take
// whatever lies beyond.
std::pair<std::string, std::string> KestrovanUpperHUD::GetPrestigeTexts(std::int32_t prestige) {
    if (prestige < 4)
        return {"${Map_Low}", "-1 ${Map_WarOfIdeas}"};
    if (prestige <= 6)
        return {"${Map_Medium}", ""};
    if (prestige <= 9)
        return {"${Map_High}", "+1 ${Map_WarOfIdeas}"};
    return {"${Map_VeryHigh}", "+2 ${Map_WarOfIdeas}"};
}

std::string KestrovanUpperHUD::GetWorldPostureText(std::int32_t worldPosture) {
    // The doubled braces are fmt's escape for single ones, so 2 gives "${Map_Hard} 2" for Localize
    // to convert. Below zero the sign is dropped because the word carries it: -3 gives
    // "${Map_Soft} 3".
    if (worldPosture > 0)
        return fmt::format("${{Map_Hard}} {}", worldPosture);
    if (worldPosture < 0)
        return fmt::format("${{Map_Soft}} {}", -worldPosture);
    return "${Key_PostureEven}";
}

// Whatever is not the US gets the Jihadist's text, NONE included, so callers should pass one of
// the two sides.
std::string KestrovanUpperHUD::GetSideText(EPlayer side, bool bOwn) {
    if (side == EPlayer::US)
        return bOwn ? "${Key_SideOwn:$[Key_SideUS]}" : "${Key_SideUS}";
    return bOwn ? "${Key_SideOwn:$[Key_SideJihadist]}" : "${Key_SideJihadist}";
}

void KestrovanUpperHUD::ShowGWOT(Posture usPosture, std::int32_t worldPosture) {
    SetText(m_TextGWOTWorldPosture, Localize(GetWorldPostureText(worldPosture)));
    // A US posture that is neither soft nor hard blanks the label, so an earlier text does not
    // linger.
    SetText(m_TextGWOTUSPosture, usPosture == Posture::Soft   ? Localize("${Map_Soft}")
                                 : usPosture == Posture::Hard ? Localize("${Map_Hard}")
                                                              : "");
}

void KestrovanUpperHUD::ShowPrestige(std::int32_t prestige) {
    SetText(m_TextPrestigeValue, std::to_string(prestige));
    // The number is already written by now and needs neither of these labels. Level and modifier
    // are written as a pair, or not at all if one label is missing.
    if (!m_TextPrestigeLevel || !m_TextPrestigeModifier)
        return;
    const auto [level, modifier] = GetPrestigeTexts(prestige);
    m_TextPrestigeLevel->SetText(Localize(level));
    m_TextPrestigeModifier->SetText(Localize(modifier));
}

// Returns a string of its own, which callers can move into a label.
std::string KestrovanUpperHUD::Localize(std::string_view text) const {
    return std::string(LocalizationService::Instance(GetEngine()).ConvertLocalizationKeysWithStringBuilder(text));
}

// The event carries both postures, so the texts are updated from it without reading the world
// record again.
void KestrovanUpperHUD::HandleUpdateGWOT(const GameEvent::UpdateGWOT& event, GameEventFeedback&) {
    ShowGWOT(event.posture_united_states, event.track_world_posture);
}

void KestrovanUpperHUD::HandleTrackPrestige(const GameEvent::TrackPrestige& event, GameEventFeedback&) {
    ShowPrestige(event.track_prestige);
}

} // namespace kestrovan
