// The entry points that start, drive and end a game.

#include "standin/exports/Call.h"

using namespace standin;

namespace kestrovan {

namespace {

// Common end of StartGame and StartTutorial. The caller fills in players, seed and script, and the
// parameters are copied in here once the pointer is known not to be null. With a null pointer any
// running game still ends, so a failed start does not leave the earlier game in place.
void Start(const Call& call, const GameParameters* parameters, GameStart start) {
    if (!parameters) {
        call.GetHost().Exit();
        call.GetLibrary().GetDiagnostics().Report("A game cannot start without its parameters.");
        return;
    }
    start.parameters = *parameters;
    call.GetHost().Start(start);
    // This has to follow the host's start, because it reads the open operations from the game that
    // is current at that moment.
    call.RestartBatchCheck();
}

} // namespace

void entry::Initialize(const char* dataPath, std::int32_t processorCount) {
    const Call call(EntryPoint::Initialize, dataPath, processorCount);
    // A null path reaches the host as empty text.
    call.GetHost().Initialize(ViewText(dataPath));
}

void entry::Shutdown() {
    // The call is made before the shutdown, so under test it is recorded and its order is checked
    // against the state before the callbacks are forgotten.
    const Call call(EntryPoint::Shutdown);
    call.GetLibrary().Shutdown();
}

void entry::SetGameOptionsListener(GameOptionsListenerDelegate listener) {
    const Call call(EntryPoint::SetGameOptionsListener, listener);
    call.GetHost().SetListener(listener);
}

void entry::SetSaveDataFunc(SaveWorldDataDelegate callback) {
    const Call call(EntryPoint::SetSaveDataFunc, callback);
    call.GetHost().SetSaveCallback(callback);
}

void entry::SetDebugFunction(DebugTextDelegate callback) {
    const Call call(EntryPoint::SetDebugFunction, callback);
    call.GetLibrary().GetDiagnostics().SetCallback(callback);
}

void entry::StartGame(const GameParameters* parameters, std::int32_t numPlayers, const AppPlayerData* players,
                      std::uint32_t randomSeed) {
    // The view is built before the call so that the record describes the players themselves and
    // not just a pointer. A null pointer or a count below 1 gives an empty view.
    const auto seats = ViewArray(players, numPlayers);
    const Call call(EntryPoint::StartGame, parameters, seats, randomSeed);
    Start(call, parameters, {.players = seats, .randomSeed = randomSeed});
}

void entry::StartTutorial(const GameParameters* parameters, std::int32_t numPlayers, const AppPlayerData* players,
                          std::uint32_t randomSeed, std::int32_t setupStepCount, const TutorialAIStep* setupSteps,
                          std::int32_t aiSetupStepCount, std::int32_t aiStepCount, const TutorialAIStep* aiSteps,
                          std::int32_t drawDeckOrderCount, const std::uint16_t* drawDeckOrder,
                          std::int32_t randomDieResultCount, const std::uint8_t* randomDieResults) {
    // The client's draw order and dice are arrays of this size, so a larger count would read past them.
    constexpr std::int64_t k_mostScriptedValues = 256;
    struct Count {
        std::string_view what;
        std::int32_t count;
        std::optional<std::int64_t> most;

        // With a limit of 256, counts of 0 and 256 are usable, while -1 and 257 are not. Without a
        // limit only negative counts are refused.
        bool IsUsable() const { return count >= 0 && (!most || count <= *most); }
        // An unusable count becomes 0, so the view made from it is empty and none of the caller's
        // array is read.
        std::int32_t GetUsable() const { return IsUsable() ? count : 0; }
    };
    // The views below pick their counts by position in this array, so a new or moved entry means
    // changing those indices too.
    const Count counts[] = {{"players", numPlayers, std::nullopt},
                            {"set-up steps", setupStepCount, std::nullopt},
                            {"opponent set-up steps", aiSetupStepCount, std::nullopt},
                            {"opponent steps", aiStepCount, std::nullopt},
                            {"draws", drawDeckOrderCount, k_mostScriptedValues},
                            {"dice", randomDieResultCount, k_mostScriptedValues}};
    const auto seats = ViewArray(players, counts[0].GetUsable());
    // The opponent set-up count goes in as a plain number, since no array of its own comes with
    // it.
    const TutorialScript script{
        ViewArray(setupSteps, counts[1].GetUsable()), counts[2].GetUsable(), ViewArray(aiSteps, counts[3].GetUsable()),
        ViewArray(drawDeckOrder, counts[4].GetUsable()), ViewArray(randomDieResults, counts[5].GetUsable())};
    // Recording reads through the views, so they must already be cut to usable counts here. The
    // refused counts can only be reported afterwards, because reporting needs the call.
    const Call call(EntryPoint::StartTutorial, parameters, seats, randomSeed, script.setupSteps,
                    script.aiSetupStepCount, script.aiSteps, script.drawDeckOrder, script.randomDieResults);
    bool bUsable = true;
    // The loop does not stop at the first bad count, so a start with two of them reports both.
    for (const Count& count : counts) {
        if (!count.IsUsable()) {
            call.ReportBadCount(count.what, count.count, count.most);
            bUsable = false;
        }
    }
    // A refused tutorial also ends the game that was running. This comes before the check for null
    // parameters, so bad counts are what gets reported when both are wrong.
    if (!bUsable)
        return call.GetHost().Exit();
    Start(call, parameters, {.players = seats, .randomSeed = randomSeed, .tutorial = script});
}

void entry::ResumeGame(const void* worldData, std::int32_t byteCount, std::int32_t worldDataVersion) {
    const Call call(EntryPoint::ResumeGame, worldData, byteCount, worldDataVersion);
    // The saved bytes are viewed, not copied, and a null pointer or a size below 1 reaches the
    // host as an empty span.
    call.GetHost().Resume(ViewArray(static_cast<const std::byte*>(worldData), byteCount), worldDataVersion);
    call.RestartBatchCheck();
}

void entry::ExitCurrentGame() {
    const Call call(EntryPoint::ExitCurrentGame);
    call.GetHost().Exit();
}

std::int32_t entry::UpdateGame(void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::UpdateGame, buffer, bufferBytes);
    // Taken before the update, so that a different number afterwards shows that an option list was
    // delivered during this call.
    const std::uint64_t deliveries = call.GetHost().CountDeliveries();
    // This is the same size above which the session drops events. Under test a smaller buffer is
    // noted as a breach, but the update still goes on with the room there is.
    const std::span<std::byte> bytes = call.GetBuffer(buffer, bufferBytes, k_eventBufferBytes);
    const std::int32_t count = call.GetHost().Update(bytes);
    // The sizes are taken in a normal run as well, which empties the session's list; only the
    // report needs a checker.
    for (const std::size_t dropped : call.GetHost().TakeDroppedEvents())
        call.ReportDroppedEvent(dropped);
    call.CheckBatch(bytes, count, deliveries);
    return count;
}

std::int32_t entry::ForceUpdateStateMachineInput(void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::ForceUpdateStateMachineInput, buffer, bufferBytes);
    const std::uint64_t deliveries = call.GetHost().CountDeliveries();
    call.GetHost().ForceInput();
    call.CheckOptions(deliveries);
    // No events are written to the buffer, so the count is 0; a list that becomes due is seen
    // through the delivery count instead.
    return 0;
}

void entry::SelectGameOption(std::int32_t optionIndex) {
    const Call call(EntryPoint::SelectGameOption, optionIndex);
    // No data is kept apart from data of 0, which the variant with data can pass.
    call.Select(optionIndex, std::nullopt);
}

void entry::SelectGameOptionWithData(std::int32_t optionIndex, std::uint32_t selectionData) {
    const Call call(EntryPoint::SelectGameOptionWithData, optionIndex, selectionData);
    call.Select(optionIndex, selectionData);
}

void entry::ResendGameOptionsList() {
    const Call call(EntryPoint::ResendGameOptionsList);
    const std::uint64_t deliveries = call.GetHost().CountDeliveries();
    call.GetHost().ResendOptions();
    call.CheckOptions(deliveries);
}

std::int32_t entry::HasTemporaryMoveBuffer() {
    const Call call(EntryPoint::HasTemporaryMoveBuffer);
    // Naming the type turns the bool into a 32-bit number first, so a test's answer is also read
    // as 32 bits and not as a bool.
    return call.Answer<std::int32_t>(call.GetGame().HasUncommittedMoves());
}

void entry::CommitTemporaryMoveBuffer() {
    const Call call(EntryPoint::CommitTemporaryMoveBuffer);
    call.GetHost().Commit();
}

void entry::RevertTemporaryMoveBuffer() {
    const Call call(EntryPoint::RevertTemporaryMoveBuffer);
    call.GetHost().Revert();
    // Undoing moves can change which operations are open, so the batch checker starts again from
    // what the game reports after the revert.
    call.RestartBatchCheck();
}

void entry::SetTutorialAIStepHint(SelectionHint selectionHint) {
    const Call call(EntryPoint::SetTutorialAIStepHint, selectionHint);
    call.GetHost().SetTutorialStepHint(selectionHint);
}

} // namespace kestrovan
