/*
 * Answers the client's questions by building records from the current board each time, without
 * changing it or keeping anything between calls. Numbers from the client become ids through `ToId`
 * and are looked up in the world; an unknown one gives an empty optional, a zero or a failure code
 * rather than an error. Lists come from filters over the piles, countries and tokens. The state of
 * an operation in progress is put together again from the position's operation log, which
 * `FindOperation` checks for kind and player and `ForEachRow` sorts into attempts.
 */
#include "standin/game/play/BoardQueries.h"

#include "standin/game/rules/Operations.h"
#include "standin/game/state/Standing.h"

#include "standin/game/rules/Effects.h"
#include "standin/game/state/Standing.h"

namespace standin {
namespace {

using InstanceID = GameQueries::InstanceID;

// Keeps the order in which the board gives the cards, so the client sees the pile in that same
// order.
std::vector<InstanceID> ListCards(const Board& board, Pile pile) {
    std::vector<InstanceID> ids;
    for (const CardId card : board.GetCards(pile))
        ids.push_back(ToNumber(card));
    return ids;
}

// The client names a hand by the instance id of its player, so the owner is matched against both
// sides. An owner that is neither gives an empty list, not an error.
std::vector<InstanceID> ListHand(const Board& board, InstanceID owner) {
    for (const Side side : k_sides) {
        if (owner == GetPlayerInstanceID(side))
            return ListCards(board, GetHand(side));
    }
    return {};
}

// Goes through the world's countries in their stored order, so lists made with different
// predicates agree in their order.
template <class Predicate>
std::vector<InstanceID> ListCountries(const Board& board, Predicate matches) {
    std::vector<InstanceID> ids;
    for (const Country& country : board.GetWorld().countries) {
        if (matches(country))
            ids.push_back(ToNumber(country.id));
    }
    return ids;
}

// `counts` is one of the rules that judge a governance for a side. Countries that are not Muslim
// are dropped before the rule is asked, so they appear in none of the lists made here, whatever
// their governance.
std::vector<InstanceID> ListCounted(const Board& board, Side side, bool (*counts)(Side, Governance)) {
    return ListCountries(board, [&](const Country& country) {
        return country.IsMuslim() && counts(side, board.GetStatus(country.id).governance);
    });
}

// Decides by type and place whether a token belongs to a list. The lists for tracks and boxes go
// by the place alone, so whatever lies there is listed. Those for the map must also test the type,
// since tokens of several types share it.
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
    // Reached by a value outside the enumeration; such a list holds nothing.
    return false;
}

// Joins the fixed facts of a token, from the world, with its changing state, from the position.
// Both must belong to the same token, as nothing here compares their ids. A token without an owner
// gets owner 0 instead of a player's instance id.
GameData::TokenData MakeTokenData(const Token& token, const TokenState& state) {
    return {.token_instance_id = static_cast<std::int16_t>(token.id),
            .token_owner_instance_id = token.owner == Side::NONE ? std::int16_t{0} : GetPlayerInstanceID(token.owner),
            .token_type = token.type,
            .token_subtype = static_cast<std::int16_t>(token.value),
            .token_facedown = state.faceDown,
            .assigned_country_instance_id = static_cast<std::int16_t>(state.spot.country)};
}

} // namespace

// The number counts from 1 at `CardId::First`, and the template name pads it with zeros to three
// digits. The seventh card has number 7 and one digit, so two zeros are added: "Card007". The
// 120th gets none: "Card120".
GameData::CardData MakeCardData(const Card& card) {
    constexpr std::int16_t k_eventCard = 1;
    constexpr std::size_t k_templateDigits = 3;
    const auto number = static_cast<std::uint16_t>(ToNumber(card.id) - ToNumber(CardId::First) + 1);
    const std::string digits = std::to_string(number);
    // Filled by position, so the order of id, type and number must match the order of the record's
    // fields.
    GameData::CardData data{static_cast<std::int16_t>(card.id), k_eventCard, number};
    data.card_name.SetText(card.name);
    data.card_template.SetText("Card" + std::string(k_templateDigits - digits.size(), '0') + digits);
    return data;
}

std::optional<GameData::WorldData> BoardQueries::GetWorld() const {
    const Board& board = GetBoard();
    const Position& position = board.GetPosition();
    // The totals for both sides and the world's posture are worked out at each call, so they
    // cannot lag behind a change of governance, alignment or posture on the board.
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
    // The status is read after this lookup succeeds, so `GetStatus` is asked about countries that
    // the world knows.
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
    // Cadres are listed ahead of relief markers, and this order decides which are kept when the
    // record's fixed list is full: further markers are left out. The count is also the next free
    // index, so it must grow together with the list. With one marker stored, the next goes to
    // index 1 and the count becomes 2.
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

// `owner` matters for the hand alone; the other lists ignore it. The bot's summary and the
// American resource countries share one answer. The lists for governance and for resources differ
// in the rule passed on, `CountsAsCountry` or `CountsForResources`.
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
    // A value outside the enumeration gives an empty list, like an empty pile.
    return {};
}

std::vector<GameData::TokenData> BoardQueries::GetTokens(TokenList list) const {
    std::vector<GameData::TokenData> tokens;
    for (const TokenState& state : GetBoard().GetPosition().tokens) {
        // `Get`, unlike `Find`, is used without a check for a missing token, so each state in the
        // position must name a token of this world.
        const Token& token = GetBoard().GetWorld().Get(state.id);
        if (!IsListed(list, token.type, state.spot.place))
            continue;
        tokens.push_back(MakeTokenData(token, state));
        // In this list a troop on the track must still name a place, so the track's own id
        // replaces the country in the record just added. In `AvailableTroops` the same troop keeps
        // the country of its spot.
        if (list == TokenList::TroopsWithPlaces && state.spot == TokenPlace::TroopTrack)
            tokens.back().assigned_country_instance_id = ToNumber(CountryId::TroopTrack);
    }
    return tokens;
}

std::optional<GameData::GameDeckCounts> BoardQueries::GetDeckCounts() const {
    const Board& board = GetBoard();
    // Filled by position: the current deck, the number of decks, then the cards in the draw,
    // discard and removed piles. Swapping two of them would still compile and would show wrong
    // counts.
    return GameData::GameDeckCounts{board.GetPosition().deck, board.GetSetup().GetDeckCount(),
                                    board.CountCards(Pile::Draw), board.CountCards(Pile::Discard),
                                    board.CountCards(Pile::Removed)};
}

// Gives 0 for a token that the world does not know.
InstanceID BoardQueries::GetCardOfToken(InstanceID id) const {
    const Token* token = GetBoard().GetWorld().Find(ToId<TokenId>(id));
    return token ? ToNumber(token->card) : 0;
}

std::int32_t BoardQueries::GetCardEventResolveState(InstanceID id) const {
    const Card* card = GetBoard().GetWorld().Find(ToId<CardId>(id));
    // The truth value becomes the number: 1 for a known card whose event cannot be played now, 0
    // for one that can. An unknown card also gives 0, so the caller cannot tell it from a playable
    // one.
    return card && !IsEventPlayable(GetBoard(), *card);
}

std::optional<GamePlayerInfo> BoardQueries::GetPlayerInfo(PlayerID player) const {
    // The lambda leaves out the user id, because `DescribePlayer` writes it into the record
    // afterwards. The same holds for the other records about players below.
    return DescribePlayer(player, [&](Side side) {
        const AppPlayerData& seat = GetBoard().GetSetup().players[side];
        return GamePlayerInfo{.faction = ToUnsigned(side),
                              .avatarIndex0 = seat.userAvatars[0],
                              .avatarIndex1 = seat.userAvatars[1],
                              .displayName = DisplayName(seat.name.GetText())};
    });
}

std::optional<GamePlayerTimer> BoardQueries::GetPlayerTimer(PlayerID player) const {
    // The timer keeps its default values, so the answer tells a known player from an unknown one
    // and carries the id, but no time.
    return DescribePlayer(player, [](Side) { return GamePlayerTimer{}; });
}

std::optional<GamePlayerHandState> BoardQueries::GetPlayerHandState(PlayerID player) const {
    return DescribePlayer(player, [&](Side side) {
        const Position& position = GetBoard().GetPosition();
        // A player counts as active when the current phase belongs to that player's side. The size
        // of the hand is given for whichever player is asked about, without the cards themselves.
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
    // These numbers go to the client as they are, so the gaps between them must stay and a new
    // reason must not shift the others.
    Possible = 0,
    Homeland = 1,
    IslamistRule = 2,
    AlreadyGoodAlly = 3,
    // Given when `GetWarOfIdeasCost` returns 0, which is how that function marks a country where
    // the operation has no use.
    PostureLikeTheUS = 5,
    TooCostly = 7,
    // Also the answer to a player who is not the US and for a country that the world does not
    // know.
    NoWarOfIdeas = 8,
};

/// The card of the War of Ideas in progress, or none.
CardId FindWarOfIdeasCard(const Board& board) {
    // Any step of the log may reveal the operation, whereas `FindOperation` judges by the first
    // step. The card is the last one in the resolving pile, the same choice as in
    // `GetResolvingCard`; an empty pile gives none even if the log names a War of Ideas.
    for (const GameEvent::OperationsDisplay& step : board.GetPosition().operationLog) {
        if (step.operations_type == ToNumber(SelectionHint::WarOfIdeas))
            return board.GetCards(Pile::Resolving).empty() ? CardId::None : board.GetCards(Pile::Resolving).back();
    }
    return CardId::None;
}

} // namespace

// The first reason that applies wins, so the order of the tests decides what the client explains.
// Those about the country come before the search for a card, so a country that can never qualify
// at the moment is explained as such even while no War of Ideas is in progress.
std::int32_t BoardQueries::GetWarOfIdeasFailure(PlayerID player, InstanceID id) const {
    const Board& board = GetBoard();
    const CountryId country = ToId<CountryId>(id);
    if (board.GetSetup().FindSide(player) != Side::US || !board.GetWorld().Find(country))
        return NoWarOfIdeas;
    const CountryStatus& status = board.GetStatus(country);
    if (country == board.GetWorld().homeland)
        return Homeland;
    // Islamist rule blocks the operation here in a Muslim country alone; any other country goes on
    // to the later tests.
    if (status.governance == Governance::IslamistRule && board.GetWorld().Get(country).IsMuslim())
        return IslamistRule;
    if (status.governance == Governance::Good && status.alignment == Alignment::Ally)
        return AlreadyGoodAlly;
    // Must come before the comparison with the budget: a cost of 0 never exceeds it, so the
    // country would otherwise be reported as possible.
    if (GetWarOfIdeasCost(board, country) == 0)
        return PostureLikeTheUS;
    const CardId card = FindWarOfIdeasCard(board);
    if (card == CardId::None)
        return NoWarOfIdeas;
    // The reserves add to the card's points. A card of 2 with 1 in reserve gives a budget of 3: a
    // cost of 3 is possible, since the comparison is strict, and a cost of 4 is too high.
    const int budget = board.GetWorld().Get(card).ops + board.GetPosition().reserves[Side::US];
    return GetWarOfIdeasCost(board, country) > budget ? TooCostly : Possible;
}

std::optional<GameData::PlayerWarOfIdeasState> BoardQueries::GetWarOfIdeasState(PlayerID player, InstanceID id) const {
    const Board& board = GetBoard();
    const CountryId country = ToId<CountryId>(id);
    // The same condition as in `GetWarOfIdeasFailure`, but here it gives no record. It also makes
    // the unchecked `Get` and `GetStatus` below usable.
    if (board.GetSetup().FindSide(player) != Side::US || !board.GetWorld().Find(country))
        return std::nullopt;
    const Country& place = board.GetWorld().Get(country);
    const CountryStatus& status = board.GetStatus(country);
    const WarOfIdeasModifiers modifiers = GetWarOfIdeasModifiers(board, country);
    // There may be no such card, for instance when the client previews a country. The record is
    // still filled, with 0 points, because asking the world for the card `None` must be avoided.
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
    // Either side may ask. The stored state is returned as it stands, with no test of whether a
    // plot is being resolved.
    return GetBoard().GetPosition().plotResolve;
}

std::optional<GameData::PlayerReassessmentState> BoardQueries::GetReassessmentState(PlayerID player) const {
    const Board& board = GetBoard();
    if (board.GetSetup().FindSide(player) != Side::US)
        return std::nullopt;
    // The pile itself records the progress: one card means that the reassessment has started, and
    // a second fills the other field. Both sizes are tested before indexing, since the pile may be
    // empty.
    const std::vector<CardId> cards = board.GetCards(Pile::Reassessment);
    GameData::PlayerReassessmentState state{.reassResolveStarted = !cards.empty()};
    if (!cards.empty())
        state.reassCardInstance1 = ToNumber(cards[0]);
    if (cards.size() > 1)
        state.reassCardInstance2 = ToNumber(cards[1]);
    return state;
}

// The first step stands for the whole log: its kind and player decide for all the steps. An empty
// log gives none, so a result that is present holds at least one step, and the callers may use
// `front()` without a test.
std::optional<std::vector<GameEvent::OperationsDisplay>> BoardQueries::FindOperation(PlayerID player,
                                                                                     SelectionHint kind) const {
    const std::vector<GameEvent::OperationsDisplay>& log = GetBoard().GetPosition().operationLog;
    if (log.empty() || log.front().operations_type != ToNumber(kind) ||
        log.front().operations_player_index != static_cast<std::uint32_t>(player))
        return std::nullopt;
    return log;
}

// Takes the card added last to the resolving pile, and 0 when the pile is empty.
std::int32_t BoardQueries::GetResolvingCard() const {
    const std::vector<CardId> resolving = GetBoard().GetCards(Pile::Resolving);
    return resolving.empty() ? 0 : ToNumber(resolving.back());
}

namespace {

using kestrovan::OperationStep;

/// Calls `visit` with each step of a kind and the attempt that its row names, if it names one of the four.
template <class Visit>
void ForEachRow(const std::vector<GameEvent::OperationsDisplay>& steps, OperationStep kind, Visit visit) {
    for (const GameEvent::OperationsDisplay& step : steps) {
        // The cast turns a negative index into a huge one, so the single test `row < 4` rejects
        // both ends. Without it, the visitors would write outside the four entries of their
        // arrays.
        const auto row = static_cast<std::size_t>(step.target_country_index);
        if (kestrovan::OperationsEvent::GetStep(step.operations_event) == kind && row < 4)
            visit(step, row);
    }
}

} // namespace

std::optional<GameData::PlayerRecruitState> BoardQueries::GetRecruitState(PlayerID player) const {
    const auto steps = FindOperation(player, SelectionHint::Recruit);
    if (!steps)
        return std::nullopt;
    // The first step carries the points of the whole operation. In a result step the same field,
    // `operations_points`, holds the flags of that attempt instead, so its meaning depends on the
    // kind of step.
    GameData::PlayerRecruitState state{.recruitSourceCardInstanceID = GetResolvingCard(),
                                       .recruitOperationsPoints = steps->front().operations_points};
    // Steps of one attempt meet through their row. A target step with index 2 fills the country
    // and target number at 2, and the later result step with index 2 adds the roll there. An
    // attempt not yet rolled keeps the record's initial values, and a repeated step overwrites the
    // earlier one.
    ForEachRow(*steps, OperationStep::Target, [&](const auto& step, std::size_t row) {
        state.recruitCountryInstanceID[row] = step.target_country_instance_id;
        state.recruitDieRollTarget[row] = GetTargetNumber(GetBoard(), ToId<CountryId>(step.target_country_instance_id));
    });
    ForEachRow(*steps, OperationStep::Result, [&](const auto& step, std::size_t row) {
        state.recruitDieRollResult[row] = step.target_country_roll_value;
        state.recruitResultFlags[row] = step.operations_points;
    });
    return state;
}

std::optional<GameData::PlayerTravelState> BoardQueries::GetTravelState(PlayerID player) const {
    const auto steps = FindOperation(player, SelectionHint::Travel);
    if (!steps)
        return std::nullopt;
    GameData::PlayerTravelState state{.travelSourceCardInstanceID = GetResolvingCard(),
                                      .travelOperationsPoints = steps->front().operations_points};
    // The target step names the destination, and the number to roll depends on that country, not
    // on the one the cell leaves.
    ForEachRow(*steps, OperationStep::Target, [&](const auto& step, std::size_t row) {
        state.travelEndCountryInstanceID[row] = step.target_country_instance_id;
        state.travelDieRollTarget[row] = GetTargetNumber(GetBoard(), ToId<CountryId>(step.target_country_instance_id));
    });
    // The starting country comes in a step of its own, so it can be missing from the log while the
    // destination is already known.
    ForEachRow(*steps, OperationStep::Source, [&](const auto& step, std::size_t row) {
        state.travelStartCountryInstanceID[row] = step.source_country_instance_id;
    });
    ForEachRow(*steps, OperationStep::Result, [&](const auto& step, std::size_t row) {
        state.travelDieRollResult[row] = step.target_country_roll_value;
        state.travelResultFlags[row] = step.operations_points;
    });
    return state;
}

std::optional<GameData::PlayerPlotState> BoardQueries::GetPlotState(PlayerID player) const {
    // A plot may be logged under either of two kinds. The second is tried when the first does not
    // match, and both fill the same record.
    auto steps = FindOperation(player, SelectionHint::Plot);
    if (!steps)
        steps = FindOperation(player, SelectionHint::PlotToken);
    if (!steps)
        return std::nullopt;
    GameData::PlayerPlotState state{.plotSourceCardInstanceID = GetResolvingCard(),
                                    .plotOperationsPoints = steps->front().operations_points};
    ForEachRow(*steps, OperationStep::Target, [&](const auto& step, std::size_t row) {
        state.plotCountryInstanceID[row] = step.target_country_instance_id;
        state.plotCellInstanceID[row] = step.target_cell_instance_id;
        state.plotDieRollTarget[row] = GetTargetNumber(GetBoard(), ToId<CountryId>(step.target_country_instance_id));
    });
    ForEachRow(*steps, OperationStep::Result, [&](const auto& step, std::size_t row) {
        state.plotDieRollResult[row] = step.target_country_roll_value;
        state.plotResultFlags[row] = step.operations_points;
    });
    return state;
}

std::optional<GameData::PlayerJihadState> BoardQueries::GetJihadState(PlayerID player) const {
    const auto steps = FindOperation(player, SelectionHint::Jihad);
    if (!steps)
        return std::nullopt;
    GameData::PlayerJihadState state{.jihadSourceCardInstanceID = GetResolvingCard(),
                                     .jihadOperationsPoints = steps->front().operations_points};
    ForEachRow(*steps, OperationStep::Target, [&](const auto& step, std::size_t row) {
        const CountryId country = ToId<CountryId>(step.target_country_instance_id);
        state.jihadCountryInstanceID[row] = step.target_country_instance_id;
        // Here the points of a target step mark the attempt as major, and the type gathers these
        // marks over all rows. Rows with 0, 1 and 0 give a type of 1, so one marked attempt is
        // enough.
        state.jihadMajor[row] = step.operations_points;
        state.jihadType |= step.operations_points;
        state.jihadCountryGovernanceBefore[row] = GetBoard().GetStatus(country).governance;
        state.jihadCountryAlignmentBefore[row] = GetBoard().GetStatus(country).alignment;
        // The number for a jihad is one above that of the other operations: a country whose target
        // number is 2 is shown with 3.
        state.jihadDieRollTarget[row] = GetTargetNumber(GetBoard(), country) + 1;
    });
    // Must run after the pass over the targets, because it takes the country from the row filled
    // there and not from the result step.
    ForEachRow(*steps, OperationStep::Result, [&](const auto& step, std::size_t row) {
        const CountryId country = ToId<CountryId>(state.jihadCountryInstanceID[row]);
        state.jihadDieRollResult[row] = step.target_country_roll_value;
        state.jihadResultFlags[row] = step.operations_points;
        state.jihadCountryGovernanceAfter[row] = GetBoard().GetStatus(country).governance;
        state.jihadCountryAlignmentAfter[row] = GetBoard().GetStatus(country).alignment;
    });
    return state;
}

std::optional<GameData::PlayerDisruptState> BoardQueries::GetDisruptState(PlayerID player) const {
    const auto steps = FindOperation(player, SelectionHint::Disrupt);
    if (!steps)
        return std::nullopt;
    GameData::PlayerDisruptState state{.disruptSourceCardInstanceID = GetResolvingCard(),
                                       .disruptOperationsPoints = steps->front().operations_points,
                                       .disruptPrestigeNewValue = GetBoard().GetPosition().prestige};
    // A disruption concerns one country, so the row is not used and the steps are counted instead.
    // Points of 0 stand for a sleeper cell made active, others for an active cell removed: steps
    // with 0, 0 and 1 give two activated and one removed.
    ForEachRow(*steps, OperationStep::Target, [&](const auto& step, std::size_t) {
        state.disruptCountryInstanceID = step.target_country_instance_id;
        if (step.operations_points == 0)
            ++state.disruptSleeperCellsActivated;
        else
            ++state.disruptActiveCellsRemoved;
    });
    // The sign tells two outcomes apart in one kind of step. A value of -1 counts a removed cadre,
    // while 1 sets the prestige gained to 1. The cadres add up, but a later gain replaces an
    // earlier one.
    ForEachRow(*steps, OperationStep::Source, [&](const auto& step, std::size_t) {
        if (step.operations_points < 0)
            ++state.disruptCadresRemoved;
        else
            state.disruptPrestigeGained = step.operations_points;
    });
    return state;
}

} // namespace standin
