/*
 * Walks each written batch event by event and notes broken rules as text, leaving the batch itself
 * unchanged. CheckBatch first settles the hints that an earlier popup still awaits, then gives a
 * tutorial's batch a separate pass with stricter rules, then applies the general ones. Two things
 * outlive a batch: m_open holds the operation of each side, and m_awaitedHints holds the options
 * of a popup that came without a list. Restart reloads the first and empties the second, so that
 * later steps are not judged against operations that are gone.
 */
#include "standin/control/BatchChecker.h"

#include "library/events/EventFraming.h"
#include "library/events/PackedFields.h"

#include <algorithm>
#include <optional>

namespace standin {
namespace {

namespace GameEvent = kestrovan::GameEvent;
using kestrovan::GameEventID;
using kestrovan::OperationStep;
using kestrovan::PauseType;
using kestrovan::SelectionHint;

std::string Name(GameEventID id) {
    return "event " + std::to_string(static_cast<int>(id));
}

/// A popup that does not stop the stream, whose own pacing needs the batch to end with it.
bool IsPopupThatEndsItsBatch(GameEventID id) {
    switch (id) {
    case GameEventID::CovertAction:
    case GameEventID::EndTurn:
    case GameEventID::PrestigeRoll:
    case GameEventID::ShuffledDiscardIntoDeck:
    case GameEventID::LeakEvent:
    case GameEventID::MissionAccomplished: return true;
    default: return false;
    }
}

// Only Short and Long count. A pause that waits for animations does not, so it may not follow an
// event that has to end its batch.
bool IsStoppingPause(const kestrovan::FramedEvent& event) {
    const auto pause = kestrovan::ReadRecord<GameEvent::OutputEventPause>(event.payload);
    return event.id == GameEventID::OutputEventPause && pause &&
           (pause->pause_type == PauseType::Short || pause->pause_type == PauseType::Long);
}

/// The options that the popup of this event reads as it opens.
std::vector<SelectionHint> GetPopupHints(const kestrovan::FramedEvent& event) {
    switch (event.id) {
    case GameEventID::LeakEvent: return {SelectionHint::LeakToken};
    case GameEventID::SelectPosture: return {SelectionHint::SoftPosture, SelectionHint::HardPosture};
    case GameEventID::PlotResolution: {
        const auto plot = kestrovan::ReadRecord<GameEvent::PlotResolution>(event.payload);
        // The popup reads the reroll option only when displayReroll is 1. An empty list tells
        // CheckBatch that there is nothing to look for.
        return plot && plot->displayReroll == 1 ? std::vector{SelectionHint::RerollPlot} : std::vector<SelectionHint>{};
    }
    default: return {};
    }
}

/// A tutorial's script waits for these popups as they open, so the world must not move on behind them.
bool IsPopupThatATutorialWaitsFor(GameEventID id) {
    return id == GameEventID::CountryTest || id == GameEventID::PrestigeRoll || id == GameEventID::EndTurn;
}

bool IsOperationOpen(const kestrovan::FramedEvent& event) {
    const auto step = event.id == GameEventID::OperationsDisplay
                          ? kestrovan::ReadRecord<GameEvent::OperationsDisplay>(event.payload)
                          : std::nullopt;
    return step && kestrovan::OperationsEvent::GetStep(step->operations_event) == OperationStep::Open;
}

// Gives the target of a card or token animation, and nothing for other events. Both come back as
// the same unsigned type, so that they can be compared with the animation_data of a pause.
std::optional<std::uint32_t> GetDestination(const kestrovan::FramedEvent& event) {
    if (const auto card = kestrovan::ReadRecord<GameEvent::OutputEventAnimationCard>(event.payload);
        card && event.id == GameEventID::OutputEventAnimationCard)
        return static_cast<std::uint32_t>(card->animation_destination_location);
    if (const auto token = kestrovan::ReadRecord<GameEvent::OutputEventAnimationToken>(event.payload);
        token && event.id == GameEventID::OutputEventAnimationToken)
        return token->animation_destination_location;
    return std::nullopt;
}

bool Offers(const std::vector<kestrovan::GameOption>& options, SelectionHint hint) {
    return std::ranges::find(options, hint, &kestrovan::GameOption::selectionHint) != options.end();
}

} // namespace

void BatchChecker::CheckBatch(std::span<const std::byte> batch, std::int32_t count, const Context& context) {
    // Has to run before the hints are cleared. If the last batch held a LeakEvent without a list,
    // LeakToken is still awaited, and finding it in this call's list means that it came too late
    // for the popup.
    if (context.deliveredOptions)
        CheckLateOptions(*context.deliveredOptions);
    m_awaitedHints.clear();

    if (context.bTutorial)
        CheckTutorialBatch(batch, count);
    // The event that should have been the last one. The next event, if there is one, is tested
    // against it and the mark is dropped, so one intruder gives one breach: EndTurn followed by a
    // Short pause passes, EndTurn followed by GameOver is noted.
    std::optional<GameEventID> mustEnd;
    for (std::int32_t index = 0; index < count; ++index) {
        const std::optional<kestrovan::FramedEvent> event = kestrovan::ReadEvent(batch);
        if (!event)
            return Expect(false, "the batch holds fewer events than it counts");
        // The span is this function's own copy, so cutting off the event just read does not affect
        // the caller's view.
        batch = batch.subspan(event->GetSize());
        if (mustEnd) {
            Expect(IsStoppingPause(*event), Name(event->id) + " follows " + Name(*mustEnd) + " in its batch");
            mustEnd.reset();
        }
        switch (event->id) {
        case GameEventID::OperationsDisplay: {
            const auto step = kestrovan::ReadRecord<GameEvent::OperationsDisplay>(event->payload).value();
            CheckOperationStep(step);
            if (kestrovan::OperationsEvent::GetStep(step.operations_event) == OperationStep::Finish)
                mustEnd = event->id;
            break;
        }
        case GameEventID::PlotResolution: mustEnd = event->id; break;
        // The index counts from 0, so in a batch of five this event must stand at index 4.
        case GameEventID::GameOver: Expect(index + 1 == count, "event 24 is not the last of its batch"); break;
        case GameEventID::CommitRequest: Expect(context.bUncommitted, "event 42 comes with nothing to commit"); break;
        case GameEventID::ShuffledDiscardIntoDeck:
            Expect(context.discardCount == 0, "event 52 comes before the discards are gathered");
            break;
        case GameEventID::OutputEventAnimationToken: {
            const auto move = kestrovan::ReadRecord<GameEvent::OutputEventAnimationToken>(event->payload).value();
            // The move is not matched to a side here, so it counts for every slot with an
            // operation open. Type 0 marks a slot without one, which therefore never has a move to
            // wait for.
            for (OpenOperation& open : m_open) {
                open.bMovedSincePause = open.type != 0;
                const bool bPlacesCells = open.type == static_cast<std::int32_t>(SelectionHint::Recruit) ||
                                          open.type == static_cast<std::int32_t>(SelectionHint::Travel);
                if (bPlacesCells &&
                    move.animation_destination_location == static_cast<std::uint32_t>(kestrovan::BoardLocation::Map))
                    Expect(open.bResultShown, "a cell moves before the result of its row");
            }
            break;
        }
        case GameEventID::OutputEventPause: {
            const auto pause = kestrovan::ReadRecord<GameEvent::OutputEventPause>(event->payload).value();
            // A tutorial waits for each move by its destination.
            const bool bAwaitsTheMove =
                pause.pause_type == PauseType::UntilAnimationsToDestinationEnd && context.bTutorial;
            // After such a pause no move is outstanding, and a Finish step is accepted again.
            // Outside a tutorial a pause for a single destination does not have this effect, as
            // other animations may still be running.
            if (pause.pause_type == PauseType::UntilAllAnimationsEnd || bAwaitsTheMove) {
                for (OpenOperation& open : m_open)
                    open.bMovedSincePause = false;
            }
            break;
        }
        default: break;
        }
        // The plot resolution's display shows its prestige roll, so no popup opens then.
        const bool bShownByPlotResolution =
            event->id == GameEventID::PrestigeRoll && std::ranges::any_of(m_open, [](const OpenOperation& open) {
                return open.type == static_cast<std::int32_t>(SelectionHint::ResolvePlot);
            });
        if (IsPopupThatEndsItsBatch(event->id) && !bShownByPlotResolution)
            mustEnd = event->id;
        if (const std::vector<SelectionHint> hints = GetPopupHints(*event); !hints.empty()) {
            // With a list in the same call, one matching hint is enough: SelectPosture passes if
            // either posture is offered. Without a list the hints are kept for the next batch or
            // list to be checked against.
            const bool bDelivered = context.deliveredOptions != nullptr;
            if (!bDelivered)
                m_awaitedHints = hints;
            else
                Expect(std::ranges::any_of(hints,
                                           [&](SelectionHint hint) { return Offers(*context.deliveredOptions, hint); }),
                       "the options that " + Name(event->id) + " reads are not in the list of its call");
        }
    }
    // Measures the whole log of the operation, not this batch: every step takes one header and one
    // record, and a log that fills the buffer exactly still fits.
    Expect(context.operationLog.size() * (sizeof(kestrovan::EventHeader) + sizeof(GameEvent::OperationsDisplay)) <=
               kestrovan::k_operationsReplayBytes,
           "the operation in progress has " + std::to_string(context.operationLog.size()) +
               " steps, more than the replay buffer holds");
}

// Follows the script's waits through one batch. The destination in awaited belongs to an animation
// whose pause has not come yet, ender names what should have closed the batch, and bShown tells
// whether anything visible has passed. None of this is carried into the next batch.
void BatchChecker::CheckTutorialBatch(std::span<const std::byte> batch, std::int32_t count) {
    std::optional<std::uint32_t> awaited;
    std::optional<std::string> ender;
    bool bOpenMayFollow = false;
    bool bShown = false;
    for (std::int32_t index = 0; index < count; ++index) {
        const std::optional<kestrovan::FramedEvent> event = kestrovan::ReadEvent(batch);
        // Returns without a note because CheckBatch reads the same bytes afterwards and reports
        // the shortage itself.
        if (!event)
            return;
        batch = batch.subspan(event->GetSize());
        if (ender) {
            // The permission is used up by the first event after the pause, whatever it is. An
            // Open step there passes; a popup leaves no permission, so even an Open step after it
            // is a breach.
            const bool bOpenOfTheMove = std::exchange(bOpenMayFollow, false) && IsOperationOpen(*event);
            Expect(bOpenOfTheMove, Name(event->id) + " follows " + *ender + " in a tutorial's batch");
            ender.reset();
        }
        const std::optional<std::uint32_t> destination = GetDestination(*event);
        if (destination) {
            // Stores the new destination and takes out the old one in a single step. Animations to
            // 3 and then 5 with no pause between them give a breach for 3, and 5 is now awaited.
            if (const std::optional<std::uint32_t> last = std::exchange(awaited, destination))
                Expect(false, "an animation to " + std::to_string(*last) + " is not waited for before the next one");
        }
        switch (event->id) {
        case GameEventID::TutorialAISelectedOption:
            Expect(!bShown, "a display or an animation comes before event 55 in its batch");
            break;
        case GameEventID::OutputEventPause: {
            const auto pause = kestrovan::ReadRecord<GameEvent::OutputEventPause>(event->payload).value();
            Expect(pause.pause_type != PauseType::UntilAllAnimationsEnd, "a tutorial pauses for all animations");
            // A pause for a destination with no animation before it is passed over. One with the
            // wrong destination still ends the wait, so the mismatch is noted once and not again
            // at the end of the batch.
            if (pause.pause_type == PauseType::UntilAnimationsToDestinationEnd && awaited) {
                Expect(pause.animation_data == *awaited, "the pause after an animation to " + std::to_string(*awaited) +
                                                             " waits for " + std::to_string(pause.animation_data));
                awaited.reset();
                ender = "the pause for an animation";
                bOpenMayFollow = true;
            }
            break;
        }
        // A message does not count as a display, so event 55 may still come after it. Pauses leave
        // bShown alone too.
        case GameEventID::OutputMessage: break;
        default:
            bShown = true;
            if (IsPopupThatATutorialWaitsFor(event->id))
                ender = Name(event->id);
            break;
        }
    }
    if (awaited)
        Expect(false, "an animation to " + std::to_string(*awaited) + " ends its batch without its pause");
}

void BatchChecker::CheckSelection(bool bTutorial, bool bDelivered) {
    // Added directly, since Expect would put the name of the update call in front.
    if (bTutorial && bDelivered)
        m_breaches.emplace_back("SelectGameOption: a tutorial's list is sent inside the selection call, where the "
                                "client loses it");
}

void BatchChecker::CheckOptions(const std::vector<kestrovan::GameOption>& options) {
    CheckLateOptions(options);
    // The arrival of a list ends the wait whether or not it held the hints, so a later list is not
    // blamed for the same popup.
    m_awaitedHints.clear();
}

void BatchChecker::CheckLateOptions(const std::vector<kestrovan::GameOption>& options) {
    // Each hint found gives its own breach, so a late list with both postures adds two.
    for (const SelectionHint hint : m_awaitedHints)
        Expect(!Offers(options, hint), "the options of a popup come after its batch");
}

void BatchChecker::Restart(std::span<const GameEvent::OperationsDisplay> operationLog) {
    m_open.clear();
    m_awaitedHints.clear();
    // Steps of one side write to the same slot, so the last one in the log decides its type. The
    // flags for a shown result and an outstanding move start out false.
    for (const GameEvent::OperationsDisplay& step : operationLog)
        GetOpen(step.operations_player_index).type = step.operations_type;
}

// Reserves are shown by the overlay of the acting side, so they share its slot.
BatchChecker::OpenOperation& BatchChecker::GetOpen(std::uint32_t player) {
    const auto open = std::ranges::find(m_open, player, &OpenOperation::player);
    if (open != m_open.end())
        return *open;
    // A side gets its slot on first use. Adding one can move the others in memory, so a reference
    // from an earlier call must not be used after this one.
    m_open.push_back({.player = player});
    return m_open.back();
}

void BatchChecker::CheckOperationStep(const GameEvent::OperationsDisplay& step) {
    Expect(step.operations_player_index != 0, "an operation step names no player");
    const std::optional<OperationStep> kind = kestrovan::OperationsEvent::GetStep(step.operations_event);
    OpenOperation& open = GetOpen(step.operations_player_index);
    // A free slot has type 0 and takes any step. A step of a different operation is noted and then
    // ignored, so the one that is open keeps its state.
    if (open.type != 0 && open.type != step.operations_type) {
        Expect(false, "operation " + std::to_string(step.operations_type) + " shows a step while operation " +
                          std::to_string(open.type) + " of the same side is open");
        return;
    }
    // A step that cannot be told falls back to PlotReveal, which has no case below and so changes
    // nothing.
    switch (kind.value_or(OperationStep::PlotReveal)) {
    case OperationStep::Open:
        // Only a free slot is filled. A second Open of the same operation keeps the flags that it
        // has gathered.
        if (open.type == 0)
            open = {.type = step.operations_type, .player = open.player};
        break;
    case OperationStep::Result: open.bResultShown = true; break;
    case OperationStep::Finish:
        Expect(!open.bMovedSincePause, "an operation finishes before its animations are waited for");
        // Clears the type and both flags but keeps the player, so that GetOpen finds this slot
        // again for the side's next operation.
        open = {.player = open.player};
        break;
    default: break;
    }
}

// A breach does not stop the check: it is added to the list, and the caller goes on with the next
// rule.
void BatchChecker::Expect(bool bCondition, const std::string& breach) {
    if (!bCondition)
        m_breaches.push_back("UpdateGame: " + breach);
}

} // namespace standin
