#include "standin/game/play/BoardQueries.h"

#include "standin/game/rules/Operations.h"
#include "standin/game/state/Standing.h"

#include "standin/game/rules/Effects.h"
#include "standin/game/state/Standing.h"

namespace standin {
namespace {

using InstanceID = GameQueries::InstanceID;

std::vector<InstanceID> ListCards(const Board& board, Pile pile) {
    std::vector<InstanceID> ids;
    for (const CardId card : board.GetCards(pile))
        ids.push_back(ToNumber(card));
    return ids;
}

std::vector<InstanceID> ListHand(const Board& board, InstanceID owner) {
    for (const Side side : k_sides) {
        if (owner == GetPlayerInstanceID(side))
            return ListCards(board, GetHand(side));
    }
    return {};
}

template <class Predicate>
std::vector<InstanceID> ListCountries(const Board& board, Predicate matches) {
    std::vector<InstanceID> ids;
    for (const Country& country : board.GetWorld().countries) {
        if (matches(country))
            ids.push_back(ToNumber(country.id));
    }
    return ids;
}

std::vector<InstanceID> ListCounted(const Board& board, Side side, bool (*counts)(Side, Governance)) {
    return ListCountries(board, [&](const Country& country) {
        return country.IsMuslim() && counts(side, board.GetStatus(country.id).governance);
    });
}

bool IsListed(TokenList list, TokenType type, TokenPlace place) {
    const bool bOnMap = place == TokenPlace::Map;
    switch (list) {
    case TokenList::CellsWithCountries:
    case TokenList::CellsInPlay: return type == TokenType::Cell && bOnMap;
    case TokenList::AvailableCells: return place == TokenPlace::CellTrack;
    case TokenList::TroopsWithPlaces: return type == TokenType::Troop;
    case TokenList::AvailableTroops: return place == TokenPlace::TroopTrack;
    case TokenList::TroopsInPlay: return type == TokenType::Troop && bOnMap;
    // The board learns which way up the plots on the map lie from this list alone.
    case TokenList::AvailablePlots: return type == TokenType::Plot && (bOnMap || place == TokenPlace::PlotBox);
    case TokenList::PakistanArsenalPlots: return place == TokenPlace::Arsenal;
    case TokenList::AdditionalWMDPlots: return place == TokenPlace::BlackMarket;
    case TokenList::EventMarkers: return place == TokenPlace::EventBox;
    }
    return false;
}

GameData::TokenData MakeTokenData(const Token& token, const TokenState& state) {
    return {.token_instance_id = static_cast<std::int16_t>(token.id),
            .token_owner_instance_id = token.owner == Side::NONE ? std::int16_t{0} : GetPlayerInstanceID(token.owner),
            .token_type = token.type,
            .token_subtype = static_cast<std::int16_t>(token.value),
            .token_facedown = state.faceDown,
            .assigned_country_instance_id = static_cast<std::int16_t>(state.spot.country)};
}

} // namespace

GameData::CardData MakeCardData(const Card& card) {
    constexpr std::int16_t k_eventCard = 1;
    constexpr std::size_t k_templateDigits = 3;
    const auto number = static_cast<std::uint16_t>(ToNumber(card.id) - ToNumber(CardId::First) + 1);
    const std::string digits = std::to_string(number);
    GameData::CardData data{static_cast<std::int16_t>(card.id), k_eventCard, number};
    data.card_name.SetText(card.name);
    data.card_template.SetText("Card" + std::string(k_templateDigits - digits.size(), '0') + digits);
    return data;
}

std::optional<GameData::WorldData> BoardQueries::GetWorld() const {
    const Board& board = GetBoard();
    const Position& position = board.GetPosition();
    const Control jihadist = GetControl(board, Side::JIHADIST);
    const Control us = GetControl(board, Side::US);
    const WorldPosture posture = GetWorldPosture(board);
    return GameData::WorldData{.turnNumber = position.phase.turn,
                               .actionRound = position.phase.round,
                               .phasingPlayer = board.GetPlayerID(position.phase.side),
                               .endOfTurn = position.phase.endOfTurn,
                               .track_prestige = position.prestige,
                               .track_funding = position.funding,
                               .reserves_jihadist = position.reserves.jihadist,
                               .reserves_us = position.reserves.us,
                               .count_countries_poorislamist = jihadist.countries,
                               .count_resources_islamist = jihadist.resources,
                               .count_countries_fairgood = us.countries,
                               .count_resources_good = us.resources,
                               .posture_united_states = posture.us,
                               .count_world_posture_soft = posture.softCount,
                               .count_world_posture_hard = posture.hardCount,
                               .track_world_posture = posture.GetTrack(),
                               .gwot_relations_penalty = posture.GetPenalty()};
}

std::optional<GameData::CountryData> BoardQueries::GetCountry(InstanceID id) const {
    const Board& board = GetBoard();
    const Country* country = board.GetWorld().Find(ToId<CountryId>(id));
    if (!country)
        return std::nullopt;
    const CountryStatus& status = board.GetStatus(country->id);
    // The client reads the adjusted resources as their total, and nothing in this game adjusts them.
    GameData::CountryData data{.country_instance_id = id,
                               .country_religion = country->religion,
                               .country_schengen = country->schengen,
                               .country_governance = status.governance,
                               .country_alignment = status.alignment,
                               .country_posture = status.posture,
                               .country_res_base = country->resources,
                               .country_res_adjust = country->resources};
    data.country_name.SetText(country->name);
    for (const TokenType type : {TokenType::Cadre, k_reliefMarker}) {
        for (const TokenId marker : board.GetTokens(type, country->id)) {
            if (data.marker_token_count < std::ssize(data.marker_token_list))
                data.marker_token_list[static_cast<std::size_t>(data.marker_token_count++)] = ToNumber(marker);
        }
    }
    return data;
}

std::optional<GameData::CardData> BoardQueries::GetCard(InstanceID id) const {
    const Card* card = GetBoard().GetWorld().Find(ToId<CardId>(id));
    return card ? std::optional(MakeCardData(*card)) : std::nullopt;
}

std::optional<GameData::TokenData> BoardQueries::GetToken(InstanceID id) const {
    const Token* token = GetBoard().GetWorld().Find(ToId<TokenId>(id));
    return token ? std::optional(MakeTokenData(*token, GetBoard().GetState(token->id))) : std::nullopt;
}

std::vector<InstanceID> BoardQueries::GetIds(IdList list, InstanceID owner) const {
    const Board& board = GetBoard();
    switch (list) {
    case IdList::Countries: return ListCountries(board, [](const Country&) { return true; });
    case IdList::Hand: return ListHand(board, owner);
    case IdList::DiscardPile: return ListCards(board, Pile::Discard);
    case IdList::RemovedCards: return ListCards(board, Pile::Removed);
    case IdList::ResolvingCards: return ListCards(board, Pile::Resolving);
    case IdList::FirstPlotCards: return ListCards(board, Pile::FirstPlot);
    case IdList::JihadistBotSummaryCountries:
    case IdList::USResourceCountries: return ListCounted(board, Side::US, CountsForResources);
    case IdList::USGovernanceCountries: return ListCounted(board, Side::US, CountsAsCountry);
    case IdList::JihadistGovernanceCountries: return ListCounted(board, Side::JIHADIST, CountsAsCountry);
    case IdList::JihadistResourceCountries: return ListCounted(board, Side::JIHADIST, CountsForResources);
    }
    return {};
}

std::vector<GameData::TokenData> BoardQueries::GetTokens(TokenList list) const {
    std::vector<GameData::TokenData> tokens;
    for (const TokenState& state : GetBoard().GetPosition().tokens) {
        const Token& token = GetBoard().GetWorld().Get(state.id);
        if (!IsListed(list, token.type, state.spot.place))
            continue;
        tokens.push_back(MakeTokenData(token, state));
        if (list == TokenList::TroopsWithPlaces && state.spot == TokenPlace::TroopTrack)
            tokens.back().assigned_country_instance_id = ToNumber(CountryId::TroopTrack);
    }
    return tokens;
}

std::optional<GameData::GameDeckCounts> BoardQueries::GetDeckCounts() const {
    const Board& board = GetBoard();
    return GameData::GameDeckCounts{board.GetPosition().deck, board.GetSetup().GetDeckCount(),
                                    board.CountCards(Pile::Draw), board.CountCards(Pile::Discard),
                                    board.CountCards(Pile::Removed)};
}

InstanceID BoardQueries::GetCardOfToken(InstanceID id) const {
    const Token* token = GetBoard().GetWorld().Find(ToId<TokenId>(id));
    return token ? ToNumber(token->card) : 0;
}

std::int32_t BoardQueries::GetCardEventResolveState(InstanceID id) const {
    const Card* card = GetBoard().GetWorld().Find(ToId<CardId>(id));
    return card && !IsEventPlayable(GetBoard(), *card);
}

std::optional<GamePlayerInfo> BoardQueries::GetPlayerInfo(PlayerID player) const {
    return DescribePlayer(player, [&](Side side) {
        const AppPlayerData& seat = GetBoard().GetSetup().players[side];
        return GamePlayerInfo{.faction = ToUnsigned(side),
                              .avatarIndex0 = seat.userAvatars[0],
                              .avatarIndex1 = seat.userAvatars[1],
                              .displayName = DisplayName(seat.name.GetText())};
    });
}

std::optional<GamePlayerTimer> BoardQueries::GetPlayerTimer(PlayerID player) const {
    return DescribePlayer(player, [](Side) { return GamePlayerTimer{}; });
}

std::optional<GamePlayerHandState> BoardQueries::GetPlayerHandState(PlayerID player) const {
    return DescribePlayer(player, [&](Side side) {
        const Position& position = GetBoard().GetPosition();
        return GamePlayerHandState{.activePlayer = position.phase.side == side,
                                   .handCardCount = static_cast<std::uint16_t>(GetBoard().CountCards(GetHand(side))),
                                   .playerReservesCount = static_cast<std::uint16_t>(position.reserves[side])};
    });
}

std::optional<GamePlayerCountryState> BoardQueries::GetPlayerCountryState(PlayerID player) const {
    return DescribePlayer(player, [&](Side side) {
        const Control control = GetControl(GetBoard(), side);
        return GamePlayerCountryState{.countryCount = static_cast<std::uint16_t>(control.countries),
                                      .resourceCount = static_cast<std::uint16_t>(control.resources)};
    });
}

namespace {

/// Why a War of Ideas cannot target a country, as the client explains it.
enum WarOfIdeasFailure : std::int32_t {
    Possible = 0,
    Homeland = 1,
    IslamistRule = 2,
    AlreadyGoodAlly = 3,
    PostureLikeTheUS = 5,
    TooCostly = 7,
    NoWarOfIdeas = 8,
};

/// The card of the War of Ideas in progress, or none.
CardId FindWarOfIdeasCard(const Board& board) {
    for (const GameEvent::OperationsDisplay& step : board.GetPosition().operationLog) {
        if (step.operations_type == ToNumber(SelectionHint::WarOfIdeas))
            return board.GetCards(Pile::Resolving).empty() ? CardId::None : board.GetCards(Pile::Resolving).back();
    }
    return CardId::None;
}

} // namespace

std::int32_t BoardQueries::GetWarOfIdeasFailure(PlayerID player, InstanceID id) const {
    const Board& board = GetBoard();
    const CountryId country = ToId<CountryId>(id);
    if (board.GetSetup().FindSide(player) != Side::US || !board.GetWorld().Find(country))
        return NoWarOfIdeas;
    const CountryStatus& status = board.GetStatus(country);
    if (country == board.GetWorld().homeland)
        return Homeland;
    if (status.governance == Governance::IslamistRule && board.GetWorld().Get(country).IsMuslim())
        return IslamistRule;
    if (status.governance == Governance::Good && status.alignment == Alignment::Ally)
        return AlreadyGoodAlly;
    if (GetWarOfIdeasCost(board, country) == 0)
        return PostureLikeTheUS;
    const CardId card = FindWarOfIdeasCard(board);
    if (card == CardId::None)
        return NoWarOfIdeas;
    const int budget = board.GetWorld().Get(card).ops + board.GetPosition().reserves[Side::US];
    return GetWarOfIdeasCost(board, country) > budget ? TooCostly : Possible;
}

std::optional<GameData::PlayerWarOfIdeasState> BoardQueries::GetWarOfIdeasState(PlayerID player, InstanceID id) const {
    const Board& board = GetBoard();
    const CountryId country = ToId<CountryId>(id);
    if (board.GetSetup().FindSide(player) != Side::US || !board.GetWorld().Find(country))
        return std::nullopt;
    const Country& place = board.GetWorld().Get(country);
    const CountryStatus& status = board.GetStatus(country);
    const WarOfIdeasModifiers modifiers = GetWarOfIdeasModifiers(board, country);
    const CardId card = FindWarOfIdeasCard(board);
    return GameData::PlayerWarOfIdeasState{
        .woiSourceCardInstanceID = ToNumber(card),
        .woiOperationsPoints = card == CardId::None ? 0 : board.GetWorld().Get(card).ops,
        .woiCountryInstanceID = id,
        .woiUsPosture = GetWorldPosture(board).us,
        .woiCountryReligion = place.religion,
        .woiCountryPosture = status.posture,
        .woiCountryGovernanceBefore = status.governance,
        .woiCountryAlignmentBefore = status.alignment,
        .woiCountryGovernanceAfter = status.governance,
        .woiCountryAlignmentAfter = status.alignment,
        .woiShiftToGoodAdjust = modifiers.shiftToGood,
        .woiGwotAdjust = modifiers.gwot,
        .woiPrestigeAdjust = modifiers.prestige,
        .woiAidMarkersAdjust = modifiers.aid,
        .woiAdjacentGoodCountryAdjust = modifiers.adjacentGood,
        .woiAdjacentGoodCountryInstanceID = ToNumber(FindGoodNeighbour(board, country))};
}

std::optional<GameData::PlayerPlotResolveState> BoardQueries::GetPlotResolveState(PlayerID player) const {
    if (GetBoard().GetSetup().FindSide(player) == Side::NONE)
        return std::nullopt;
    return GetBoard().GetPosition().plotResolve;
}

std::optional<GameData::PlayerReassessmentState> BoardQueries::GetReassessmentState(PlayerID player) const {
    const Board& board = GetBoard();
    if (board.GetSetup().FindSide(player) != Side::US)
        return std::nullopt;
    const std::vector<CardId> cards = board.GetCards(Pile::Reassessment);
    GameData::PlayerReassessmentState state{.reassResolveStarted = !cards.empty()};
    if (!cards.empty())
        state.reassCardInstance1 = ToNumber(cards[0]);
    if (cards.size() > 1)
        state.reassCardInstance2 = ToNumber(cards[1]);
    return state;
}

} // namespace standin
