// The entry points that ask about the game and change nothing.

#include "standin/exports/Call.h"

using namespace standin;

namespace kestrovan {

std::uint32_t entry::GetOutputMessageLogCount() {
    const Call call(EntryPoint::GetOutputMessageLogCount);
    // A test's answer that cannot be read as this type gives 0 and does not fall back to the
    // game's count.
    return call.Answer(call.GetGame().GetMessageCount());
}

std::int32_t entry::GetOutputMessageLogAtIndex(std::uint32_t index, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetOutputMessageLogAtIndex, index, buffer, bufferBytes);
    // Returns 1 only when the game has such a message and the buffer holds the whole record;
    // otherwise the result is 0 and nothing is written.
    return call.AnswerRecord(call.GetGame().GetMessage(index), buffer, bufferBytes);
}

const GameParameters* entry::GetGameParameters() {
    const Call call(EntryPoint::GetGameParameters);
    // The caller gets a pointer, and the answer here is a temporary that ends with this statement.
    // The host therefore publishes the value and supplies the address to return.
    return call.GetHost().Publish(call.Answer(call.GetGame().GetInfo().parameters));
}

std::int32_t entry::GetGamePlayerInfo(std::int32_t playerID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerInfo, playerID, buffer, bufferBytes);
    // The player number goes to the game unchecked. If the game gives no record for it, the caller
    // sees 0, the same result as for a buffer that is too small.
    return call.AnswerRecord(call.GetGame().GetPlayerInfo(playerID), buffer, bufferBytes);
}

std::int32_t entry::GetGamePlayerTimer(std::int32_t playerID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerTimer, playerID, buffer, bufferBytes);
    return call.AnswerRecord(call.GetGame().GetPlayerTimer(playerID), buffer, bufferBytes);
}

std::int32_t entry::GetGamePlayerHandState(std::int32_t playerID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerHandState, playerID, buffer, bufferBytes);
    // The needed size comes from the record type that the query returns, so under test a shorter
    // buffer is noted as a breach even when there is no record to write.
    return call.AnswerRecord(call.GetGame().GetPlayerHandState(playerID), buffer, bufferBytes);
}

std::int32_t entry::GetGamePlayerCountryState(std::int32_t playerID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerCountryState, playerID, buffer, bufferBytes);
    return call.AnswerRecord(call.GetGame().GetPlayerCountryState(playerID), buffer, bufferBytes);
}

std::int32_t entry::GetGamePlayerAIState(std::int32_t playerID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerAIState, playerID, buffer, bufferBytes);
    return call.AnswerRecord(call.GetGame().GetPlayerAIState(playerID), buffer, bufferBytes);
}

std::int32_t entry::GetAssignedCellList(void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetAssignedCellList, buffer, bufferBytes);
    // The room is given in bytes here, so this does not use AnswerList, which multiplies its limit
    // by the record size. Only whole records are written: room for two and a half gives two. The
    // vector is a temporary, but it lives until the write is done.
    return WriteList<GameData::TokenData>(call.Answer(call.GetGame().GetAssignedCells()),
                                          call.GetBuffer(buffer, bufferBytes));
}

std::int32_t entry::GetGameFirstPlotUsed() {
    const Call call(EntryPoint::GetGameFirstPlotUsed);
    // The bool is widened before the answer is chosen, so a test has to set a 32-bit value here.
    return call.Answer<std::int32_t>(call.GetGame().IsFirstPlotUsed());
}

std::int32_t entry::GetGameGreenRegimeChangeResources() {
    const Call call(EntryPoint::GetGameGreenRegimeChangeResources);
    return call.Answer(call.GetGame().GetGreenRegimeChangeResources());
}

std::int32_t entry::GetGameWarOfIdeasFailureState(std::int32_t playerID, std::int32_t countryID) {
    const Call call(EntryPoint::GetGameWarOfIdeasFailureState, playerID, countryID);
    // Both numbers are part of the recorded call, so the call that is looked up among the test's
    // answers names the player and the country.
    return call.Answer(call.GetGame().GetWarOfIdeasFailure(playerID, countryID));
}

std::int32_t entry::GetGamePlayerWarOfIdeasState(std::int32_t playerID, std::int32_t countryID, void* buffer,
                                                 std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerWarOfIdeasState, playerID, countryID, buffer, bufferBytes);
    // An empty result from the game and a lack of room both give 0, so the caller cannot tell them
    // apart by the return value.
    return call.AnswerRecord(call.GetGame().GetWarOfIdeasState(playerID, countryID), buffer, bufferBytes);
}

std::int32_t entry::GetGamePlayerDisruptState(std::int32_t playerID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerDisruptState, playerID, buffer, bufferBytes);
    return call.AnswerRecord(call.GetGame().GetDisruptState(playerID), buffer, bufferBytes);
}

std::int32_t entry::GetGamePlayerJihadState(std::int32_t playerID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerJihadState, playerID, buffer, bufferBytes);
    return call.AnswerRecord(call.GetGame().GetJihadState(playerID), buffer, bufferBytes);
}

std::int32_t entry::GetGamePlayerPlotState(std::int32_t playerID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerPlotState, playerID, buffer, bufferBytes);
    return call.AnswerRecord(call.GetGame().GetPlotState(playerID), buffer, bufferBytes);
}

std::int32_t entry::GetGamePlayerTravelState(std::int32_t playerID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerTravelState, playerID, buffer, bufferBytes);
    return call.AnswerRecord(call.GetGame().GetTravelState(playerID), buffer, bufferBytes);
}

std::int32_t entry::GetGamePlayerRecruitState(std::int32_t playerID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerRecruitState, playerID, buffer, bufferBytes);
    return call.AnswerRecord(call.GetGame().GetRecruitState(playerID), buffer, bufferBytes);
}

std::int32_t entry::GetGamePlayerPlotResolveState(std::int32_t playerID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerPlotResolveState, playerID, buffer, bufferBytes);
    return call.AnswerRecord(call.GetGame().GetPlotResolveState(playerID), buffer, bufferBytes);
}

std::int32_t entry::GetGamePlayerReassessmentState(std::int32_t playerID, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGamePlayerReassessmentState, playerID, buffer, bufferBytes);
    return call.AnswerRecord(call.GetGame().GetReassessmentState(playerID), buffer, bufferBytes);
}

std::int32_t entry::GetGameDeckCounts(void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetGameDeckCounts, buffer, bufferBytes);
    // The counts go through the optional form of the answer, so a test's answer that cannot be
    // read as this record gives 0 instead of a zeroed record.
    return call.AnswerRecord(call.GetGame().GetDeckCounts(), buffer, bufferBytes);
}

std::int32_t entry::GetCardInstanceIDFromTokenInstanceID(std::int32_t tokenID) {
    const Call call(EntryPoint::GetCardInstanceIDFromTokenInstanceID, tokenID);
    return call.Answer(call.GetGame().GetCardOfToken(tokenID));
}

std::int32_t entry::GetCardEventResolveState(std::int32_t cardCount, void* states) {
    const Call call(EntryPoint::GetCardEventResolveState, cardCount, states);
    using State = GameData::CardEventResolveState;
    // The product is formed in 64 bits, so a large card count does not overflow on the way. A
    // negative count gives a negative size, which becomes an empty buffer.
    const auto buffer = call.GetBuffer(states, cardCount * std::int64_t{sizeof(State)});
    // The buffer is input as well as output: the caller has put the card numbers in it, and they
    // are copied out before anything is written back.
    std::vector<State> cards = ReadList<State>(buffer);
    // Only the state is replaced, so each record goes back with the card number it came with and
    // in the same place.
    for (State& card : cards)
        card.resolve_state = call.GetGame().GetCardEventResolveState(card.card_instance_id);
    // The result says whether at least one record was written, not how many: three cards give 1,
    // and an empty buffer gives 0. A test's answer replaces the whole list, card numbers included.
    return WriteList<State>(call.Answer(std::move(cards)), buffer) > 0;
}

std::int32_t entry::GetCardEventResolveStateSingle(std::int32_t cardID) {
    const Call call(EntryPoint::GetCardEventResolveStateSingle, cardID);
    // Asks the same question of the game as the list variant does for each card, but returns the
    // state directly and needs no buffer.
    return call.Answer(call.GetGame().GetCardEventResolveState(cardID));
}

std::int32_t entry::GetInstanceList(std::int32_t listType, std::int32_t ownerID, void* buffer,
                                    std::int32_t maxInstances) {
    const Call call(EntryPoint::GetInstanceList, listType, ownerID, buffer, maxInstances);
    // The limit counts records, not bytes, and the two kinds of list hold different elements. The
    // kind must therefore be settled first, because it fixes the element size by which the limit
    // is multiplied. The owner plays no part in a token list.
    if (IsTokenList(listType))
        return call.AnswerList(call.GetGame().GetTokens(TokenList{listType}), buffer, maxInstances);
    // A list type that is not a token list is taken as a list of numbers without a further check,
    // so an unknown value reaches the game as it is.
    return call.AnswerList(call.GetGame().GetIds(IdList{listType}, ownerID), buffer, maxInstances);
}

std::int32_t entry::GetInstanceData(InstanceType type, std::int32_t instanceID, void* buffer,
                                    std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetInstanceData, type, instanceID, buffer, bufferBytes);
    const GameQueries& game = call.GetGame();
    // Each case answers with the record type of its own query, so the room needed depends on the
    // type asked for. The world is a single record, and the instance number is ignored for it.
    switch (type) {
    case InstanceType::World: return call.AnswerRecord(game.GetWorld(), buffer, bufferBytes);
    case InstanceType::Country: return call.AnswerRecord(game.GetCountry(instanceID), buffer, bufferBytes);
    case InstanceType::Card: return call.AnswerRecord(game.GetCard(instanceID), buffer, bufferBytes);
    case InstanceType::Token: return call.AnswerRecord(game.GetToken(instanceID), buffer, bufferBytes);
    // Another type returns 0 before any answer is chosen, so an answer set by a test has no effect
    // here and the buffer is not touched.
    default: return 0;
    }
}

std::int32_t entry::GetCardDataByName(const char* cardName, void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetCardDataByName, cardName, buffer, bufferBytes);
    // Cards are looked up in the rules and not in the current game, so the answer does not come
    // from the state of play. A null name is looked up as empty text.
    return call.AnswerRecord(call.GetHost().GetRules().FindCard(ViewText(cardName)), buffer, bufferBytes);
}

std::int32_t entry::GetInstanceID(InstanceType type, const char* instanceName) {
    const Call call(EntryPoint::GetInstanceID, type, instanceName);
    // This also asks the rules, and the result is a plain number, so whatever they return for an
    // unknown name goes straight to the caller.
    return call.Answer(call.GetHost().GetRules().FindInstance(type, ViewText(instanceName)));
}

std::uint32_t entry::GetCurrentGameID() {
    const Call call(EntryPoint::GetCurrentGameID);
    // The answer takes its type from the field, so changing the type of the field also changes how
    // a test's answer is read.
    return call.Answer(call.GetGame().GetInfo().gameID);
}

std::int32_t entry::GetLocalPlayerIndex() {
    const Call call(EntryPoint::GetLocalPlayerIndex);
    return call.Answer(call.GetGame().GetInfo().localPlayerID);
}

std::int32_t entry::GetLocalPlayerInstanceID() {
    const Call call(EntryPoint::GetLocalPlayerInstanceID);
    return call.Answer(call.GetGame().GetInfo().localInstanceID);
}

EPlayer entry::GetLocalPlayerFaction() {
    const Call call(EntryPoint::GetLocalPlayerFaction);
    return call.Answer(call.GetGame().GetInfo().localFaction);
}

std::int32_t entry::GetLocalOpponentPlayerIndex(std::int32_t opponentIndex) {
    const Call call(EntryPoint::GetLocalOpponentPlayerIndex, opponentIndex);
    // The index is recorded but does not affect the library's own answer: 0 and 1 both give the
    // one opponent that the game information holds.
    return call.Answer(call.GetGame().GetInfo().opponentPlayerID);
}

std::int32_t entry::GetLocalOpponentInstanceID(std::int32_t opponentIndex) {
    const Call call(EntryPoint::GetLocalOpponentInstanceID, opponentIndex);
    return call.Answer(call.GetGame().GetInfo().opponentInstanceID);
}

std::int32_t entry::GetNewLocalPlayerID() {
    const Call call(EntryPoint::GetNewLocalPlayerID);
    return call.Answer(call.GetGame().GetInfo().newLocalPlayerID);
}

std::int32_t entry::GetIsOnlineGame() {
    const Call call(EntryPoint::GetIsOnlineGame);
    // The game information holds flags, while the caller expects a number, so true becomes 1 and
    // false becomes 0.
    return call.Answer<std::int32_t>(call.GetGame().GetInfo().bOnline);
}

std::int32_t entry::GetIsTutorialGame() {
    const Call call(EntryPoint::GetIsTutorialGame);
    return call.Answer<std::int32_t>(call.GetGame().GetInfo().bTutorial);
}

std::int32_t entry::GetIsHotseatGame() {
    const Call call(EntryPoint::GetIsHotseatGame);
    return call.Answer<std::int32_t>(call.GetGame().GetInfo().bHotseat);
}

std::int32_t entry::GetIsAutomataGame() {
    const Call call(EntryPoint::GetIsAutomataGame);
    return call.Answer<std::int32_t>(call.GetGame().GetInfo().bAutomata);
}

std::int32_t entry::GetCurrentOperationsDisplayEvents(void* buffer, std::int32_t bufferBytes) {
    const Call call(EntryPoint::GetCurrentOperationsDisplayEvents, buffer, bufferBytes);
    EventQueue events;
    // The steps are queued in the order in which the game reports them, so the caller gets them in
    // the event form that updates use. The list is returned by value and stays alive for the whole
    // loop.
    for (const GameEvent::OperationsDisplay& step : call.Answer(call.GetGame().GetOperationInProgress()))
        events.Push(step);
    // This queue is local and separate from the session's, so asking neither uses up nor delays
    // events that wait for the next update. Steps that are not moved into the buffer end with the
    // queue, and a later call builds them anew from the game.
    return events.MoveInto(call.GetBuffer(buffer, bufferBytes));
}

} // namespace kestrovan
