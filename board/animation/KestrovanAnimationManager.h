#pragma once

#include "engine/core/SceneObject.h"
#include "framework/animation/AnimationManager.h"
#include "library/events/GameEvent.h"

#include <utility>
#include <vector>

namespace kestrovan {

class GameEventBuffer;
struct GameEventFeedback;
class KestrovanAnimationLocator;
class KestrovanCardManager;
class KestrovanCountryManager;
class KestrovanGame;
class KestrovanTokenManager;

/// The board's animation manager: it moves cards and tokens as the library's animation events say, sets their rates
/// from the player's speed setting, and sends a cell that travels between the United States and the Philippines off
/// one edge of the map and in at the other.
class KestrovanAnimationManager final : public AnimationManager {
public:
    static constexpr std::int32_t k_animLocationPlayerHand = 1;
    static constexpr std::int32_t k_animLocationCardsInPlay = 2;
    static constexpr std::int32_t k_animLocationDrawPile = 3;
    static constexpr std::int32_t k_animLocationDiscardedCards = 4;
    static constexpr std::int32_t k_animLocationRemovedCards = 5;
    static constexpr std::int32_t k_animLocationResolveEffects = 6;
    static constexpr std::int32_t k_animLocationRevealCards = 7;
    static constexpr std::int32_t k_animLocationAnnouncement = 9;
    static constexpr std::int32_t k_animLocationDiscardCardsInPlay = 10;
    static constexpr std::int32_t k_animLocationMap = 11;
    static constexpr std::int32_t k_animLocationFirstPlotCard = 12;
    static constexpr std::int32_t k_animLocationAvailableCellTrack = 13;
    static constexpr std::int32_t k_animLocationAvailableTroopTrack = 14;
    static constexpr std::int32_t k_animLocationAvailablePlotBox = 15;
    static constexpr std::int32_t k_animLocationPakistanArsenalPlots = 16;
    static constexpr std::int32_t k_animLocationAdditionalWMDPlots = 17;
    static constexpr std::int32_t k_animLocationReassessmentCards = 18;

    static constexpr float k_AnimationMovementRateXY = 1024;
    static constexpr float k_AnimationMovementRateZ = 288;
    static constexpr float k_AnimationRotationRate = 540;
    static constexpr float k_AnimationScaleRate = 1.3f;
    /// The token factors of the speed setting belong to a board this many times smaller than ours, on which a counter
    /// moved at a fifteenth of a card's pace. Scaled by it, a counter at the slowest setting moves exactly like a card
    /// and crosses the 1,920 units of the board canvas in 2.5 s; unscaled it took over 30 s and held the game so long
    /// that the stall warning fired. All four rates take it, so that their channels still end together.
    static constexpr float k_TokenRateBoardScale = 15;

    static constexpr const char* k_speedSetting = "Option_AnimSpeeds";
    static constexpr std::int32_t k_fastestSpeed = 2;

    void RegisterEventHandlers(GameEventBuffer* buffer);
    /// Registers the announcement hands; the controller's rebuild calls it right after emptying the registry.
    void RebuildAnimationManager();

    void SetAnimationRatesCard(AnimateObject& object) const;
    void SetAnimationRatesToken(AnimateObject& object) const;
    /// The maximum at the slowest speed, the midpoint at the middle one and the minimum at the fastest.
    float AdjustAnimationPauseTime(float minTime, float maxTime) const;
    /// "Option_AnimSpeeds" clamped to 0 to 2; 0 when absent.
    std::int32_t GetAnimationSpeed() const;
    /// The speed that the moves take: the setting's, or the fastest while the set-up plays.
    std::int32_t GetPlayingSpeed() const;

    /// A new game's opening moves play at the fastest speed whatever the setting, so that the board is ready to play
    /// soon after it shows; a move keeps the pace that it started with.
    void SetSetupPace(bool bOn);
    bool IsSetupPace() const { return m_bSetupPace; }
    /// While this holds the library's moves start nothing: the controller places their pieces from the library's
    /// state, as a resume does.
    void SetPlacingAtOnce(bool bOn) { m_bPlacingAtOnce = bOn; }
    bool IsPlacingAtOnce() const { return m_bPlacingAtOnce; }
    /// Whether a move has come since the last call while placing at once, so that its piece is still to be placed.
    bool TakeMovesToPlace() { return std::exchange(m_bMovesToPlace, false); }
    /// Parks every piece that a move of the set-up still carries, so that a rebuild places it where the library has
    /// it: a rebuild leaves a piece that is on its way to its place to get there.
    void ParkSetupMoves();

    void HandleEventAnimationCard(const GameEvent::OutputEventAnimationCard& event, GameEventFeedback& feedback);
    void HandleEventAnimationToken(const GameEvent::OutputEventAnimationToken& event, GameEventFeedback& feedback);

    // Scene data.
    engine::Handle<KestrovanCardManager> m_CardManager;
    engine::Handle<KestrovanTokenManager> m_TokenManager;
    engine::Handle<KestrovanCountryManager> m_CountryManager;
    engine::Handle<KestrovanGame> m_KestrovanGame;
    engine::Handle<AnimationLocator> m_LocatorAnnounceVisible;
    engine::Handle<AnimationLocator> m_LocatorAnnounceHidden;
    engine::Handle<KestrovanAnimationLocator> m_LocatorUsCellOffscreenTravel;
    engine::Handle<KestrovanAnimationLocator> m_LocatorPhilippinesCellOffscreenTravel;
    /// The badge of an announced card; it carries a KestrovanCardStateIndicator.
    engine::ObjectTemplate m_AnnouncementCardStateTemplate;

private:
    /// The locator of a board location for a token of a type, and the country when the location is the map.
    AnimationLocator* FindTokenLocator(std::int32_t location, std::int32_t instanceID, std::int32_t tokenType,
                                       const class KestrovanCountry** country) const;
    /// The first leg of a cell's way round the map between the United States and the Philippines, to the edge on its
    /// own side. False when it does not start.
    bool StartWrap(AnimateObject& animate, AnimationLocator* source, bool bFromUnitedStates);
    engine::Task RunSecondLeg(engine::Handle<AnimateObject> object, bool bFromUnitedStates);
    /// The badge comes with the announced card's arrival at the announcement and goes at its final placement.
    void AddBadgeCallbacks(AnimateObject& card);
    /// Straight to the destination through a placeholder, when a start between locators fails or a wrap has no edges.
    void SendThroughPlaceholder(AnimateObject& object, AnimationLocator* source, AnimationLocator& destination,
                                std::int32_t destinationKind, std::int32_t destinationID);

    bool m_bSetupPace = false;
    /// The pieces that the set-up's moves carry.
    std::vector<engine::Handle<AnimateObject>> m_setupMovers;
    bool m_bPlacingAtOnce = false;
    bool m_bMovesToPlace = false;
};

} // namespace kestrovan
