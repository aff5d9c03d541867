/*
 * Forwards each call to the library through LibraryCaller, with the entry point named as a
 * template argument. Lists are split into a count and an address, and callables are handed to the
 * caller's callback store before the library is told of them. Results come back directly as
 * numbers, while option lists arrive through the registered listener.
 */
#include "library/KestrovanLib.h"

#include "library/LibraryCaller.h"

namespace kestrovan {

// The caller is made here, so the other methods use it without a test for null.
KestrovanLib::KestrovanLib(const std::filesystem::path& file, engine::Log& log)
    : m_file(file), m_caller(std::make_unique<LibraryCaller>(file, log)) {}

// Defined here because destroying the unique_ptr needs the full LibraryCaller, which the header
// only declares.
KestrovanLib::~KestrovanLib() = default;

// This and the next two queries go to the caller's table and not through an entry point.
bool KestrovanLib::IsLoaded() const {
    return m_caller->GetTable().IsLoaded();
}

const std::string& KestrovanLib::GetLoadError() const {
    return m_caller->GetTable().GetLoadError();
}

std::vector<EntryPoint> KestrovanLib::FindMissingEntryPoints() const {
    return m_caller->GetTable().FindMissing();
}

void KestrovanLib::Initialize(const TextArgument& dataPath, std::int32_t processorCount) {
    m_caller->Call<EntryPoint::Initialize>(dataPath.Get(), processorCount);
}

// Nothing may call the library from here on, not even to clear a listener.
void KestrovanLib::Shutdown() {
    m_caller->Call<EntryPoint::Shutdown>();
}

void KestrovanLib::StartGame(const GameParameters& parameters, std::span<const AppPlayerData> players,
                             std::uint32_t randomSeed) {
    m_caller->Call<EntryPoint::StartGame>(&parameters, CountOf(players), AddressOf(players), randomSeed);
}

void KestrovanLib::StartTutorial(const GameParameters& parameters, std::span<const AppPlayerData> players,
                                 std::uint32_t randomSeed, const TutorialScript& script) {
    // Each list of the script goes as a count followed by its address. The count of AI set-up
    // steps is a separate number, passed on as the script gives it.
    m_caller->Call<EntryPoint::StartTutorial>(
        &parameters, CountOf(players), AddressOf(players), randomSeed, CountOf(script.setupSteps),
        AddressOf(script.setupSteps), script.aiSetupStepCount, CountOf(script.aiSteps), AddressOf(script.aiSteps),
        CountOf(script.drawDeckOrder), AddressOf(script.drawDeckOrder), CountOf(script.randomDieResults),
        AddressOf(script.randomDieResults));
}

void KestrovanLib::ResumeGame(std::span<const std::byte> worldData, std::int32_t worldDataVersion) {
    // Here the address comes before the count, the reverse of StartGame. The elements are bytes,
    // so 4096 bytes of world data give a count of 4096.
    m_caller->Call<EntryPoint::ResumeGame>(worldData.data(), CountOf(worldData), worldDataVersion);
}

void KestrovanLib::ExitCurrentGame() {
    m_caller->Call<EntryPoint::ExitCurrentGame>();
}

void KestrovanLib::SetTutorialAIStepHint(SelectionHint selectionHint) {
    m_caller->Call<EntryPoint::SetTutorialAIStepHint>(selectionHint);
}

void KestrovanLib::SetGameOptionsListener(GameOptionsListener listener) {
    // The parameter ends with this call, but the library calls the listener later, so the callable
    // is moved into the store and the library gets what Keep returns.
    m_caller->Call<EntryPoint::SetGameOptionsListener>(m_caller->GetCallbacks().Keep(std::move(listener)));
}

void KestrovanLib::SetSaveDataFunc(SaveDataCallback callback) {
    m_caller->Call<EntryPoint::SetSaveDataFunc>(m_caller->GetCallbacks().Keep(std::move(callback)));
}

void KestrovanLib::SetDebugFunction(DebugTextCallback callback) {
    m_caller->Call<EntryPoint::SetDebugFunction>(m_caller->GetCallbacks().Keep(std::move(callback)));
}

std::int32_t KestrovanLib::UpdateGame(std::span<std::byte> buffer) {
    // The count passed in is in bytes, while the result is a number of events.
    return m_caller->Call<EntryPoint::UpdateGame>(buffer.data(), CountOf(buffer));
}

std::int32_t KestrovanLib::GetCurrentOperationsDisplayEvents(std::span<std::byte> buffer) {
    return m_caller->Call<EntryPoint::GetCurrentOperationsDisplayEvents>(buffer.data(), CountOf(buffer));
}

void KestrovanLib::SelectGameOption(std::int32_t optionIndex) {
    // The index is passed on unchecked; GameOptions tests it against its own list first.
    m_caller->Call<EntryPoint::SelectGameOption>(optionIndex);
}

void KestrovanLib::SelectGameOptionWithData(std::int32_t optionIndex, std::uint32_t selectionData) {
    m_caller->Call<EntryPoint::SelectGameOptionWithData>(optionIndex, selectionData);
}

void KestrovanLib::ResendGameOptionsList() {
    m_caller->Call<EntryPoint::ResendGameOptionsList>();
}

void KestrovanLib::ForceUpdateStateMachineInput() {
    // No input is passed along. The listener can run inside this call, so the option list may
    // already be the next one when it returns.
    m_caller->Call<EntryPoint::ForceUpdateStateMachineInput>(nullptr, 0);
}

bool KestrovanLib::HasTemporaryMoveBuffer() {
    // Any value but zero counts as true, and the zero answered for a missing entry point reads as
    // false.
    return m_caller->Call<EntryPoint::HasTemporaryMoveBuffer>() != 0;
}

void KestrovanLib::CommitTemporaryMoveBuffer() {
    m_caller->Call<EntryPoint::CommitTemporaryMoveBuffer>();
}

void KestrovanLib::RevertTemporaryMoveBuffer() {
    m_caller->Call<EntryPoint::RevertTemporaryMoveBuffer>();
}

} // namespace kestrovan
