/*
 * Drives a game through the entry points and keeps what comes back, both from the callbacks and
 * from the event batches. Starting or resuming clears the state of the game before. After that the
 * work alternates: `Pump` updates the game until a list, a commit request or the end shows up in
 * the fields, and `Choose`, `Commit` or `Undo` answers it. The callbacks reach the driver through
 * one static pointer, so two drivers cannot be used side by side.
 */
#include "tests/standin/GameDriver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

namespace standin {
namespace {

/// The callbacks carry no context, and only one stand-in exists at a time.
GameDriver* s_driver = nullptr;

// Replaces the whole list, so a count of 0 leaves nothing to choose and the pumping loops go on.
void OnOptions(std::int32_t playerID, const char* prompt, std::int32_t count, const void* options) {
    const auto* first = static_cast<const GameOption*>(options);
    s_driver->list = {playerID, prompt, {first, first + count}};
}

// The summary is kept beside the bytes because `Resume` has to hand back its data version with
// them.
void OnSave(const void* worldData, std::int32_t byteCount, const void* summary) {
    const auto* first = static_cast<const std::byte*>(worldData);
    s_driver->saves.push_back({{first, first + byteCount}, *static_cast<const ShortSaveStruct*>(summary)});
}

} // namespace

std::filesystem::path GetScriptFolder() {
    return test::StandIn::GetFile().replace_filename("assets") / "Lua";
}

GameDriver::GameDriver(const std::filesystem::path& scriptFolder) {
    // Set before any callback is registered, since each of them dereferences it. The debug
    // function goes in ahead of `Initialize`, so lines written during that call are kept too.
    s_driver = this;
    entry::SetDebugFunction([](const char* line) { s_driver->debugLines.emplace_back(line); });
    entry::Initialize(scriptFolder.c_str(), 1);
    entry::SetSaveDataFunc(OnSave);
    entry::SetGameOptionsListener(OnOptions);
}

GameDriver::~GameDriver() {
    EXPECT_THAT(TakeBreaches(), testing::IsEmpty());
}

// `debugLines` is left alone, so it spans all the games of one driver.
void GameDriver::Forget() {
    list = {};
    events.clear();
    saves.clear();
    gameOver.reset();
    commitRequested = false;
}

void GameDriver::Start(const GameConfig& config) {
    Forget();
    const AppPlayerData players[] = {
        {.id = k_firstOfflinePlayerID, .userAvatars = {1, 2}, .playerType = config.first, .name = "Ada"},
        {.id = k_secondOfflinePlayerID, .userAvatars = {3, 4}, .playerType = config.second, .name = "Bo"}};
    entry::StartGame(&config.parameters, k_maxGamePlayers, players, config.seed);
}

void GameDriver::StartTutorial(const TutorialConfig& config) {
    Forget();
    const AppPlayerData players[] = {
        {.id = 123, .userAvatars = {1, 2}, .playerType = PlayerType::Human, .name = "Player"},
        {.id = 456, .userAvatars = {1, 2}, .playerType = config.opponent, .aiDifficultyLevel = 3, .name = "Opponent"}};
    const GameParameters parameters{
        .scenario = config.scenario, .chooseSidesMethod = config.chooseSides, .deckCount = 1};
    const auto count = [](const auto& values) { return static_cast<std::int32_t>(values.size()); };
    entry::StartTutorial(&parameters, k_maxGamePlayers, players, 1, count(config.setupSteps), config.setupSteps.data(),
                         0, count(config.opponentSteps), config.opponentSteps.data(), count(config.draws),
                         config.draws.data(), count(config.dice), config.dice.data());
}

void GameDriver::Resume(const SaveImage& image) {
    entry::ResumeGame(image.worldData.data(), static_cast<std::int32_t>(image.worldData.size()),
                      image.summary.worldDataVersion);
    // Comes after the call because `image` may be an element of `saves`, which this clears.
    // Anything the callbacks stored during the call is dropped as well.
    Forget();
}

std::vector<ReceivedEvent> GameDriver::Pump() {
    m_standIn->TakeCalls();
    std::array<std::byte, k_eventBufferBytes> buffer;
    std::span<const std::byte> rest = buffer;
    std::vector<ReceivedEvent> batch;
    // The return value counts events, not bytes. They lie back to back in the buffer, and each
    // one's own size leads to the next.
    for (int count = entry::UpdateGame(buffer.data(), k_eventBufferBytes); count > 0; --count) {
        const FramedEvent event = ReadEvent(rest).value();
        rest = rest.subspan(event.GetSize());
        // The payload is copied because the buffer ends with this call.
        batch.push_back({event.id, {event.payload.begin(), event.payload.end()}});
        if (event.id == GameEventID::GameOver)
            gameOver = batch.back().As<GameEvent::GameOver>();
        if (event.id == GameEventID::CommitRequest) {
            EXPECT_TRUE(entry::HasTemporaryMoveBuffer()) << "A commit was asked for with nothing to commit.";
            commitRequested = true;
        }
    }
    // `events` grows by exactly the returned batch, so its size after a pump marks where that
    // update ended.
    events.insert(events.end(), batch.begin(), batch.end());
    return batch;
}

void GameDriver::PumpUntilAsked() {
    for (int frame = 0; list.options.empty() && !commitRequested && !gameOver; ++frame) {
        if (frame == k_frameLimit)
            throw std::runtime_error("The game has stalled.");
        Pump();
    }
}

void GameDriver::Choose(std::size_t position) {
    // The list is emptied before the selection is sent, because the next list may arrive inside
    // that call and must not be wiped afterwards. A position out of range throws from `at`.
    const SelectionHint hint = std::exchange(list, {}).options.at(position).selectionHint;
    entry::SelectGameOption(static_cast<std::int32_t>(position));
    if (hint == SelectionHint::PickUpCard || hint == SelectionHint::PickUpResolvingCard)
        entry::ForceUpdateStateMachineInput(nullptr, 0);
    else if (hint == SelectionHint::EndTurn)
        Commit();
}

void GameDriver::Choose(SelectionHint hint) {
    // If no option has the hint, the position equals the size of the list, and `at` throws in the
    // other overload.
    const auto option = std::ranges::find(list.options, hint, &GameOption::selectionHint);
    Choose(static_cast<std::size_t>(option - list.options.begin()));
}

void GameDriver::Commit() {
    commitRequested = false;
    entry::CommitTemporaryMoveBuffer();
}

void GameDriver::Undo() {
    // Cleared first, since resending the options fills `list` again through the listener. The game
    // may have ended in the moves being reverted, so that result goes too. `events` keeps the
    // reverted events.
    list = {};
    commitRequested = false;
    gameOver.reset();
    entry::RevertTemporaryMoveBuffer();
    entry::ResendGameOptionsList();
}

void GameDriver::Answer(Random& random) {
    // Expects that something has been asked for: an empty list is taken to mean a commit.
    if (list.options.empty())
        Commit();
    else
        Choose(random.GetBelow(list.options.size()));
}

void GameDriver::PlayToEnd(Random& random) {
    for (int answers = 0; answers < k_frameLimit; ++answers) {
        PumpUntilAsked();
        // The end of the game is committed as well, before the function returns.
        if (gameOver)
            return Commit();
        Answer(random);
    }
    throw std::runtime_error("The game does not end.");
}

} // namespace standin
