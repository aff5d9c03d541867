/*
 * Reads the state of the current game from the library: its parameters, players, instances, cards
 * and pending player actions. Calls go through m_caller, which either returns a number directly or
 * fills a buffer that becomes a typed record. Fetch gives a bare record, while FetchIfValid gives
 * an optional whose emptiness the caller must handle. Instances are usually found in two steps: a
 * list or name lookup yields an ID, and GetInstanceData turns that ID into a record.
 */
#include "library/KestrovanLib.h"

#include "library/LibraryCaller.h"

namespace kestrovan {
namespace {

// The sizes of the buffers that the library expects to be offered, which exceed those of its records.
constexpr std::int32_t k_smallBufferBytes = 128;
// Used for player info, timers and the larger player states. A record that outgrows its constant
// needs a bigger one, as the buffer must hold the whole record.
constexpr std::int32_t k_mediumBufferBytes = 256;
// Used only when a card is looked up by name. GetInstanceData reads the same CardData through a
// buffer of k_maxDataSize bytes.
constexpr std::int32_t k_cardBufferBytes = 512;
// Shared by every record type that GetInstanceData returns without a caller's buffer, so it has to
// fit the largest of them.
constexpr std::int32_t k_maxDataSize = 1024;

// Counted in cells, not bytes. GetAssignedCellList multiplies it by the record size.
constexpr std::int32_t k_maxAssignedCells = 20;

} // namespace

// The library hands out a pointer to its own record instead of filling a buffer.
std::optional<GameParameters> KestrovanLib::GetGameParameters() {
    const GameParameters* parameters = m_caller->Call<EntryPoint::GetGameParameters>();
    // A null pointer becomes an empty optional. Otherwise the record is read out of the library's
    // memory at once, so the caller keeps no pointer into it.
    return parameters ? ReadRecord<GameParameters>(AsBytes(*parameters)) : std::nullopt;
}

std::uint32_t KestrovanLib::GetCurrentGameID() {
    return m_caller->Call<EntryPoint::GetCurrentGameID>();
}

// The game mode queries return integers from the library, and comparing with zero turns any
// nonzero answer into true.
bool KestrovanLib::GetIsOnlineGame() {
    return m_caller->Call<EntryPoint::GetIsOnlineGame>() != 0;
}

bool KestrovanLib::GetIsTutorialGame() {
    return m_caller->Call<EntryPoint::GetIsTutorialGame>() != 0;
}

bool KestrovanLib::GetIsHotseatGame() {
    return m_caller->Call<EntryPoint::GetIsHotseatGame>() != 0;
}

bool KestrovanLib::GetIsAutomataGame() {
    return m_caller->Call<EntryPoint::GetIsAutomataGame>() != 0;
}

std::int32_t KestrovanLib::GetLocalPlayerIndex() {
    return m_caller->Call<EntryPoint::GetLocalPlayerIndex>();
}

std::int32_t KestrovanLib::GetLocalPlayerInstanceID() {
    return m_caller->Call<EntryPoint::GetLocalPlayerInstanceID>();
}

EPlayer KestrovanLib::GetLocalPlayerFaction() {
    return m_caller->Call<EntryPoint::GetLocalPlayerFaction>();
}

// The argument numbers the opponents, not the players. The result is a player index here and an
// instance ID in GetLocalOpponentInstanceID, so the two must not be mixed.
std::int32_t KestrovanLib::GetLocalOpponentPlayerIndex(std::int32_t opponentIndex) {
    return m_caller->Call<EntryPoint::GetLocalOpponentPlayerIndex>(opponentIndex);
}

std::int32_t KestrovanLib::GetLocalOpponentInstanceID(std::int32_t opponentIndex) {
    return m_caller->Call<EntryPoint::GetLocalOpponentInstanceID>(opponentIndex);
}

std::int32_t KestrovanLib::GetNewLocalPlayerID() {
    return m_caller->Call<EntryPoint::GetNewLocalPlayerID>();
}

std::uint32_t KestrovanLib::GetOutputMessageLogCount() {
    return m_caller->Call<EntryPoint::GetOutputMessageLogCount>();
}

// The index should lie below GetOutputMessageLogCount. The optional is empty when the library
// gives no valid message for it.
std::optional<GameEvent::OutputMessage> KestrovanLib::GetOutputMessageLogAtIndex(std::uint32_t index) {
    return m_caller->FetchIfValid<EntryPoint::GetOutputMessageLogAtIndex, GameEvent::OutputMessage>(index);
}

// The record type chooses the query: its k_instanceType tells the library what kind of instance
// the ID refers to. Naming the wrong type would therefore ask for the wrong kind.
template <class Record>
Record KestrovanLib::GetInstanceData(std::int32_t instanceID) {
    return m_caller->Fetch<EntryPoint::GetInstanceData, Record, k_maxDataSize>(Record::k_instanceType, instanceID);
}

// Does the same with a buffer owned by the caller, which allows reuse between calls or a size
// beyond k_maxDataSize.
template <class Record>
Record KestrovanLib::GetInstanceData(std::int32_t instanceID, std::span<std::byte> buffer) {
    // A reused buffer still holds the previous answer. Clearing it first means that bytes the
    // library leaves alone read as zero and not as stale data.
    std::ranges::fill(buffer, std::byte{});
    m_caller->Call<EntryPoint::GetInstanceData>(Record::k_instanceType, instanceID, static_cast<void*>(buffer.data()),
                                                static_cast<std::int32_t>(buffer.size()));
    // When no record can be read from the buffer, the caller gets a default one, so this overload
    // does not report failure.
    return ReadRecord<Record>(buffer).value_or(Record{});
}

// The template bodies live in this source file, so other files can link only to the instantiations
// listed here. A new record type needs its own line, and the overload with a buffer is provided
// for WorldData alone.
template GameData::WorldData KestrovanLib::GetInstanceData(std::int32_t, std::span<std::byte>);
template GameData::WorldData KestrovanLib::GetInstanceData(std::int32_t);
template GameData::CountryData KestrovanLib::GetInstanceData(std::int32_t);
template GameData::CardData KestrovanLib::GetInstanceData(std::int32_t);
template GameData::TokenData KestrovanLib::GetInstanceData(std::int32_t);

// Both overloads use the same entry point, which receives the list as a plain number. The
// enumeration type alone decides whether the entries are read as IDs or as tokens, so a list must
// sit in the right one.
std::vector<std::int32_t> KestrovanLib::GetInstanceList(IdList list, std::int32_t ownerID) {
    return m_caller->FetchList<EntryPoint::GetInstanceList, std::int32_t>(GetCapacity(list),
                                                                          static_cast<std::int32_t>(list), ownerID);
}

// Token lists take no owner, so 0 fills that argument.
std::vector<GameData::TokenData> KestrovanLib::GetInstanceList(TokenList list) {
    return m_caller->FetchList<EntryPoint::GetInstanceList, GameData::TokenData>(GetCapacity(list),
                                                                                 static_cast<std::int32_t>(list), 0);
}

std::int32_t KestrovanLib::GetInstanceID(InstanceType type, const TextArgument& instanceName) {
    return m_caller->Call<EntryPoint::GetInstanceID>(type, instanceName.Get());
}

std::optional<GameData::CardData> KestrovanLib::GetCardDataByName(const TextArgument& cardName) {
    return m_caller->FetchIfValid<EntryPoint::GetCardDataByName, GameData::CardData, k_cardBufferBytes>(cardName.Get());
}

std::vector<GameData::TokenData> KestrovanLib::GetAssignedCellList() {
    // This entry point is told the room in bytes, whereas FillList counts records. If a token
    // record took 64 bytes, the 20 cells would make 1280.
    constexpr std::int32_t k_bufferBytes = k_maxAssignedCells * sizeof(GameData::TokenData);
    return LibraryCaller::FillList<GameData::TokenData>(k_maxAssignedCells, [&](void* buffer) {
        return m_caller->Call<EntryPoint::GetAssignedCellList>(buffer, k_bufferBytes);
    });
}

GameData::GameDeckCounts KestrovanLib::GetGameDeckCounts() {
    return m_caller->Fetch<EntryPoint::GetGameDeckCounts, GameData::GameDeckCounts>();
}

bool KestrovanLib::GetGameFirstPlotUsed() {
    return m_caller->Call<EntryPoint::GetGameFirstPlotUsed>() != 0;
}

std::int32_t KestrovanLib::GetGameGreenRegimeChangeResources() {
    return m_caller->Call<EntryPoint::GetGameGreenRegimeChangeResources>();
}

std::int32_t KestrovanLib::GetCardInstanceIDFromTokenInstanceID(std::int32_t tokenID) {
    return m_caller->Call<EntryPoint::GetCardInstanceIDFromTokenInstanceID>(tokenID);
}

// The span is writable and goes to the library directly, so changes it makes appear in the
// caller's own entries. The returned flag is separate from them.
bool KestrovanLib::GetCardEventResolveState(std::span<GameData::CardEventResolveState> cards) {
    return m_caller->Call<EntryPoint::GetCardEventResolveState>(CountOf(cards), cards.data()) != 0;
}

std::int32_t KestrovanLib::GetCardEventResolveStateSingle(std::int32_t cardID) {
    return m_caller->Call<EntryPoint::GetCardEventResolveStateSingle>(cardID);
}

GamePlayerInfo KestrovanLib::GetGamePlayerInfo(std::int32_t playerID) {
    return m_caller->Fetch<EntryPoint::GetGamePlayerInfo, GamePlayerInfo, k_mediumBufferBytes>(playerID);
}

GamePlayerTimer KestrovanLib::GetGamePlayerTimer(std::int32_t playerID) {
    return m_caller->Fetch<EntryPoint::GetGamePlayerTimer, GamePlayerTimer, k_mediumBufferBytes>(playerID);
}

GamePlayerHandState KestrovanLib::GetGamePlayerHandState(std::int32_t playerID) {
    return m_caller->Fetch<EntryPoint::GetGamePlayerHandState, GamePlayerHandState>(playerID);
}

GamePlayerCountryState KestrovanLib::GetGamePlayerCountryState(std::int32_t playerID) {
    return m_caller->Fetch<EntryPoint::GetGamePlayerCountryState, GamePlayerCountryState>(playerID);
}

GamePlayerAIState KestrovanLib::GetGamePlayerAIState(std::int32_t playerID) {
    return m_caller->Fetch<EntryPoint::GetGamePlayerAIState, GamePlayerAIState>(playerID);
}

// Returns the library's number unchanged and not as a bool. The full state for the same player and
// country comes from GetGamePlayerWarOfIdeasState.
std::int32_t KestrovanLib::GetGameWarOfIdeasFailureState(std::int32_t playerID, std::int32_t countryID) {
    return m_caller->Call<EntryPoint::GetGameWarOfIdeasFailureState>(playerID, countryID);
}

std::optional<GameData::PlayerWarOfIdeasState> KestrovanLib::GetGamePlayerWarOfIdeasState(std::int32_t playerID,
                                                                                          std::int32_t countryID) {
    return m_caller
        ->FetchIfValid<EntryPoint::GetGamePlayerWarOfIdeasState, GameData::PlayerWarOfIdeasState, k_mediumBufferBytes>(
            playerID, countryID);
}

// This and the player state queries below return an empty optional when the library has no valid
// state for the player, which differs from a state whose fields are all zero.
std::optional<GameData::PlayerDisruptState> KestrovanLib::GetGamePlayerDisruptState(std::int32_t playerID) {
    return m_caller
        ->FetchIfValid<EntryPoint::GetGamePlayerDisruptState, GameData::PlayerDisruptState, k_smallBufferBytes>(
            playerID);
}

std::optional<GameData::PlayerJihadState> KestrovanLib::GetGamePlayerJihadState(std::int32_t playerID) {
    return m_caller->FetchIfValid<EntryPoint::GetGamePlayerJihadState, GameData::PlayerJihadState, k_mediumBufferBytes>(
        playerID);
}

std::optional<GameData::PlayerPlotState> KestrovanLib::GetGamePlayerPlotState(std::int32_t playerID) {
    return m_caller->FetchIfValid<EntryPoint::GetGamePlayerPlotState, GameData::PlayerPlotState, k_smallBufferBytes>(
        playerID);
}

std::optional<GameData::PlayerTravelState> KestrovanLib::GetGamePlayerTravelState(std::int32_t playerID) {
    return m_caller
        ->FetchIfValid<EntryPoint::GetGamePlayerTravelState, GameData::PlayerTravelState, k_smallBufferBytes>(playerID);
}

std::optional<GameData::PlayerRecruitState> KestrovanLib::GetGamePlayerRecruitState(std::int32_t playerID) {
    return m_caller
        ->FetchIfValid<EntryPoint::GetGamePlayerRecruitState, GameData::PlayerRecruitState, k_smallBufferBytes>(
            playerID);
}

std::optional<GameData::PlayerPlotResolveState> KestrovanLib::GetGamePlayerPlotResolveState(std::int32_t playerID) {
    return m_caller
        ->FetchIfValid<EntryPoint::GetGamePlayerPlotResolveState, GameData::PlayerPlotResolveState, k_smallBufferBytes>(
            playerID);
}

// Like the jihad state, this one is offered 256 bytes, while the disrupt, plot, travel and recruit
// states are offered 128.
std::optional<GameData::PlayerReassessmentState> KestrovanLib::GetGamePlayerReassessmentState(std::int32_t playerID) {
    return m_caller->FetchIfValid<EntryPoint::GetGamePlayerReassessmentState, GameData::PlayerReassessmentState,
                                  k_mediumBufferBytes>(playerID);
}

} // namespace kestrovan
