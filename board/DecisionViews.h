#pragma once

#include "library/events/GameEvent.h"
#include "library/records/OperationStates.h"

#include <cstdint>
#include <string_view>

namespace kestrovan {

class AnimationManager;
class GameEventBuffer;
class KestrovanCardManager;
class KestrovanCountry;
class KestrovanCountryManager;
class KestrovanGame;
class KestrovanToken;

/// What the board needs of the overlays and popups of a running game. They are built after the board, so the board
/// declares these views and those classes implement them. The controller reaches each through a scene reference or
/// through its popup's object, and tells one view from another by its kind, not by its class.
enum class DecisionViewKind : std::uint8_t {
    OperationsOverlayJihadist,
    OperationsOverlayUS,
    CountryTest,
    GameOver,
    PrestigeRoll,
    EndTurn,
    CovertAction,
    Leak,
    SelectPosture,
    Reshuffle,
    MissionAccomplished,
    TokenHelp,
    Reassessment,
    Hotseat,
    TextLog,
};

class DecisionView {
public:
    virtual DecisionViewKind GetDecisionViewKind() const = 0;

protected:
    ~DecisionView() = default;
};

/// The view, when `view` is one of that kind.
template <class View>
View* AsDecisionView(DecisionView* view) {
    return view && view->GetDecisionViewKind() == View::k_kind ? static_cast<View*>(view) : nullptr;
}

/// A view whose kind is fixed by its interface.
template <DecisionViewKind Kind>
class DecisionViewOf : public DecisionView {
public:
    static constexpr DecisionViewKind k_kind = Kind;
    DecisionViewKind GetDecisionViewKind() const final { return Kind; }

protected:
    ~DecisionViewOf() = default;
};

/// What both operations overlays answer.
template <DecisionViewKind Kind>
class OperationsOverlayView : public DecisionViewOf<Kind> {
public:
    /// An operation is shown.
    virtual bool IsOverlayActive() const = 0;
    /// The overlay holds the library pump, from an operation's finish step until it closes.
    virtual bool IsBlockingGameUpdate() const = 0;
    virtual void RegisterEventHandlers(GameEventBuffer& buffer) = 0;
    /// True when the overlay shows its own commit control in place of the board's.
    virtual bool SetCommitOnForGameController() = 0;
    /// Lights what the current options allow, or nothing.
    virtual void UpdateSelectionState(bool /*bHighlight*/) {}
    /// Clears what the overlay shows, before a rebuild replays the operation under way.
    virtual void ResetDisplay() {}
    /// The library's id of the player whose operations the overlay shows.
    virtual void SetOperationsPlayerIndex(std::int32_t /*playerIndex*/) {}

protected:
    ~OperationsOverlayView() = default;
};

class OperationsOverlayJihadistView : public OperationsOverlayView<DecisionViewKind::OperationsOverlayJihadist> {
public:
    /// Each returns whether the overlay took the event.
    virtual bool HandleGovernancePostureTest(std::int32_t countryID, std::int32_t countryData) = 0;
    virtual bool HandleEventPostureRoll(std::int32_t prestigeData, std::int32_t gwotPenalty, std::int32_t dieRolls) = 0;
    virtual void HandleEventPlotResolution(const GameEvent::PlotResolution& event,
                                           const GameData::PlayerPlotResolveState& state) = 0;

protected:
    ~OperationsOverlayJihadistView() = default;
};

class OperationsOverlayUSView : public OperationsOverlayView<DecisionViewKind::OperationsOverlayUS> {
public:
    /// Each returns whether the overlay took the event.
    virtual bool HandleGovernancePostureTest(std::int32_t countryID, std::int32_t countryData,
                                             std::int32_t prestige) = 0;
    virtual bool HandleEventPrestigeRoll(std::int32_t prestigeData, std::int32_t gwotPenalty,
                                         std::int32_t dieRolls) = 0;
    /// The selection hint of the operation shown, or 0.
    virtual std::int32_t GetActiveDisplayType() const { return 0; }
    /// Previews a War of Ideas on the country; `bPredictive` for a click, as opposed to the library's own target.
    virtual void SelectWarOfIdeasTarget(KestrovanCountry* /*country*/, bool /*bPredictive*/, bool /*bNeedReserves*/,
                                        std::int32_t /*specialFlags*/) {}
    /// Takes the plot that the player chose as the target of an Alert.
    virtual void SelectAlertTarget(KestrovanToken* /*plot*/, KestrovanCountry* /*country*/) {}

protected:
    ~OperationsOverlayUSView() = default;
};

class CountryTestPopupView : public DecisionViewOf<DecisionViewKind::CountryTest> {
public:
    virtual void UpdateDisplay(KestrovanGame& game, std::int32_t countryID, std::int32_t countryData) = 0;

protected:
    ~CountryTestPopupView() = default;
};

class GameOverPopupView : public DecisionViewOf<DecisionViewKind::GameOver> {
public:
    virtual void UpdateDisplay(std::int32_t winner, std::int32_t loser, GameOverType type) = 0;

protected:
    ~GameOverPopupView() = default;
};

class PrestigeRollPopupView : public DecisionViewOf<DecisionViewKind::PrestigeRoll> {
public:
    virtual void UpdateDisplay(KestrovanGame& game, std::int32_t prestigeData, std::int32_t gwotPenalty,
                               std::int32_t dieRolls) = 0;

protected:
    ~PrestigeRollPopupView() = default;
};

class EndTurnPopupView : public DecisionViewOf<DecisionViewKind::EndTurn> {
public:
    virtual void UpdateDisplay(const GameEvent::EndTurn& event) = 0;

protected:
    ~EndTurnPopupView() = default;
};

class CovertActionPopupView : public DecisionViewOf<DecisionViewKind::CovertAction> {
public:
    /// The popup finds the country through the controller's country manager.
    virtual void UpdateDisplay(KestrovanGame& game, std::int32_t countryID, std::int32_t dieRoll) = 0;

protected:
    ~CovertActionPopupView() = default;
};

class LeakPopupView : public DecisionViewOf<DecisionViewKind::Leak> {
public:
    /// The popup finds the card and the tokens through the controller's managers.
    virtual void UpdateDisplay(KestrovanGame& game, std::uint32_t effectSourceID) = 0;

protected:
    ~LeakPopupView() = default;
};

class SelectPosturePopupView : public DecisionViewOf<DecisionViewKind::SelectPosture> {
public:
    virtual void UpdateDisplay(std::int32_t countryID, std::int32_t countryData) = 0;

protected:
    ~SelectPosturePopupView() = default;
};

class ReshufflePopupView : public DecisionViewOf<DecisionViewKind::Reshuffle> {
public:
    virtual void SetText(std::int32_t deckCount) = 0;
    virtual void ResetTimer() = 0;

protected:
    ~ReshufflePopupView() = default;
};

class MissionAccomplishedPopupView : public DecisionViewOf<DecisionViewKind::MissionAccomplished> {
public:
    virtual void HandleCountryTest(KestrovanGame& game, std::int32_t countryID, std::int32_t countryData) = 0;
    virtual void SetCloseButtonActive(bool bActive) = 0;

protected:
    ~MissionAccomplishedPopupView() = default;
};

/// What a counter of the board is, asked for by a right click or a double click on it.
class TokenHelpPopupView : public DecisionViewOf<DecisionViewKind::TokenHelp> {
public:
    /// Shows the help of the token type, with the token and what it carries when they are given. Returns whether the
    /// popup has help for that type; a type below 0 clears it.
    virtual bool DisplayTokenData(std::int32_t tokenTypeIndex, KestrovanToken* token,
                                  KestrovanCountryManager* countryManager, KestrovanCardManager* cardManager) = 0;

protected:
    ~TokenHelpPopupView() = default;
};

/// A side's reassessment panel.
class ReassessmentPanelView : public DecisionViewOf<DecisionViewKind::Reassessment> {
public:
    virtual bool IsPanelShown() const = 0;
    virtual void ShowPanel() = 0;
    virtual bool BlockGameUpdate() = 0;
    virtual void SetDismissVisible() = 0;
    /// `posture` is the new posture.
    virtual void StartReassessment(std::int32_t posture) = 0;
    virtual void PlaceCard(std::int32_t cardInstanceID, std::int32_t index, std::int32_t objectState) = 0;
    virtual void SetCardState(std::int32_t index, std::int32_t objectState) = 0;
    virtual void RebuildInterface() = 0;
    /// Lights what the current options allow, or nothing.
    virtual void UpdateSelectionState(bool /*bHighlight*/) {}
    /// Registers the panel's card places with the animation manager.
    virtual void RegisterAnimationLocators(AnimationManager& /*manager*/) {}

protected:
    ~ReassessmentPanelView() = default;
};

/// The screen that hands a hot-seat game to the next player.
class HotseatOverlayView : public DecisionViewOf<DecisionViewKind::Hotseat> {
public:
    virtual void SetIsVisible(bool bVisible) = 0;
    virtual void SetData(std::string_view displayName, std::int32_t avatarIndex, EPlayer faction) = 0;

protected:
    ~HotseatOverlayView() = default;
};

/// The game's text log.
class TextLogView : public DecisionViewOf<DecisionViewKind::TextLog> {
public:
    virtual void AddTextLogLine(std::string_view message, std::uint32_t messageIndex) = 0;
    virtual void RebuildTextList() = 0;

protected:
    ~TextLogView() = default;
};

} // namespace kestrovan
