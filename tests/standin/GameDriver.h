#pragma once

#include "library/records/Prototypes.h"
#include "standin/core/GameMessages.h"
#include "standin/game/state/Random.h"
#include "tests/support/StandIn.h"

#include <filesystem>
#include <string>
#include <vector>

namespace standin {

/// The folder of the packaged scripts.
std::filesystem::path GetScriptFolder();

/// A copy of one event of a batch.
struct ReceivedEvent {
    GameEventID id;
    std::vector<std::byte> payload;

    bool operator==(const ReceivedEvent&) const = default;

    template <EventRecord Event>
    std::optional<Event> As() const {
        return id == Event::k_id ? ReadRecord<Event>(payload) : std::nullopt;
    }
};

struct GameConfig {
    PlayerType first = PlayerType::FirstHotseatHuman;
    PlayerType second = PlayerType::Human;
    std::uint32_t seed = 1;
    GameParameters parameters{.scenario = 1, .deckCount = 1};
};

/// What a tutorial's start passes beside its two players, as the client takes it from a script.
struct TutorialConfig {
    std::uint32_t scenario = 1;
    EChooseSidesMethod chooseSides = EChooseSidesMethod::CREATORJIHADIST;
    std::vector<std::uint16_t> draws;
    std::vector<std::uint8_t> dice;
    std::vector<TutorialAIStep> opponentSteps;
    std::vector<TutorialAIStep> setupSteps;
    PlayerType opponent = PlayerType::AI;
};

/// Plays the stand-in's game through the entry points alone, keeping the client's call rules. When it ends, it fails
/// the test for every breach that the contract checker has seen and the test has not taken.
class GameDriver {
public:
    static constexpr int k_frameLimit = 50'000;

    explicit GameDriver(const std::filesystem::path& scriptFolder = GetScriptFolder());
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    ~GameDriver();

    void Start(const GameConfig& config = {});
    /// Starts a tutorial between the players 123 and 456, the first of them human, as the client does.
    void StartTutorial(const TutorialConfig& config);
    /// Sets up the opening and the first dice of the next game that starts.
    void Arrange(std::string opening, std::vector<std::uint8_t> dice) {
        m_standIn->ArrangeNextGame(std::move(opening), std::move(dice));
    }
    void Resume(const SaveImage& image);

    /// Updates the game once and gives the batch.
    std::vector<ReceivedEvent> Pump();
    /// Pumps until a list is open, a commit is asked for, or the game is over.
    void PumpUntilAsked();

    /// Chooses an option of the open list as the client does: a pick-up is forced, and the end of a turn committed.
    void Choose(std::size_t position);
    void Choose(SelectionHint hint);
    void Commit();
    void Undo();

    /// Does what the game has asked for, taking any option of a list by chance.
    void Answer(Random& random);
    void PlayToEnd(Random& random);

    std::vector<std::string> TakeBreaches() { return m_standIn->TakeBreaches(); }
    void SetAnswersInsideSelection(bool bInside) { m_standIn->SetAnswersInsideSelection(bInside); }
    TutorialQueues GetTutorialQueues() const { return m_standIn->GetTutorialQueues(); }

    // What the library has sent since the start or the resume.
    OptionList list;
    std::vector<ReceivedEvent> events;
    std::vector<SaveImage> saves;
    std::optional<GameEvent::GameOver> gameOver;
    bool commitRequested = false;
    std::vector<std::string> debugLines;

private:
    void Forget();

    test::StandIn m_standIn{TestMode::Game};
};

/// The record that a query writes, or none if it refuses.
template <class Record, class Query, class... Arguments>
std::optional<Record> Ask(Query query, Arguments... arguments) {
    Record record{};
    return query(arguments..., &record, sizeof(record)) ? std::optional(record) : std::nullopt;
}

template <class Record>
Record GetInstance(std::int32_t id = 0) {
    return Ask<Record>(entry::GetInstanceData, Record::k_instanceType, id).value();
}

/// A list, cut to the capacity that the client offers for it.
template <class List>
auto GetList(List list, std::int32_t owner = 0) {
    using Entry = std::conditional_t<std::is_same_v<List, TokenList>, GameData::TokenData, std::int32_t>;
    std::vector<Entry> entries(static_cast<std::size_t>(GetCapacity(list)));
    const int count = entry::GetInstanceList(static_cast<std::int32_t>(list), owner, entries.data(), GetCapacity(list));
    entries.resize(static_cast<std::size_t>(count));
    return entries;
}

} // namespace standin
