#include "standin/game/play/TutorialPacing.h"

#include "library/events/EventFraming.h"
#include "library/events/GameEvent.h"
#include "library/events/PackedFields.h"

#include <optional>

namespace standin {
namespace {

using kestrovan::GameEventID;
namespace GameEvent = kestrovan::GameEvent;

bool IsAnimation(GameEventID id) {
    return id == GameEventID::OutputEventAnimationCard || id == GameEventID::OutputEventAnimationToken;
}

bool OpensPopup(GameEventID id) {
    return id == GameEventID::CountryTest || id == GameEventID::PrestigeRoll || id == GameEventID::EndTurn;
}

bool IsArrivalPause(const kestrovan::FramedEvent& event) {
    const auto pause = event.id == GameEventID::OutputEventPause
                           ? kestrovan::ReadRecord<GameEvent::OutputEventPause>(event.payload)
                           : std::nullopt;
    return pause && pause->pause_type == kestrovan::PauseType::UntilAnimationsToDestinationEnd;
}

bool IsOperationOpen(const kestrovan::FramedEvent& event) {
    const auto step = event.id == GameEventID::OperationsDisplay
                          ? kestrovan::ReadRecord<GameEvent::OperationsDisplay>(event.payload)
                          : std::nullopt;
    return step && kestrovan::OperationsEvent::GetStep(step->operations_event) == kestrovan::OperationStep::Open;
}

} // namespace

std::size_t FindTutorialBatchEnd(std::span<const std::byte> events) {
    std::size_t end = 0;
    bool bMoved = false;
    while (const std::optional<kestrovan::FramedEvent> event = kestrovan::ReadEvent(events.subspan(end))) {
        // A script may close the previous popup with a step that lets one update through; the roll's popup waits
        // for the update after it, so that the step which waits for the roll is current when it comes.
        if (event->id == GameEventID::PrestigeRoll && end > 0)
            return end;
        end += event->GetSize();
        if (OpensPopup(event->id))
            return end;
        bMoved = bMoved || IsAnimation(event->id);
        if (!bMoved || !IsArrivalPause(*event))
            continue;
        const std::optional<kestrovan::FramedEvent> next = kestrovan::ReadEvent(events.subspan(end));
        return next && IsOperationOpen(*next) ? end + next->GetSize() : end;
    }
    return end;
}

} // namespace standin
