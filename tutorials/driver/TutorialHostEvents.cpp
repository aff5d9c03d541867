// The library's events that a tutorial step waits for.
#include "tutorials/driver/TutorialHost.h"

#include "board/KestrovanGame.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "board/tokens/KestrovanToken_EmbeddedCard.h"
#include "engine/core/Engine.h"
#include "framework/cards/CardObject.h"
#include "library/records/RecordBytes.h"

#include <algorithm>
#include <array>

namespace kestrovan {
namespace {

/// What an operation's display step must show for a wait on it to end.
enum class DisplayMatch { Never, Always, Target, Source };

// `GetDisplayMatch` gives each row one entry per step, so this also sets the highest step number
// it accepts.
constexpr std::size_t k_displaySteps = 4;

// Looks up which country, if any, the display must name at a given step of an operation. Steps
// count from 1: Travel at step 3 reads `matches[2]`, which is `Source`, while Jihad at step 3
// gives `Never`. An operation without a row also gives `Never`, so a wait on it does not end
// through this table.
DisplayMatch GetDisplayMatch(std::int32_t operationsType, std::uint32_t displayStep) {
    using enum DisplayMatch;
    // The range check must come before `row` is used: step 0 would wrap the unsigned index
    // `displayStep - 1` far past the array.
    if (displayStep < 1 || displayStep > k_displaySteps)
        return Never;
    const auto row = [&](std::array<DisplayMatch, k_displaySteps> matches) { return matches[displayStep - 1]; };
    switch (static_cast<SelectionHint>(operationsType)) {
    case SelectionHint::Recruit: return row({Always, Target, Never, Target});
    case SelectionHint::Travel: return row({Always, Target, Source, Target});
    case SelectionHint::Jihad:
    case SelectionHint::Plot: return row({Always, Target, Never, Source});
    case SelectionHint::WarOfIdeas: return row({Never, Never, Never, Target});
    case SelectionHint::Disrupt:
    case SelectionHint::ResolvePlot: return row({Always, Never, Never, Never});
    default: return Never;
    }
}

// `Event` is deduced from the handler's parameter, so the handler passed for an id also decides
// how the bytes are read. When `ReadRecord` yields nothing, the event is dropped: the handler does
// not run and the feedback stays as it was.
template <class Event>
void Dispatch(TutorialHost& host, void (TutorialHost::*handler)(const Event&, GameEventFeedback&),
              std::span<const std::byte> record, GameEventFeedback& feedback) {
    if (const std::optional<Event> event = ReadRecord<Event>(record))
        (host.*handler)(*event, feedback);
}

} // namespace

// `expected` packs two numbers: the operation type in the low 16 bits and the display step in the
// high 16. For example, 0x00020005 asks for type 5 at step 2. Both must agree before the table
// decides whether a country has to match as well.
bool TutorialHost::MatchesOperationsDisplay(const GameEvent::OperationsDisplay& event, std::uint32_t expected,
                                            std::uint16_t countryID) {
    const std::uint32_t displayStep = expected >> 16;
    // Only the low byte of `operations_event` is the step, so 0x0102 counts as step 2; the bits
    // above it do not affect the match.
    if (event.operations_type != static_cast<std::int32_t>(expected & 0xFFFF) ||
        (static_cast<std::uint32_t>(event.operations_event) & 0xFF) != displayStep)
        return false;
    switch (GetDisplayMatch(event.operations_type, displayStep)) {
    case DisplayMatch::Always: return true;
    // A `countryID` of 0 is no wildcard here: it matches only an event whose own country id is 0.
    case DisplayMatch::Target: return event.target_country_instance_id == countryID;
    case DisplayMatch::Source: return event.source_country_instance_id == countryID;
    case DisplayMatch::Never: return false;
    }
    return false;
}

// Reads the record only for the ids listed here and leaves `feedback` untouched for others.
// Whether an event matters is decided in the handlers, against the current step. A new wait event
// needs a case here as well as a handler.
void TutorialHost::HandleTutorialEvent(GameEventID id, std::span<const std::byte> record, GameEventFeedback& feedback) {
    // Once the script is over, events pass by without effect. This also keeps later AI choices
    // from reaching the handler that logs a warning for each choice it cannot use.
    if (IsCompleted())
        return;
    switch (id) {
    case GameEventID::TutorialAISelectedOption:
        Dispatch(*this, &TutorialHost::HandleEventTutorialAISelectedOption, record, feedback);
        break;
    case GameEventID::OutputEventAnimationCard:
        Dispatch(*this, &TutorialHost::HandleEventTutorialAnimationCard, record, feedback);
        break;
    case GameEventID::OutputEventAnimationToken:
        Dispatch(*this, &TutorialHost::HandleEventTutorialAnimationToken, record, feedback);
        break;
    case GameEventID::CountryTest:
        Dispatch(*this, &TutorialHost::HandleTutorialWaitCountryTest, record, feedback);
        break;
    case GameEventID::PrestigeRoll:
        Dispatch(*this, &TutorialHost::HandleTutorialWaitPrestigeRoll, record, feedback);
        break;
    case GameEventID::OperationsDisplay:
        Dispatch(*this, &TutorialHost::HandleTutorialWaitOperationsDisplay, record, feedback);
        break;
    case GameEventID::AssignToken: Dispatch(*this, &TutorialHost::HandleTutorialAssignToken, record, feedback); break;
    case GameEventID::CardInPlayStatus:
        Dispatch(*this, &TutorialHost::HandleTutorialCardInPlayStatus, record, feedback);
        break;
    case GameEventID::TrackFunding: Dispatch(*this, &TutorialHost::HandleTutorialTrackFunding, record, feedback); break;
    case GameEventID::TrackPrestige:
        Dispatch(*this, &TutorialHost::HandleTutorialTrackPrestige, record, feedback);
        break;
    case GameEventID::EndTurn: Dispatch(*this, &TutorialHost::HandleTutorialWaitEndTurn, record, feedback); break;
    default: break;
    }
}

// Returns the current step only if it is a `Wait` step, carries the `WaitForEvent` flag and has
// this event's id as its `m_SelectionHint`. The hint means other things in other kinds of step, so
// the type and flag have to be tested along with it. Callers treat null as "not waiting for this".
const TutorialStep* TutorialHost::GetEventWait(GameEventID id) const {
    const TutorialStep* step = GetStep();
    return step && step->m_StepType == TutorialStepType::Wait && step->IsWaitForEvent() &&
                   step->m_SelectionHint == static_cast<std::uint16_t>(id)
               ? step
               : nullptr;
}

// Ends a wait that an event has met. A step pointer fetched before this call still refers to the
// step just left, so handlers finish their comparisons first and do nothing with the step
// afterwards.
void TutorialHost::AdvanceFromEvent(GameEventFeedback& feedback) {
    AdvanceTutorial();
    feedback.bBreakFromUpdateLoop = true;
}

// Advances when the step awaits an AI action and the hint agrees. The chosen `selection_id` is not
// compared, only logged. A choice that does not fit leaves the tutorial on its step and is written
// to the log.
void TutorialHost::HandleEventTutorialAISelectedOption(const GameEvent::TutorialAISelectedOption& event,
                                                       GameEventFeedback& feedback) {
    const TutorialStep* step = GetStep();
    if (step && step->m_StepType == TutorialStepType::OpponentAction && step->IsWaitForAIAction() &&
        static_cast<std::uint16_t>(event.selection_hint) == step->m_SelectionHint) {
        AdvanceFromEvent(feedback);
        return;
    }
    engine::Log& log = m_game.GetEngine().GetLog();
    log.Warning("HandleEventTutorialAISelectedOption had not effect!");
    log.Warning("    game_event.selection_hint = {}", static_cast<std::uint16_t>(event.selection_hint));
    log.Warning("    game_event.selection_id = {}", event.selection_id);
}

// Counts down the animations that a sync wait still expects at one destination. With a count of 2,
// the first arrival leaves 1 and the second reaches 0 and sets the break flag. Unlike the event
// waits, this does not advance the step itself.
void TutorialHost::CountAnimationTo(std::uint32_t destination, GameEventFeedback& feedback) {
    const TutorialStep* step = GetStep();
    if (!step || step->m_StepType != TutorialStepType::Wait || !step->IsWaitForAnimationSync() ||
        destination != step->m_SelectionHint)
        return;
    // The clamp keeps surplus arrivals from taking the count below 0; each of them finds 0 again
    // and sets the break flag once more.
    m_WaitForAnimationSyncCount = std::max(m_WaitForAnimationSyncCount - 1, 0);
    if (m_WaitForAnimationSyncCount == 0)
        feedback.bBreakFromUpdateLoop = true;
}

void TutorialHost::HandleEventTutorialAnimationCard(const GameEvent::OutputEventAnimationCard& event,
                                                    GameEventFeedback& feedback) {
    CountAnimationTo(static_cast<std::uint32_t>(event.animation_destination_location), feedback);
}

void TutorialHost::HandleEventTutorialAnimationToken(const GameEvent::OutputEventAnimationToken& event,
                                                     GameEventFeedback& feedback) {
    CountAnimationTo(event.animation_destination_location, feedback);
}

// Ends the wait on a test of the step's country, or on a test of any country when the step
// resolves to id 0.
void TutorialHost::HandleTutorialWaitCountryTest(const GameEvent::CountryTest& event, GameEventFeedback& feedback) {
    const TutorialStep* step = GetEventWait(GameEvent::CountryTest::k_id);
    if (!step)
        return;
    // The id is 0 both when the step names no instance and when the lookup does not know the name.
    const std::uint16_t id = step->GetSelectionID(m_world);
    if (id == 0 || id == event.countryID)
        AdvanceFromEvent(feedback);
}

// The record's contents are not compared, so whichever prestige roll comes first ends the wait.
void TutorialHost::HandleTutorialWaitPrestigeRoll(const GameEvent::PrestigeRoll&, GameEventFeedback& feedback) {
    if (GetEventWait(GameEvent::PrestigeRoll::k_id))
        AdvanceFromEvent(feedback);
}

// For this wait, `m_SelectionOptionalData` holds the packed type and step, and the selection id is
// the country to compare.
void TutorialHost::HandleTutorialWaitOperationsDisplay(const GameEvent::OperationsDisplay& event,
                                                       GameEventFeedback& feedback) {
    const TutorialStep* step = GetEventWait(GameEvent::OperationsDisplay::k_id);
    if (step && MatchesOperationsDisplay(event, step->m_SelectionOptionalData, step->GetSelectionID(m_world)))
        AdvanceFromEvent(feedback);
}

// Compares the step's instance with the country the token goes to or, for a marker, with the card
// on it. One step field therefore serves both cases, and the instance type in the script decides
// which kind of id it yields.
void TutorialHost::HandleTutorialAssignToken(const GameEvent::AssignToken& event, GameEventFeedback& feedback) {
    const TutorialStep* step = GetEventWait(GameEvent::AssignToken::k_id);
    if (!step)
        return;
    std::int32_t named = event.country_instance_id;
    if (event.token_mark_event > 0) {
        // A marker names the card that it carries, which only the token on the board knows.
        KestrovanTokenManager* tokens = m_game.GetRefs().m_TokenManager.Get();
        // Each link of this chain may be null: no manager, no such token, no embedded-card
        // component or no card. A break at any link leaves the step waiting, without falling back
        // to the country id.
        engine::SceneObject* token = tokens ? tokens->GetTokenFromInstanceID(event.token_instance_id, true) : nullptr;
        const auto* marker = token ? token->GetComponent<KestrovanToken_EmbeddedCard>() : nullptr;
        const engine::SceneObject* cardObject = marker ? marker->GetCard() : nullptr;
        const CardObject* card = cardObject ? cardObject->GetComponent<CardObject>() : nullptr;
        if (!card)
            return;
        named = card->GetCardInstanceID();
    }
    if (named == step->GetSelectionID(m_world))
        AdvanceFromEvent(feedback);
}

// Both the card and its new state must match, so the same card changing to another state does not
// end the wait.
void TutorialHost::HandleTutorialCardInPlayStatus(const GameEvent::CardInPlayStatus& event,
                                                  GameEventFeedback& feedback) {
    const TutorialStep* step = GetEventWait(GameEvent::CardInPlayStatus::k_id);
    if (step && event.sourcecard_instance_id == step->GetSelectionID(m_world) &&
        static_cast<std::uint32_t>(event.inplay) == step->m_SelectionOptionalData)
        AdvanceFromEvent(feedback);
}

// The value must equal the expected one exactly. If the step expects 5 and the track goes from 4
// straight to 6, the wait goes on.
void TutorialHost::HandleTutorialTrackFunding(const GameEvent::TrackFunding& event, GameEventFeedback& feedback) {
    const TutorialStep* step = GetEventWait(GameEvent::TrackFunding::k_id);
    if (step && static_cast<std::uint32_t>(event.track_funding) == step->m_SelectionOptionalData)
        AdvanceFromEvent(feedback);
}

// Works like the funding wait: an exact value, with no test for having passed it.
void TutorialHost::HandleTutorialTrackPrestige(const GameEvent::TrackPrestige& event, GameEventFeedback& feedback) {
    const TutorialStep* step = GetEventWait(GameEvent::TrackPrestige::k_id);
    if (step && static_cast<std::uint32_t>(event.track_prestige) == step->m_SelectionOptionalData)
        AdvanceFromEvent(feedback);
}

// The record is not examined, so it makes no difference whose turn ended.
void TutorialHost::HandleTutorialWaitEndTurn(const GameEvent::EndTurn&, GameEventFeedback& feedback) {
    if (GetEventWait(GameEvent::EndTurn::k_id))
        AdvanceFromEvent(feedback);
}

} // namespace kestrovan
