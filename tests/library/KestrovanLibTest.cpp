#include "tests/library/LibraryFixture.h"

#include <numeric>
#include <stdexcept>

namespace kestrovan {
namespace {

using namespace testing;

// TakeCalls also empties the record, so every call made through ExpectReceived must be the only
// one since the last check.
class Wrappers : public LibraryFixture {
protected:
    /// Checks what the library received from the call that has just been made.
    void ExpectReceived(const std::string& call) { EXPECT_THAT(m_standIn.TakeCalls(), ElementsAre(call)); }
};

// The types of the arguments are checked when compiling. These cases cover what that cannot: their order, and the
// counts and sizes that the wrappers add.
#define EXPECT_CROSSES(call, received) (m_library.call, ExpectReceived(received))

// Enumerators cross as their numbers, so RANDOM and AI both appear as 2 here. Fields that are left
// out of a step cross as 0.
TEST_F(Wrappers, StartsPassTheirRecordsAndArrays) {
    const GameParameters parameters{3, 4, EChooseSidesMethod::RANDOM, 1, 6, 14};
    const AppPlayerData players[] = {{123, {1, 2}, {3, 4}, PlayerType::AI, 5, 6, 7, "Ann"}};
    const TutorialAIStep setup[] = {{SelectionHint::Recruit, 1, 2, InstanceType::Card, 4}};
    const TutorialAIStep opponent[] = {{SelectionHint::Travel}, {SelectionHint::Plot}};
    const std::uint16_t draws[] = {157, 148, 192};
    const std::uint8_t dice[] = {6, 1, 2, 3};
    const std::string game = R"({3, 4, 2, 1, 6, 14}, [{123, 1, 2, 3, 4, 2, 5, 6, 7, "Ann"}], 9)";

    EXPECT_CROSSES(StartGame(parameters, players, 9), "StartGame(" + game + ")");
    // Without tutorial data the arrays are empty and the number between them is 0, but the call
    // still goes to StartTutorial.
    EXPECT_CROSSES(StartTutorial(parameters, players, 9, {}), "StartTutorial(" + game + ", [], 0, [], [], [])");
    EXPECT_CROSSES(StartTutorial(parameters, players, 9, {setup, 8, opponent, draws, dice}),
                   "StartTutorial(" + game +
                       ", [{0xa040, 1, 2, 3, 4}], 8, [{0xa044, 0, 0, 0, 0}, {0xa04c, 0, 0, 0, 0}], "
                       "[157, 148, 192], [6, 1, 2, 3])");
    // The size is counted in bytes: four dice of one byte each give 4.
    EXPECT_CROSSES(ResumeGame(std::as_bytes(std::span(dice)), 7), "ResumeGame(buffer, 4, 7)");
}

// The caller names no buffer sizes; the numbers after the word buffer are what the wrapper offers.
// A changed number here means that the agreement with the library has changed, not just a detail
// of the wrapper.
TEST_F(Wrappers, QueriesOfferTheAgreedRoom) {
    EXPECT_CROSSES(ForceUpdateStateMachineInput(), "ForceUpdateStateMachineInput(null, 0)");
    EXPECT_CROSSES(GetOutputMessageLogAtIndex(3), "GetOutputMessageLogAtIndex(3, buffer, 260)");
    EXPECT_CROSSES(GetGamePlayerInfo(123), "GetGamePlayerInfo(123, buffer, 256)");
    EXPECT_CROSSES(GetGamePlayerHandState(123), "GetGamePlayerHandState(123, buffer, 12)");
    EXPECT_CROSSES(GetGamePlayerWarOfIdeasState(123, 7), "GetGamePlayerWarOfIdeasState(123, 7, buffer, 256)");
    EXPECT_CROSSES(GetGamePlayerJihadState(123), "GetGamePlayerJihadState(123, buffer, 256)");
    EXPECT_CROSSES(GetGamePlayerPlotState(123), "GetGamePlayerPlotState(123, buffer, 128)");
    EXPECT_CROSSES(GetAssignedCellList(), "GetAssignedCellList(buffer, 240)");
    // The record type chooses the first number, 0 for WorldData and 4 for TokenData. The ID is 0
    // when the caller gives none.
    EXPECT_CROSSES(GetInstanceData<GameData::WorldData>(), "GetInstanceData(0, 0, buffer, 1024)");
    EXPECT_CROSSES(GetInstanceData<GameData::TokenData>(9), "GetInstanceData(4, 9, buffer, 1024)");
    // The room depends on the list: 16 entries for Hand but 256 for DiscardPile. The second
    // argument is 0 by default.
    EXPECT_CROSSES(GetInstanceList(IdList::Hand, 2), "GetInstanceList(15, 2, buffer, 16)");
    EXPECT_CROSSES(GetInstanceList(IdList::DiscardPile), "GetInstanceList(17, 0, buffer, 256)");
    EXPECT_CROSSES(GetInstanceList(TokenList::TroopsInPlay), "GetInstanceList(10, 0, buffer, 20)");
    EXPECT_CROSSES(GetLocalOpponentPlayerIndex(), "GetLocalOpponentPlayerIndex(1)");
}

TEST_F(Wrappers, OnlineCallsOfferTheAgreedRoom) {
    const std::uint32_t users[] = {5, 6};
    EXPECT_CROSSES(NetworkGetActiveGames(), "NetworkGetActiveGames(buffer, 64)");
    EXPECT_CROSSES(NetworkGetCompletedGames(), "NetworkGetCompletedGames(buffer, 64)");
    EXPECT_CROSSES(NetworkGetMatchmakingGames(), "NetworkGetMatchmakingGames(buffer, 32)");
    // The buffer and its room go before the caller's own two arguments, unlike in most of the
    // calls around it.
    EXPECT_CROSSES(NetworkGetAvailableGames(2, 15), "NetworkGetAvailableGames(buffer, 128, 2, 15)");
    EXPECT_CROSSES(NetworkGetFriendsList(), "NetworkGetFriendsList(buffer, 2048)");
    EXPECT_CROSSES(NetworkGetGameResultData(7), "NetworkGetGameResultData(7, buffer, 256)");
    EXPECT_CROSSES(NetworkGetChatChannelMessageList(7, 3), "NetworkGetChatChannelMessageList(7, 3, 32, buffer, 8192)");
    // The view is 6 bytes long and é takes two bytes in UTF-8, so it ends after the o. The
    // exclamation mark must not cross, although it follows directly in memory.
    EXPECT_CROSSES(NetworkSubmitChatMessage(7, std::string_view("héllo!", 6)),
                   R"(NetworkSubmitChatMessage(7, "héllo"))");
    // The caller passes only the parameters; the 16 after them is added by the wrapper.
    EXPECT_CROSSES(NetworkCreateGame(2, {9, 0}, 60, k_parameters),
                   "NetworkCreateGame(2, [9, 0], 60, {1, 0, 0, 0, 0, 0}, 16)");
    EXPECT_CROSSES(NetworkRequestMatchmaking(60, 100, 30, k_parameters),
                   "NetworkRequestMatchmaking(60, 100, 30, {1, 0, 0, 0, 0, 0}, 16)");
    EXPECT_CROSSES(NetworkRequestUsersOnlineStatus(users), "NetworkRequestUsersOnlineStatus([5, 6])");
    EXPECT_CROSSES(NetworkForfeitGame(7, true), "NetworkForfeitGame(7, 1)");

    // One call carries at most 12 users, so 25 are split into 12, 12 and 1. The numbering from 1
    // would reveal a user lost or sent twice where two calls meet.
    std::vector<std::uint32_t> many(25);
    std::iota(many.begin(), many.end(), 1u);
    m_library.NetworkRequestUsersOnlineStatus(many);
    EXPECT_THAT(m_standIn.TakeCalls(),
                ElementsAre("NetworkRequestUsersOnlineStatus([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12])",
                            "NetworkRequestUsersOnlineStatus([13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24])",
                            "NetworkRequestUsersOnlineStatus([25])"));
    // The ID keeps its bits but is read as signed: 0xFFFFFFFE is 4294967294, and less 4294967296
    // that is -2.
    EXPECT_CROSSES(NetworkResumeGame(0xFFFFFFFE), "NetworkResumeGame(-2)");
}

// Absent and empty are different things to the library. An empty optional and a null pointer cross
// as null, while a default string_view, whose own data pointer is null, crosses as an empty text.
TEST_F(Wrappers, AnAbsentTextCrossesAsNullAndAnyOtherAsATerminatedCopy) {
    const char* const absent = nullptr;
    EXPECT_CROSSES(Initialize(std::nullopt, 4), "Initialize(null, 4)");
    EXPECT_CROSSES(Initialize(absent, 4), "Initialize(null, 4)");
    EXPECT_CROSSES(Initialize(std::string_view(), 4), R"(Initialize("", 4))");
    // No terminator follows the l in memory, so passing the view's pointer straight on would send
    // the whole word.
    EXPECT_CROSSES(GetCardDataByName(std::string_view("Velmora", 3)), R"(GetCardDataByName("Vel", buffer, 512))");
}

TEST_F(Wrappers, ARecordComesBackWholeAndOneThatIsNotFilledIsZeroOrAbsent) {
    const GameData::CountryData country{
        .country_instance_id = 17, .marker_token_list = {1, 2}, .country_name = "Sudan"};
    // The values after the record say which arguments it answers. A query for country 18 therefore
    // finds nothing and yields a zero record, while the card query by name has an optional to
    // leave empty.
    m_standIn.SetAnswer(EntryPoint::GetInstanceData, country, InstanceType::Country, 17);
    m_standIn.SetAnswer(EntryPoint::GetCardDataByName, GameData::CardData{.card_instance_id = 157}, "Velmora");

    // Comparing the bytes covers the lists and the text as well, and would show a single field out
    // of place.
    EXPECT_TRUE(std::ranges::equal(AsBytes(m_library.GetInstanceData<GameData::CountryData>(17)), AsBytes(country)));
    EXPECT_EQ(m_library.GetInstanceData<GameData::CountryData>(18).country_instance_id, 0);
    EXPECT_EQ(m_library.GetCardDataByName("Velmora").value().card_instance_id, 157);
    EXPECT_FALSE(m_library.GetCardDataByName("Other"));
}

TEST_F(Wrappers, ResolveStatesAreWrittenIntoTheCallersRecords) {
    using State = GameData::CardEventResolveState;
    m_standIn.SetAnswer(EntryPoint::GetCardEventResolveState, std::vector<State>{{157, 0}, {148, 1}, {192, 1}});
    std::array<State, 3> cards{{{157}, {148}, {192}}};
    // Only two of the three records are handed over. The script has a 1 for the third as well, so
    // its 0 afterwards shows that the count was respected.
    EXPECT_TRUE(m_library.GetCardEventResolveState(std::span(cards).first(2)));
    EXPECT_THAT(cards, ElementsAre(FieldsAre(157, 0), FieldsAre(148, 1), FieldsAre(192, 0)));
}

// A write past the room shows as an overflow in the sanitized build.
TEST_F(Wrappers, ListsLongerThanTheRoomAreCut) {
    // Numbered from 100, so that the check covers which cards remain and not just how many: the
    // first 16, which are 100 to 115. The answers below also exceed their rooms, such as 21 cells
    // for 20.
    std::vector<std::int32_t> cards(20);
    std::iota(cards.begin(), cards.end(), 100);
    m_standIn.SetAnswer(EntryPoint::GetInstanceList, cards, IdList::Hand);
    m_standIn.SetAnswer(EntryPoint::GetInstanceList, std::vector<GameData::TokenData>(40), TokenList::EventMarkers);
    m_standIn.SetAnswer(EntryPoint::GetAssignedCellList, std::vector<GameData::TokenData>(21));
    m_standIn.SetAnswer(EntryPoint::NetworkGetGamePlayerTimers, std::vector<GamePlayerTimer>(3));
    m_standIn.SetAnswer(EntryPoint::NetworkGetChatChannelMessageList,
                        std::vector<GameData::ChatChannelMessageEntry>(50));

    EXPECT_THAT(m_library.GetInstanceList(IdList::Hand, 1), ElementsAreArray(cards.data(), 16));
    EXPECT_THAT(m_library.GetInstanceList(TokenList::EventMarkers), SizeIs(32));
    EXPECT_THAT(m_library.GetAssignedCellList(), SizeIs(20));
    EXPECT_THAT(m_library.NetworkGetGamePlayerTimers(1), SizeIs(2));
    EXPECT_THAT(m_library.NetworkGetChatChannelMessageList(k_lobbyChatChannel, 1), SizeIs(32));
}

// A smaller room than the board's would leave tokens off it, so each list is filled to the brim.
TEST_F(Wrappers, EachTokenListTakesAllThatItsRoomHolds) {
    const std::pair<TokenList, std::size_t> lists[] = {
        {TokenList::CellsWithCountries, 24}, {TokenList::AvailableCells, 16},       {TokenList::CellsInPlay, 16},
        {TokenList::TroopsWithPlaces, 16},   {TokenList::AvailableTroops, 16},      {TokenList::TroopsInPlay, 20},
        {TokenList::AvailablePlots, 16},     {TokenList::PakistanArsenalPlots, 16}, {TokenList::AdditionalWMDPlots, 16},
        {TokenList::EventMarkers, 32},
    };
    for (const auto& [list, room] : lists) {
        SCOPED_TRACE(static_cast<int>(list));
        std::vector<GameData::TokenData> tokens(room);
        for (std::size_t i = 0; i < room; ++i)
            tokens[i].token_instance_id = static_cast<std::int16_t>(401 + i);
        // The answer has exactly as many tokens as the room, so a smaller room in the wrapper
        // would lose the last ones.
        m_standIn.SetAnswer(EntryPoint::GetInstanceList, tokens, list);
        const std::vector<GameData::TokenData> got = m_library.GetInstanceList(list);
        // Must stop the test on a mismatch, because back() on an empty vector is undefined.
        ASSERT_EQ(got.size(), room);
        // Numbering starts at 401, so the last of 24 tokens has ID 424, which is 400 plus the
        // room.
        EXPECT_EQ(got.back().token_instance_id, static_cast<std::int16_t>(400 + room));
    }
}

// During the pump the save callback runs first and calls into the second object, which complains
// to its own listener. When that inner call ends, m_library must count as the calling object
// again, or the option list that follows would miss its listener.
TEST_F(Wrappers, ACallbackReachesTheObjectThatIsCallingEvenAfterANestedCallOfAnother) {
    KestrovanLib other(test::StandIn::GetFile(), m_engine.GetLog());
    std::vector<std::string> trace;
    other.SetDebugFunction([&](auto) { trace.push_back("other's complaint"); });
    m_library.SetGameOptionsListener([&](auto...) { trace.push_back("own list"); });
    m_library.SetSaveDataFunc([&](auto...) { other.SelectGameOption(0); });

    StartAndLoad();
    m_standIn.OnUpdate({.options = test::MakeOptions({}), .save = standin::SaveImage{}});
    Pump();
    EXPECT_THAT(trace, ElementsAre("other's complaint", "own list"));
}

TEST_F(Wrappers, ACallbackMayClearItselfOrThrow) {
    // The callback replaces itself and then still uses its captured prefix. The wrapper must keep
    // the running function alive until it returns; 40 characters are too long for the usual
    // small-string buffers, so a prefix destroyed too early would be freed heap memory.
    m_library.SetDebugFunction([this, prefix = std::string(40, '>')](std::string_view text) {
        m_library.SetDebugFunction({});
        throw std::runtime_error(prefix + std::string(text));
    });
    // The exception must end in the wrapper, which logs it as an error. The second complaint finds
    // no callback any more, so a single error remains.
    m_library.SelectGameOption(5);
    m_library.SelectGameOption(6);
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(EndsWith(">Option 5 is not on offer.")));
    EXPECT_THAT(m_standIn.TakeCalls(), Contains("SetDebugFunction(null)"));
}

} // namespace
} // namespace kestrovan
