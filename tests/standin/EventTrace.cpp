/*
 * Turns the events a driver receives into short words and lays them out, update by update, as one
 * line of text that a test can compare. `TraceUntilAsked` pumps the driver, passes each event
 * through `DescribeForTutorial` and drops the ones that yield an empty word. `JoinTrace` then only
 * formats, so it serves any list of updates, whoever collected them. Event numbers are written as
 * literals in the words, so a changed word changes every expected trace that holds it.
 */
#include "tests/standin/EventTrace.h"

#include "library/events/PackedFields.h"

#include <map>
#include <sstream>

namespace standin {
namespace {

/// The places of the tutorials' world by their instance ids.
std::string NamePlace(std::int32_t id) {
    // The map is built on the first call and kept for the rest of the process, so the ids are
    // asked for once. An id outside the list is printed as its decimal number.
    static const std::map<std::int32_t, std::string> names = [] {
        std::map<std::int32_t, std::string> byId;
        for (const char* name : {"Afghanistan", "Pakistan", "Philippines", "Russia", "Somalia", "Gulf States", "Spain",
                                 "Troop Track", "Iran", "Caucasus", "India", "Thailand", "Indonesia/Malaysia"})
            byId[entry::GetInstanceID(InstanceType::Country, name)] = name;
        return byId;
    }();
    const auto found = names.find(id);
    return found != names.end() ? found->second : std::to_string(id);
}

// Upper case without a prefix, so 0xA040 gives "A040". A negative value prints its two's
// complement bits: -1 gives "FFFFFFFF".
std::string Hex(std::int32_t value) {
    std::ostringstream text;
    text << std::uppercase << std::hex << value;
    return text.str();
}

} // namespace

// The first matching branch wins, and an empty result means that the event has no word.
std::string DescribeForTutorial(const ReceivedEvent& event) {
    if (const auto card = event.As<GameEvent::OutputEventAnimationCard>())
        return "2>" + std::to_string(static_cast<int>(card->animation_destination_location));
    if (const auto token = event.As<GameEvent::OutputEventAnimationToken>())
        return "3>" + std::to_string(token->animation_destination_location);
    if (const auto pause = event.As<GameEvent::OutputEventPause>()) {
        if (pause->pause_type == PauseType::UntilAnimationsToDestinationEnd)
            return "1:3>" + std::to_string(pause->animation_data);
        return "1:" + std::to_string(static_cast<int>(pause->pause_type));
    }
    if (const auto step = event.As<GameEvent::OperationsDisplay>()) {
        // `kind` stays optional after this: a step that cannot be read prints the number of
        // `Finish`, yet it equals neither `Target` nor `Result` below and so gets no places.
        const auto kind = kestrovan::OperationsEvent::GetStep(step->operations_event);
        std::string text = "25:" + Hex(step->operations_type) + "." +
                           std::to_string(static_cast<int>(kind.value_or(kestrovan::OperationStep::Finish)));
        if (kind == kestrovan::OperationStep::Target || kind == kestrovan::OperationStep::Result) {
            if (step->target_country_instance_id != 0)
                text += " t=" + NamePlace(step->target_country_instance_id);
            if (step->source_country_instance_id != 0)
                text += " s=" + NamePlace(step->source_country_instance_id);
        }
        return text;
    }
    if (const auto test = event.As<GameEvent::CountryTest>())
        return "33 " + NamePlace(test->countryID);
    if (const auto marker = event.As<GameEvent::AssignToken>(); marker && marker->token_mark_event != 0)
        return "11 " + NamePlace(marker->country_instance_id) + " m" + std::to_string(marker->token_mark_event);
    // Reached only with a mark of 0. With no country it gives "11 m0"; with a country it falls
    // through to the empty word.
    if (const auto marker = event.As<GameEvent::AssignToken>(); marker && marker->country_instance_id == 0)
        return "11 m0";
    if (const auto prestige = event.As<GameEvent::TrackPrestige>())
        return "16=" + std::to_string(prestige->track_prestige);
    if (const auto funding = event.As<GameEvent::TrackFunding>())
        return "17=" + std::to_string(funding->track_funding);
    if (const auto chosen = event.As<GameEvent::TutorialAISelectedOption>())
        return "55:" + Hex(static_cast<std::int32_t>(chosen->selection_hint));
    switch (event.id) {
    case GameEventID::PrestigeRoll: return "51";
    case GameEventID::EndTurn: return "50";
    default: return {};
    }
}

std::vector<TracedUpdate> TraceUntilAsked(GameDriver& driver) {
    std::vector<TracedUpdate> updates;
    // The test comes before the first pump, so a driver that already has an open list gives no
    // updates.
    for (int frame = 0; driver.list.options.empty() && !driver.commitRequested && !driver.gameOver; ++frame) {
        if (frame == GameDriver::k_frameLimit)
            throw std::runtime_error("The game has stalled.");
        TracedUpdate update;
        for (const ReceivedEvent& event : driver.Pump()) {
            if (std::string word = DescribeForTutorial(event); !word.empty())
                update.events.push_back(std::move(word));
        }
        // The loop is entered only with an empty list, so a list found here arrived during this
        // very update.
        update.bListed = !driver.list.options.empty();
        if (!update.events.empty() || update.bListed)
            updates.push_back(std::move(update));
    }
    return updates;
}

// An update with "2>6" and "16=7", followed by one that brought only a list, gives "2>6, 16=7 |
// +list".
std::string JoinTrace(const std::vector<TracedUpdate>& updates) {
    std::string line;
    for (const TracedUpdate& update : updates) {
        if (!line.empty())
            line += " | ";
        for (std::size_t index = 0; index < update.events.size(); ++index)
            line += (index > 0 ? ", " : "") + update.events[index];
        if (update.bListed)
            line += update.events.empty() ? "+list" : " +list";
    }
    return line;
}

} // namespace standin
