#pragma once

#include "tests/standin/GameDriver.h"

#include <map>
#include <string>
#include <vector>

namespace standin {

/// What a client knows of the board. Like the real board it is built from the queries and then follows the events, so
/// one that has followed a game must equal one that is built afresh.
class BoardPicture {
public:
    using Facts = std::map<std::string, std::vector<int>>;

    BoardPicture();

    /// Fails the test if the event moves something from where it is not.
    void Follow(const ReceivedEvent& event);

    const Facts& GetFacts() const { return m_facts; }
    const std::vector<std::string>& GetLog() const { return m_log; }

private:
    void QueryTracks();
    void QueryCountries();
    void QueryCards();
    void QueryTokens();

    void Apply(const GameEvent::OutputEventAnimationCard& move);
    void Apply(const GameEvent::OutputEventAnimationToken& move);
    void Apply(const GameEvent::AssignToken& assignment);
    void Apply(const GameEvent::ShuffledDiscardIntoDeck&);
    void Apply(const GameEvent::OutputMessage& line);
    void Apply(const GameEvent::CountryStatus& status);
    void Apply(const GameEvent::ControlCount& counts);
    void Apply(const GameEvent::UpdateGWOT& postures);
    void Apply(const GameEvent::TrackPrestige& track) { m_facts["prestige"] = {track.track_prestige}; }
    void Apply(const GameEvent::TrackFunding& track) { m_facts["funding"] = {track.track_funding}; }
    void Apply(const GameEvent::PlayerReserves& reserves);

    template <class... Events>
    void ApplyAnyOf(const ReceivedEvent& event) {
        ((event.As<Events>() ? Apply(*event.As<Events>()) : void()), ...);
    }

    Facts m_facts;
    std::vector<std::string> m_log;
};

} // namespace standin
