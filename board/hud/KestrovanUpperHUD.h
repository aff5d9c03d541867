#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "library/GameEventFeedback.h"
#include "library/events/GameEvent.h"
#include "library/records/BoardValues.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Image;
class RichLabel;
} // namespace engine

namespace kestrovan {

class AnimationManager;
class ColorByFaction;
class GameEventBuffer;
class KestrovanAnimationLocator;
class KestrovanTokenManager;
class KestrovanTrack;
class UserOnlineIndicator;

/// The upper status bar: both players' names, hand counts, reserves, phasing and computer-thinking indicators, country
/// and resource pips, the turn, the action phase, the deck counts, the posture texts and the prestige level. It polls
/// the library every frame, and hears events 10 and 16 for the posture and prestige texts.
class KestrovanUpperHUD final : public engine::Component {
public:
    void RegisterEventHandlers(GameEventBuffer* buffer);
    /// The sides, their names and their online indicators.
    void SetPlayerInfo();
    /// The posture and prestige texts from the world record.
    void RebuildUpperHUD();
    /// The draw deck, the discard pile and the hands of the sides that are not the local one.
    void RebuildAnimationManager(AnimationManager* manager);
    /// The side whose phasing indicator is shown.
    EPlayer GetActivePlayerFaction() const;
    /// The action-phase track's marker, or none.
    engine::SceneObject* GetTrackActionPhaseToken() const;

    /// The texts of a prestige value: its level and its modifier of the War of Ideas.
    static std::pair<std::string, std::string> GetPrestigeTexts(std::int32_t prestige);
    /// The text of the world's posture: hard or soft with the amount, or even.
    static std::string GetWorldPostureText(std::int32_t worldPosture);
    /// The name of a side, marked as the local player's own when it is.
    static std::string GetSideText(EPlayer side, bool bOwn);

    // Scene data; every field but the name labels may be missing.
    engine::Handle<KestrovanTokenManager> m_TokenManager;
    engine::Handle<engine::RichLabel> m_PlayerJihadistName;
    engine::Handle<engine::RichLabel> m_TextJihadistHandCount;
    engine::Handle<KestrovanAnimationLocator> m_LocatorJihadistHand;
    std::vector<engine::Handle<engine::SceneObject>> m_JihadistCountries;
    engine::Handle<engine::SceneObject> m_JihadistCountryPrestigeNotice;
    std::int32_t m_JihadistCountryPrestigeNoticeThreshold = 10;
    std::vector<engine::Handle<engine::Image>> m_JihadistResources;
    engine::Color m_JihadistResourcesBaseColor = engine::Color::White();
    engine::Color m_JihadistResourcesRegimeColor = engine::Color::White();
    std::vector<engine::Handle<engine::SceneObject>> m_JihadistReserves;
    std::vector<engine::Handle<engine::SceneObject>> m_JihadistPlot;
    engine::Handle<UserOnlineIndicator> m_JihadistOnlineIndicator;
    engine::Handle<engine::SceneObject> m_JihadistPhasingPlayer;
    engine::Handle<engine::Image> m_JihadistAIThinkingImage;
    engine::Handle<ColorByFaction> m_JihadistForfeitColorizer;

    engine::Handle<engine::RichLabel> m_PlayerUSName;
    engine::Handle<engine::RichLabel> m_TextUSHandCount;
    engine::Handle<KestrovanAnimationLocator> m_LocatorUSHand;
    std::vector<engine::Handle<engine::SceneObject>> m_USCountries;
    std::vector<engine::Handle<engine::SceneObject>> m_USResources;
    std::vector<engine::Handle<engine::SceneObject>> m_USReserves;
    engine::Handle<UserOnlineIndicator> m_USOnlineIndicator;
    engine::Handle<engine::SceneObject> m_USPhasingPlayer;
    engine::Handle<engine::Image> m_USAIThinkingImage;
    engine::Handle<ColorByFaction> m_USForfeitColorizer;

    engine::Handle<engine::RichLabel> m_TextTurnNumber;
    engine::Handle<KestrovanTrack> m_TrackActionPhase, m_TrackActionPhasePopup;
    std::vector<engine::Handle<engine::SceneObject>> m_IconsDeckTotal, m_IconsDeckCurrent;
    engine::Handle<KestrovanTrack> m_TrackDeckPopup;
    engine::Handle<engine::RichLabel> m_TextDeckCurrentCount, m_TextDeckTotalCount, m_TextDrawPileCount,
        m_TextDiscardPileCount, m_TextRemovedPileCount, m_TextGWOTWorldPosture, m_TextGWOTUSPosture,
        m_TextPrestigeValue, m_TextPrestigeLevel, m_TextPrestigeModifier;
    engine::Handle<KestrovanAnimationLocator> m_LocatorDrawDeck, m_LocatorDiscardPile;
    /// Beside each name: the side that the player plays, and whether it is the local player's own.
    engine::Handle<engine::RichLabel> m_TextJihadistSide, m_TextUSSide;
    /// The Jihadist's funding, which the bar shows beside the prestige so that both sides' standing reads in one place.
    engine::Handle<engine::RichLabel> m_TextFunding;

private:
    /// The marker of the status bar's tracks.
    static constexpr std::int32_t k_trackMarker = 13;

    void OnCreate() override;
    void FrameStep() override;

    void ShowTurnAndPhase();
    void ShowDeckCounts();
    void ShowSide(EPlayer side, std::int32_t playerIndex);
    void ShowGWOT(Posture usPosture, std::int32_t worldPosture);
    void ShowPrestige(std::int32_t prestige);
    std::string Localize(std::string_view text) const;

    void HandleUpdateGWOT(const GameEvent::UpdateGWOT& event, GameEventFeedback& feedback);
    void HandleTrackPrestige(const GameEvent::TrackPrestige& event, GameEventFeedback& feedback);

    EPlayer m_LocalPlayerFaction = EPlayer::NONE;
    std::int32_t m_JihadistPlayerIndex = 0;
    std::int32_t m_JihadistPlayerInstanceID = 0;
    std::int32_t m_USPlayerIndex = 0;
    std::int32_t m_USPlayerInstanceID = 0;
    std::int32_t m_DisplayTurnNumber = -1;
    std::int32_t m_DisplayActionPhase = -1;
};

} // namespace kestrovan
