/*
 * Decides which operations the US can play, offers their targets, records the choices in an
 * OperationPlan and carries the finished plan out. CanUSOperate asks whether an operation has a
 * target at all; OfferUSTargets then lists the choices that fit the plan so far, and AddUSTarget
 * adds the chosen one and shows it, until CarryOutUS applies the plan. The functions that record a
 * choice rely on the offer having checked it, so both sides must change together. A reassessment
 * takes its own way through a step that schedules itself again. The Board is only read here, and
 * it reflects each change made through the Table at once.
 */
#include "standin/game/rules/MapRules.h"
#include "standin/game/rules/Operations.h"
#include "standin/game/state/Standing.h"

#include <algorithm>

namespace standin {
namespace {

namespace GameEvent = kestrovan::GameEvent;
using kestrovan::CountryTestData;
using kestrovan::OperationStep;
using kestrovan::RollValue;

/// What a Deploy to the country is: 1 a deploy, 2 a reinforcement, 3 a regime change, 4 a withdrawal.
SelectionHint GetDeployKind(const Board& board, CountryId country, bool bWithdraw) {
    const CountryStatus& status = board.GetStatus(country);
    const int available = board.CountTokens(TokenType::Troop, TokenPlace::TroopTrack);
    // A Deploy, whether in or out, concerns Muslim countries only.
    if (!board.GetWorld().Get(country).IsMuslim())
        return SelectionHint::None;
    // A withdrawal is settled before the track is looked at, since it needs troops in the country
    // and none on the track.
    if (bWithdraw)
        return board.HasToken(TokenType::Troop, country) ? SelectionHint::DeployCountry4 : SelectionHint::None;
    if (available == 0)
        return SelectionHint::None;
    // Islamist Rule is tested before the troops and the alignment, so such a country is open to a
    // regime change or to nothing, even if troops stand in it.
    if (status.governance == Governance::IslamistRule)
        return available >= board.GetWorld().regimeChangeTroops ? SelectionHint::DeployCountry3 : SelectionHint::None;
    // Troops that are already there make the country a target whatever its alignment; without them
    // it must be an Ally.
    if (board.HasToken(TokenType::Troop, country))
        return SelectionHint::DeployCountry2;
    return status.alignment == Alignment::Ally ? SelectionHint::DeployCountry1 : SelectionHint::None;
}

// There must be a cell or a cadre to act on, and the US must reach it: through troops in the
// country, because the country is not Muslim, or because it is an Ally.
bool IsDisruptTarget(const Board& board, CountryId country) {
    const bool bHasEnemy = board.HasToken(TokenType::Cell, country) || board.HasToken(TokenType::Cadre, country);
    const bool bReaches = board.HasToken(TokenType::Troop, country) || !board.GetWorld().Get(country).IsMuslim() ||
                          board.GetStatus(country).alignment == Alignment::Ally;
    return bHasEnemy && bReaches;
}

std::int32_t GetPlayer(const Board& board) {
    return board.GetPlayerID(Side::US);
}

template <class Test>
bool AnyCountry(const Board& board, Test test) {
    return std::ranges::any_of(board.GetWorld().countries, [&](const Country& country) { return test(country.id); });
}

// A country that is not Muslim has its posture set or rolled anew and the function returns early;
// a Muslim one needs a successful roll to shift its alignment or governance. The plan must hold a
// target, as its first one is read without a check.
void WageWarOfIdeas(Table& table, const OperationPlan& plan) {
    const Board& board = table.GetBoard();
    const CountryId country = plan.targets.front();
    Reporter& reporter = table.GetReporter();
    reporter.Announce(GameEvent::WarOfIdeasRoll{GetPlayer(board)});
    if (!board.GetWorld().Get(country).IsMuslim()) {
        if (board.GetStatus(country).posture == Posture::None) {
            // Where no posture has been set, the US chooses it.
            reporter.Announce(GameEvent::SelectPosture{ToNumber(country), 0});
            return table.Schedule({ChoosePosture{country}});
        }
        const int die = table.RollDie();
        // A die of 1 to 3 gives Soft and 4 to 6 gives Hard. A 6 also raises the prestige by one.
        const Posture posture = die >= 4 ? Posture::Hard : Posture::Soft;
        const int prestige = board.GetPosition().prestige;
        const CountryTestData test{CountryTestData::k_postureTest, die, ToNumber(posture)};
        reporter.Announce(GameEvent::CountryTest{ToNumber(country), test.Pack(), die == 6 ? prestige + 1 : 0});
        table.SetStatus(country, {board.GetStatus(country).governance, Alignment::None, posture});
        if (die == 6)
            table.SetPrestige(prestige + 1);
        return;
    }
    // An untested country is tested before the roll, because both the modifiers and the choice of
    // the shift below read its status.
    if (board.GetStatus(country).governance == Governance::None)
        TestGovernance(table, country, Alignment::Neutral);
    const int die = table.RollDie();
    ShowStep(table, plan, OperationStep::Result, {.target_country_index = 0, .target_country_roll_value = die});
    const int reserves = (plan.flags & k_reservesAddedFlag) != 0;
    // The reserves flag counts as one point however large the reserves were: a die of 4 with the
    // flag goes into the sum as 5, before the modifiers. A sum equal to k_success is enough.
    if (die + reserves + GetWarOfIdeasModifiers(board, country).GetTotal() < WarOfIdeasModifiers::k_success)
        return;
    // One success shifts one thing by one step: the governance of a country that is an Ally
    // already, otherwise the alignment.
    if (board.GetStatus(country).alignment == Alignment::Ally)
        ShiftGovernance(table, country, 1);
    else
        table.SetStatus(country, GetShiftedAlignment(board, country, 1));
}

// AddUSTarget sets this lowest bit when the chosen hint is DeployCountry4 and clears the flags for
// the other kinds of Deploy.
bool IsWithdrawal(const OperationPlan& plan) {
    return (plan.flags & 1) != 0;
}

// Where this holds, AddUSTarget moves each troop as it is chosen, and Deploy must not move them
// again. A withdrawal moves its troops together in Deploy, whatever the world's setting is.
bool DeploysByTroop(const Board& board, const OperationPlan& plan) {
    return board.GetWorld().bDeploysByTroop && !IsWithdrawal(plan);
}

/// How many troops a Deploy to its target takes: the card's points, and for a regime change at least what that needs.
std::size_t CountDeployedTroops(const Board& board, const OperationPlan& plan) {
    // The larger number counts for a regime change: if regimeChangeTroops is 6, a card of 3 points
    // takes 6 troops, while the same card takes 3 to a country that is not under Islamist Rule.
    const int troops = board.GetWorld().Get(plan.card).ops;
    const bool bRegimeChange = board.GetStatus(plan.targets.front()).governance == Governance::IslamistRule;
    return static_cast<std::size_t>(bRegimeChange ? std::max(troops, board.GetWorld().regimeChangeTroops) : troops);
}

void Deploy(Table& table, const OperationPlan& plan) {
    const Board& board = table.GetBoard();
    const CountryId country = plan.targets.front();
    if (IsWithdrawal(plan)) {
        table.GetReporter().Announce(GameEvent::TroopWithdrawal{});
        return MoveTokens(table, TokenType::Troop, country, TokenPlace::TroopTrack,
                          board.GetWorld().Get(plan.card).ops);
    }
    // The governance is read before ChangeRegime runs, as that step tests it anew.
    const bool bRegimeChange = board.GetStatus(country).governance == Governance::IslamistRule;
    // Troops that moved as they were chosen take their place in the country now that the deployment is complete.
    if (DeploysByTroop(board, plan)) {
        for (const TokenId troop : plan.tokens)
            table.GetReporter().ReportTokenFace(troop);
    } else {
        // Here the plan's first token only marks where the troops come from. Its spot, the track
        // or a country, is the source of the whole group, so the plan must hold at least one
        // token.
        MoveTokens(table, TokenType::Troop, board.GetState(plan.tokens.front()).spot, country,
                   static_cast<int>(CountDeployedTroops(board, plan)));
    }
    if (!bRegimeChange)
        return;
    // A tutorial's US overlay takes the country test only while its Deploy display is open, which a step of its own
    // might outlast: the test follows the completion at once.
    if (DeploysByTroop(board, plan))
        ChangeRegime{country}.Run(table);
    else
        table.Schedule({ChangeRegime{country}});
}

// Applies the chosen tokens one by one, then settles the prestige, and last picks the one display
// that fits the result.
void Disrupt(Table& table, const OperationPlan& plan) {
    const Board& board = table.GetBoard();
    const CountryId country = plan.targets.front();
    table.GetReporter().Announce(GameEvent::Disrupt{});
    bool bCadre = false;
    // A cadre leaves the board, a hidden cell is only turned up, and a cell that is already
    // exposed goes back to the track. To remove a hidden cell thus takes a second Disrupt.
    for (const TokenId token : plan.tokens) {
        if (board.GetWorld().Get(token).type == TokenType::Cadre) {
            bCadre = true;
            table.MoveToken(token, TokenPlace::OffBoard);
        } else if (board.GetState(token).faceDown) {
            table.SetFaceDown(token, false);
        } else {
            MoveCell(table, token, TokenPlace::CellTrack);
        }
    }
    const int prestige = board.GetPosition().prestige;
    const bool bGains = board.CountTokens(TokenType::Troop, country) >= 2;
    if (bGains)
        table.SetPrestige(prestige + 1);
    // The gain is measured rather than assumed, because the track stops at its end: with two
    // troops in the country it is 1 as a rule, but 0 when the prestige cannot rise.
    const int gain = board.GetPosition().prestige - prestige;
    // A cadre is shown with -1 in the points field, whether or not prestige was gained. Otherwise
    // nothing more is shown without a gain, and a gain is announced for two cells but shown as a
    // step for one.
    if (bCadre)
        ShowStep(table, plan, OperationStep::Source, {.operations_points = -1});
    else if (plan.tokens.size() > 1 && bGains)
        table.GetReporter().Announce(GameEvent::DisruptPrestigeGained{gain, board.GetPosition().prestige});
    else if (bGains)
        ShowStep(table, plan, OperationStep::Source,
                 {.operations_points = gain, .target_country_index = board.GetPosition().prestige});
}

void Alert(Table& table, const OperationPlan& plan) {
    for (const TokenId plot : plan.tokens) {
        // The plot is turned up while it is still on the map, since SetFaceDown takes only tokens
        // that are there. MoveToken turns it face down again as it leaves.
        table.SetFaceDown(plot, false);
        table.MoveToken(plot, TokenPlace::PlotBox);
    }
}

void OfferDeploySources(Decision& decision, const Board& board, const OperationPlan& plan) {
    const CountryId target = plan.targets.front();
    if (IsWithdrawal(plan))
        return decision.Add(SelectionHint::DeployToTroopTrack);
    // The troop that would leave the track names the choice, so that the board can light it.
    if (const std::vector<TokenId> track = board.GetTokens(TokenType::Troop, TokenPlace::TroopTrack); !track.empty())
        decision.Add(SelectionHint::DeployTroop, track.back());
    for (const Country& country : board.GetWorld().countries) {
        const int troops = board.CountTokens(TokenType::Troop, country.id);
        // The target cannot be its own source. The hint tells whether a country has several
        // troops, DeployChoice1, or a single one, DeployChoice2.
        if (country.id != target && troops > 0)
            decision.Add(troops > 1 ? SelectionHint::DeployChoice1 : SelectionHint::DeployChoice2, country.id);
    }
}

struct DisruptCounts {
    int hidden = 0;
    int exposed = 0;
};

DisruptCounts CountCells(const Board& board, CountryId country) {
    const int hidden = static_cast<int>(board.GetHiddenCells(country).size());
    // The board counts all cells together, so the exposed ones are the remainder: 5 cells with 2
    // hidden leave 3.
    return {hidden, board.CountTokens(TokenType::Cell, country) - hidden};
}

/// The cells or the cadre that a Disrupt choice takes in a country, hidden ones first.
std::vector<TokenId> GetDisruptTokens(const Board& board, CountryId country, SelectionHint choice) {
    if (choice == SelectionHint::RemoveCadre)
        return board.GetTokens(TokenType::Cadre, country);
    std::vector<TokenId> hidden = board.GetHiddenCells(country);
    std::vector<TokenId> exposed = board.GetTokens(TokenType::Cell, country);
    // The list holds every cell of the country, so the hidden ones are dropped to keep a cell from
    // being taken as exposed.
    std::erase_if(exposed, [&](TokenId cell) { return board.GetState(cell).faceDown; });
    // Works on its own copy and returns fewer tokens than asked for when the list is short, never
    // padding it.
    const auto take = [](std::vector<TokenId> cells, std::size_t count) {
        cells.resize(std::min(cells.size(), count));
        return cells;
    };
    switch (choice) {
    case SelectionHint::DisruptChoice1: return take(hidden, 1);
    case SelectionHint::DisruptChoice2: return take(exposed, 1);
    case SelectionHint::DisruptChoice3: return take(exposed, 2);
    case SelectionHint::DisruptChoice4: return take(hidden, 2);
    // This is DisruptChoice5, one cell of each kind. Both lists must have an entry here, which
    // holds because OfferDisruptChoices adds that choice only when there is a hidden and an
    // exposed cell.
    default: return {take(hidden, 1).front(), take(exposed, 1).front()};
    }
}

// Two cells at once need a card of at least 2 points. With 1 hidden and 2 exposed cells such a
// card offers choices 1, 2, 3 and 5, while a card of 1 point offers only 1 and 2.
void OfferDisruptChoices(Decision& decision, const Board& board, const OperationPlan& plan) {
    const CountryId country = plan.targets.front();
    const DisruptCounts cells = CountCells(board, country);
    const bool bTwo = board.GetWorld().Get(plan.card).ops >= 2;
    if (cells.hidden >= 1)
        decision.Add(SelectionHint::DisruptChoice1, country);
    if (cells.exposed >= 1)
        decision.Add(SelectionHint::DisruptChoice2, country);
    if (cells.exposed >= 2 && bTwo)
        decision.Add(SelectionHint::DisruptChoice3, country);
    if (cells.hidden >= 2 && bTwo)
        decision.Add(SelectionHint::DisruptChoice4, country);
    if (cells.hidden >= 1 && cells.exposed >= 1 && bTwo)
        decision.Add(SelectionHint::DisruptChoice5, country);
    // The cadre can be taken only where no cell is left, hidden or exposed.
    if (cells.hidden + cells.exposed == 0) {
        for (const TokenId cadre : board.GetTokens(TokenType::Cadre, country))
            decision.Add(SelectionHint::RemoveCadre, cadre);
    }
}

/// A Disrupt by cell offers each cell of a country that it reaches, then only those of its country, up to the card's
/// two cells, and its Commit once it has one.
void OfferDisruptCells(Decision& decision, const Board& board, const OperationPlan& plan) {
    const std::size_t most = board.GetWorld().Get(plan.card).ops >= 2 ? 2 : 1;
    // Once the plan is full no further cells are offered, which leaves the Commit as the only
    // choice.
    if (plan.tokens.size() < most) {
        for (const Country& country : board.GetWorld().countries) {
            // The first cell fixes the country in AddDisruptCell; from then on only that country
            // is open.
            const bool bOpen =
                plan.targets.empty() ? IsDisruptTarget(board, country.id) : plan.targets[0] == country.id;
            if (!bOpen)
                continue;
            for (const TokenId cell : board.GetTokens(TokenType::Cell, country.id)) {
                if (std::ranges::find(plan.tokens, cell) == plan.tokens.end())
                    decision.Add(SelectionHint::DisruptCell, cell);
            }
        }
    }
    if (!plan.tokens.empty())
        decision.Add(SelectionHint::CommitOperation);
}

void AddDisruptCell(Table& table, OperationPlan& plan, TokenId cell) {
    const Board& board = table.GetBoard();
    const CountryId place = board.GetState(cell).spot.country;
    if (plan.targets.empty())
        plan.targets.push_back(place);
    // The cell is added before the step is shown, as the row is the size less one: the first cell
    // gets row 0 and the second row 1.
    plan.tokens.push_back(cell);
    ShowStep(table, plan, OperationStep::Target,
             {.operations_points = !board.GetState(cell).faceDown,
              .target_country_index = static_cast<std::int32_t>(plan.tokens.size() - 1),
              .target_cell_instance_id = ToNumber(cell),
              .source_country_instance_id = board.CountTokens(TokenType::Troop, place),
              .target_country_instance_id = ToNumber(place)});
}

} // namespace

// The card points that a War of Ideas in the country needs, where 0 means that it is not allowed
// there. Callers must test for more than 0 before they compare the cost with a card.
int GetWarOfIdeasCost(const Board& board, CountryId country) {
    const Country& place = board.GetWorld().Get(country);
    const CountryStatus& status = board.GetStatus(country);
    if (!place.IsMuslim()) {
        // The homeland and a country that already shares the posture of the US are closed. A
        // country without a posture is open at a cost of 1, even if the US had none.
        const bool bLikeTheUS = status.posture != Posture::None && status.posture == GetWorldPosture(board).us;
        return country == board.GetWorld().homeland || bLikeTheUS ? 0 : 1;
    }
    // Neither Islamist Rule nor a Good Ally can be worked on. Of the rest, Poor and untested
    // countries cost 2 and the others 1, so a Good Neutral costs 1.
    if (status.governance == Governance::IslamistRule ||
        (status.governance == Governance::Good && status.alignment == Alignment::Ally))
        return 0;
    return status.governance == Governance::Poor || status.governance == Governance::None ? 2 : 1;
}

// Returns the first match in the order of the neighbour list, or None. Callers here ask only
// whether there is one.
CountryId FindGoodNeighbour(const Board& board, CountryId country) {
    for (const CountryId neighbour : board.GetWorld().Get(country).neighbours) {
        if (board.GetWorld().Get(neighbour).IsMuslim() && board.GetStatus(neighbour).governance == Governance::Good)
            return neighbour;
    }
    return CountryId::None;
}

// Each entry changes the roll by at most one in the direction of its sign. A penalty of 3 still
// gives a gwot of -1. A Poor country with that penalty, a prestige of 9 and aid, but no Good
// neighbour, gets -1, -1, 1, 1 and 0, which cancel out.
WarOfIdeasModifiers GetWarOfIdeasModifiers(const Board& board, CountryId country) {
    constexpr int k_highPrestige = 8;
    return {.shiftToGood = -(board.GetStatus(country).governance == Governance::Poor),
            .gwot = -std::min(1, GetWorldPosture(board).GetPenalty()),
            .prestige = board.GetPosition().prestige >= k_highPrestige,
            .aid = board.HasToken(k_reliefMarker, country),
            .adjacentGood = FindGoodNeighbour(board, country) != CountryId::None};
}

// Looks at the board and the hand but not at the points of a card, so a War of Ideas may pass here
// and still find no country within the card's reach in OfferUSTargets.
bool CanUSOperate(const Board& board, SelectionHint operation) {
    switch (operation) {
    case SelectionHint::WarOfIdeas:
        return AnyCountry(board, [&](CountryId country) { return GetWarOfIdeasCost(board, country) > 0; });
    case SelectionHint::Deploy:
        return AnyCountry(board, [&](CountryId country) {
            return GetDeployKind(board, country, false) != SelectionHint::None ||
                   GetDeployKind(board, country, true) != SelectionHint::None;
        });
    case SelectionHint::Disrupt:
        return AnyCountry(board, [&](CountryId country) { return IsDisruptTarget(board, country); });
    case SelectionHint::Alert: return !board.GetTokensOnMap(TokenType::Plot).empty();
    // The card of a reassessment and a second one.
    case SelectionHint::Reassessment: return board.CountCards(Pile::USHand) >= 2;
    default: return false;
    }
}

void OfferUSTargets(Decision& decision, const Board& board, const OperationPlan& plan) {
    const World& world = board.GetWorld();
    const int ops = world.Get(plan.card).ops;
    // These two operations go on after their target is chosen, since a Deploy still needs its
    // troops and a Disrupt its cells. The others stop being offered targets once the plan's rows
    // are filled.
    const bool bStaged = plan.operation == SelectionHint::Deploy || plan.operation == SelectionHint::Disrupt;
    if (plan.targets.size() >= plan.rows && !bStaged)
        return;
    switch (plan.operation) {
    case SelectionHint::WarOfIdeas:
        for (const Country& country : world.countries) {
            const int cost = GetWarOfIdeasCost(board, country.id);
            // Reserves are offered only where the card alone falls short. At a cost of 2, a card
            // of 2 points gives the plain choice, and a card of 1 point with 1 in reserve gives
            // the one with reserves.
            if (cost > 0 && cost <= ops)
                decision.Add(SelectionHint::WarOfIdeasCountry, country.id);
            else if (cost > 0 && cost <= ops + board.GetPosition().reserves[Side::US])
                decision.Add(SelectionHint::WarOfIdeasCountryWithReserves, country.id);
        }
        decision.Add(SelectionHint::NoAction);
        return;
    case SelectionHint::Deploy:
        // One token is enough when the troops move as a group. A deployment by troop goes on
        // asking until it has the full count, and then completion is all that remains.
        if (!plan.tokens.empty() &&
            (!DeploysByTroop(board, plan) || plan.tokens.size() >= CountDeployedTroops(board, plan)))
            return decision.Add(SelectionHint::DeployComplete);
        if (!plan.targets.empty()) {
            OfferDeploySources(decision, board, plan);
            // A deployment by troop that finds no more troops completes with those that it has.
            if (decision.choices.empty() && !plan.tokens.empty())
                decision.Add(SelectionHint::DeployComplete);
            return;
        }
        // A country can be listed twice, once for each direction: a country with troops that is
        // not under Islamist Rule offers DeployCountry2 while the track has a troop, and
        // DeployCountry4 in any case.
        for (const bool bWithdraw : {false, true}) {
            for (const Country& country : world.countries) {
                if (const SelectionHint kind = GetDeployKind(board, country.id, bWithdraw); kind != SelectionHint::None)
                    decision.Add(kind, country.id);
            }
        }
        return;
    case SelectionHint::Disrupt:
        if (world.bDisruptsByCell)
            return OfferDisruptCells(decision, board, plan);
        if (!plan.targets.empty())
            return OfferDisruptChoices(decision, board, plan);
        for (const Country& country : world.countries) {
            if (IsDisruptTarget(board, country.id))
                decision.Add(SelectionHint::DisruptCell, country.id);
        }
        return;
    case SelectionHint::Alert:
        for (const TokenId plot : board.GetTokensOnMap(TokenType::Plot)) {
            if (std::ranges::find(plan.tokens, plot) == plan.tokens.end())
                decision.Add(plan.tokens.empty() ? SelectionHint::AlertPlot1 : SelectionHint::AlertPlot2, plot);
        }
        return;
    default: return;
    }
}

void AddUSTarget(Table& table, OperationPlan& plan, const Choice& choice) {
    const Board& board = table.GetBoard();
    // Taken before the target is added, so it is the row that the new target will fill.
    const auto row = static_cast<std::int32_t>(plan.targets.size());
    // The subject is a country only for some hints; for others it is a token, and the cases below
    // must then not use this value.
    const CountryId country{choice.subject};
    const auto showGovernance = [&](CountryId target) {
        const CountryStatus& status = board.GetStatus(target);
        return RollValue::FromGovernanceAndAlignment(status.governance, status.alignment);
    };
    switch (choice.hint) {
    case SelectionHint::WarOfIdeasCountryWithReserves:
        // Announced before the reserves are cleared, because the message carries their amount. All
        // of them are spent, even if the cost needed only a part, and the case then goes on like
        // one without reserves.
        table.GetReporter().Announce(GameEvent::UsedReserves{GetPlayer(board), board.GetPosition().reserves[Side::US]});
        table.SetReserves(Side::US, 0);
        [[fallthrough]];
    case SelectionHint::WarOfIdeasCountry:
        plan.targets.push_back(country);
        ShowStep(table, plan, OperationStep::Target,
                 {.operations_points = (FindGoodNeighbour(board, country) != CountryId::None),
                  .target_country_index = 0,
                  .target_country_instance_id = ToNumber(country),
                  .target_country_roll_value = board.GetWorld().Get(country).IsMuslim()
                                                   ? showGovernance(country)
                                                   : GetRollValue(board, country)});
        return;
    case SelectionHint::DeployCountry1:
    case SelectionHint::DeployCountry2:
    case SelectionHint::DeployCountry3:
    case SelectionHint::DeployCountry4:
        plan.targets.push_back(country);
        plan.flags = choice.hint == SelectionHint::DeployCountry4;
        // The fields of the display serve other uses than their names say: the cell field carries
        // the number of troops in the country.
        ShowStep(table, plan, OperationStep::Target,
                 {.target_country_index = row,
                  .target_cell_instance_id = board.CountTokens(TokenType::Troop, country),
                  .target_country_instance_id = ToNumber(country),
                  .target_country_roll_value = showGovernance(country)});
        return;
    case SelectionHint::DeployToTroopTrack:
    case SelectionHint::DeployTroop:
    case SelectionHint::DeployChoice1:
    case SelectionHint::DeployChoice2: {
        // A withdrawal takes the troops of its target; a deploy those of the track or of the chosen country.
        const bool bFromTrack = choice.hint == SelectionHint::DeployTroop;
        const CountryId source = choice.hint == SelectionHint::DeployToTroopTrack ? plan.targets.front() : country;
        const std::vector<TokenId> troops =
            board.GetTokens(TokenType::Troop, bFromTrack ? TokenSpot(TokenPlace::TroopTrack) : TokenSpot(source));
        // The last troop of the list is taken, the same one that OfferDeploySources names for the
        // track. The list is not empty, as a source is offered only while it has troops.
        plan.tokens.push_back(troops.back());
        ShowStep(table, plan, OperationStep::Source,
                 {.target_country_index = 0,
                  .target_cell_instance_id = ToNumber(troops.back()),
                  .source_country_instance_id = bFromTrack ? 0 : ToNumber(source),
                  .target_country_roll_value = 1});
        // The move happens at once, so the next offer counts the source without this troop.
        // Otherwise the troops stay put until Deploy moves them.
        if (DeploysByTroop(board, plan))
            table.MoveToken(troops.back(), plan.targets.front());
        return;
    }
    case SelectionHint::DisruptChoice1:
    case SelectionHint::DisruptChoice2:
    case SelectionHint::DisruptChoice3:
    case SelectionHint::DisruptChoice4:
    case SelectionHint::DisruptChoice5:
    case SelectionHint::RemoveCadre: {
        const CountryId place = plan.targets.front();
        // The tokens are picked before any is changed and each gets a row of its own, so a choice
        // of two cells shows rows 0 and 1. Disrupt handles them later in this order.
        const std::vector<TokenId> tokens = GetDisruptTokens(board, place, choice.hint);
        for (std::size_t index = 0; index < tokens.size(); ++index) {
            plan.tokens.push_back(tokens[index]);
            ShowStep(table, plan, OperationStep::Target,
                     {.operations_points = !board.GetState(tokens[index]).faceDown,
                      .target_country_index = static_cast<std::int32_t>(index),
                      .target_cell_instance_id = ToNumber(tokens[index]),
                      .source_country_instance_id = board.CountTokens(TokenType::Troop, place),
                      .target_country_instance_id = ToNumber(place)});
        }
        return;
    }
    case SelectionHint::DisruptCell:
        // The same hint has two meanings: with bDisruptsByCell its subject is a cell, otherwise a
        // country whose cells are chosen in the next decision. OfferUSTargets makes the same
        // distinction.
        if (board.GetWorld().bDisruptsByCell)
            return AddDisruptCell(table, plan, TokenId{choice.subject});
        plan.targets.push_back(country);
        return;
    case SelectionHint::AlertPlot1:
    case SelectionHint::AlertPlot2: {
        const TokenId plot{choice.subject};
        return AddTokenRow(table, plan, plot, board.GetWorld().Get(plot).value);
    }
    default: return;
    }
}

// A reassessment falls through to the default, since BeginReassessment and ChooseReassessment
// carry it out.
void CarryOutUS(Table& table, const OperationPlan& plan) {
    switch (plan.operation) {
    case SelectionHint::WarOfIdeas: return WageWarOfIdeas(table, plan);
    case SelectionHint::Deploy: return Deploy(table, plan);
    case SelectionHint::Disrupt: return Disrupt(table, plan);
    case SelectionHint::Alert: return Alert(table, plan);
    default: return;
    }
}

} // namespace standin

namespace standin {
namespace {

using kestrovan::ReassessmentStatus;

Posture GetOtherPosture(const Board& board) {
    return board.GetStatus(board.GetWorld().homeland).posture == Posture::Hard ? Posture::Soft : Posture::Hard;
}

// The card goes to the Reassessment pile before it is shown, which also keeps it out of the
// choices that ChooseReassessment draws from the hand. Slot 0 is for the first card and slot 1 for
// the second.
void PlaceReassessmentCard(Table& table, CardId card, std::int32_t slot) {
    table.MoveCard(card, Pile::Reassessment);
    table.GetReporter().Announce(
        kestrovan::GameEvent::Reassessment{ReassessmentStatus::PlaceCard, ToNumber(card), slot, 1});
    table.ShowOperationStep(Side::US, SelectionHint::Reassessment, kestrovan::OperationStep::Target,
                            {.target_country_index = slot, .target_cell_instance_id = ToNumber(card)});
}

} // namespace

void BeginReassessment(Table& table, CardId card) {
    table.GetReporter().Announce(
        kestrovan::GameEvent::Reassessment{ReassessmentStatus::Start, ToNumber(GetOtherPosture(table.GetBoard()))});
    PlaceReassessmentCard(table, card, 0);
    table.Schedule({ChooseReassessment{card}});
}

// The step serves two decisions in turn, and the second card tells which: while it is None the
// hand is offered, afterwards the two postures.
Decision ChooseReassessment::Offer(const Board& board) const {
    Decision decision{Side::US, second == CardId::None ? "Choose the second card of the reassessment."
                                                       : "Choose the new posture."};
    if (second == CardId::None) {
        for (const CardId card : board.GetCards(Pile::USHand))
            decision.Add(SelectionHint::PlayForReassessment, card);
    } else {
        decision.Add(SelectionHint::SoftPosture);
        decision.Add(SelectionHint::HardPosture);
    }
    return decision;
}

void ChooseReassessment::Choose(Table& table, const Choice& choice) const {
    if (second == CardId::None) {
        PlaceReassessmentCard(table, CardId{choice.subject}, 1);
        // The step comes back with both cards filled in, so its next offer is the posture.
        return table.Schedule({ChooseReassessment{first, CardId{choice.subject}}});
    }
    Reporter& reporter = table.GetReporter();
    const Posture posture = choice.hint == SelectionHint::HardPosture ? Posture::Hard : Posture::Soft;
    for (const std::int32_t slot : {0, 1})
        reporter.Announce(kestrovan::GameEvent::Reassessment{ReassessmentStatus::SetCardState,
                                                             ToNumber(slot == 0 ? first : second), slot, 2});
    reporter.Announce(kestrovan::GameEvent::Reassessment{ReassessmentStatus::MayDismiss});
    const CountryId homeland = table.GetWorld().homeland;
    // The status is copied and only the posture replaced, so that the homeland keeps its
    // governance and alignment.
    CountryStatus status = table.GetBoard().GetStatus(homeland);
    status.posture = posture;
    table.SetStatus(homeland, status);
    table.MoveCard(second, Pile::Discard);
    table.Schedule({FinishOperation{Side::US, SelectionHint::Reassessment}});
}

} // namespace standin

namespace standin {

// Runs as a scheduled step or straight from Deploy, so it must not count on being the current step
// of the agenda. The governance is tested with Ally as the alignment, and the prestige is rolled
// after that.
void ChangeRegime::Run(Table& table) const {
    TestGovernance(table, country, Alignment::Ally);
    RollPrestige(table);
}

} // namespace standin
