/*
 * Decides where the Jihadist can recruit, travel, rise in jihad and plot, gathers the chosen
 * targets in an OperationPlan and then rolls for them. CanJihadistOperate opens an operation,
 * OfferJihadistTargets and AddJihadistTarget take turns to fill the plan, and CarryOutJihadist
 * settles its rows in order. A row is one index shared by `targets`, `tokens` and, for a jihad,
 * the bits of `flags`; a recruit row has no token. Later rows meet the board as earlier rows left
 * it. World settings for the tutorials change hints and rules throughout, so a change has to hold
 * for both kinds of game.
 */
#include "standin/game/rules/MapRules.h"
#include "standin/game/rules/Operations.h"

#include <algorithm>
#include <string>

namespace standin {
namespace {

namespace GameEvent = kestrovan::GameEvent;
using kestrovan::OperationStep;
using kestrovan::RollValue;

/// How a recruit ended, as its result row shows it.
enum RecruitCode : std::int32_t { Recruited = 1, CadreLeft = 2, NoCellLeft = 3, Failed = 4 };

/// The results of a Jihad that the major-jihad popup tells apart.
enum MajorJihadCode : std::int32_t { FundingGained = 1, AlignmentLost = 2, ArsenalOpened = 3 };

// A plot of exactly this value still counts as an ordinary one, since the filter drops only what
// is greater.
constexpr int k_highestPlotValue = 3;

// A country with neither cell nor cadre still qualifies when it is Poor or under Islamist Rule.
// The cell track isn't looked at, so a chosen country can still end as CadreLeft or NoCellLeft.
bool IsRecruitTarget(const Board& board, CountryId country) {
    const Governance governance = board.GetStatus(country).governance;
    return board.HasToken(TokenType::Cell, country) || board.HasToken(TokenType::Cadre, country) ||
           governance == Governance::Poor || governance == Governance::IslamistRule;
}

// The range test relies on Good, Fair and Poor lying in one run of the enum, and it shuts out
// untested countries and those under Islamist Rule. A target holds at least one cell, which lets
// AddJihadistTarget take the first one without a check.
bool IsJihadTarget(const Board& board, CountryId country) {
    const Governance governance = board.GetStatus(country).governance;
    return board.GetWorld().Get(country).IsMuslim() && board.HasToken(TokenType::Cell, country) &&
           governance >= Governance::Good && governance <= Governance::Poor;
}

bool IsMajorJihadTarget(const Board& board, CountryId country) {
    return board.GetStatus(country).governance == Governance::Poor && board.CountTokens(TokenType::Cell, country) >= 2;
}

// Bit `row` of the flags is set once that row is a major jihad. With flags of 5, binary 101, rows
// 0 and 2 are major already, and row 1 can still be raised if its country is Poor and has two
// cells.
bool IsRaisable(const Board& board, const OperationPlan& plan, std::size_t row) {
    return (plan.flags & 1 << row) == 0 && IsMajorJihadTarget(board, plan.targets[row]);
}

/// The plots in the box that a Plot operation or a WMD attempt can place, weakest first.
std::vector<TokenId> GetPlacablePlots(const Board& board, bool bWmd) {
    std::vector<TokenId> plots = board.GetTokens(TokenType::Plot, TokenPlace::PlotBox);
    std::erase_if(plots, [&](TokenId plot) {
        const int value = board.GetWorld().Get(plot).value;
        return bWmd ? value != k_wmdPlotValue : value > k_highestPlotValue;
    });
    // PlotIn places the front plot, so this order makes it the weakest one. The sort is stable, so
    // plots of equal value keep the order in which the board lists them.
    std::ranges::stable_sort(plots, {}, [&](TokenId plot) { return board.GetWorld().Get(plot).value; });
    return plots;
}

// Which of the two hints means a major jihad depends on the world, and the minor one takes
// whichever is left. A choice therefore has to be compared with `world.majorJihad`, not judged by
// the name of its hint.
SelectionHint GetMinorJihadHint(const World& world) {
    return world.majorJihad == SelectionHint::MajorJihad ? SelectionHint::MinorJihad : SelectionHint::MajorJihad;
}

// Works as the jihad hints do: the world names the hint for neighbours, and distant countries get
// the other.
SelectionHint GetDistantTravelHint(const World& world) {
    return world.adjacentTravel == SelectionHint::TravelDestination1 ? SelectionHint::TravelDestination2
                                                                     : SelectionHint::TravelDestination1;
}

bool IsListed(const std::vector<TokenId>& tokens, TokenId token) {
    return std::ranges::find(tokens, token) != tokens.end();
}

std::int32_t GetPlayer(const Table& table) {
    return table.GetBoard().GetPlayerID(Side::JIHADIST);
}

void RecruitIn(Table& table, const OperationPlan& plan, std::size_t row) {
    const Board& board = table.GetBoard();
    const CountryId country = plan.targets[row];
    // The tutorials' troops hold open the country whose regime they changed, and their script rolls no die there.
    const bool bAutomatic = board.GetStatus(country).governance == Governance::IslamistRule ||
                            (board.GetWorld().bTutorialOperations && board.HasToken(TokenType::Troop, country));
    // Zero means that no die was rolled. It passes the comparison below for any target number of
    // zero or more.
    const int die = bAutomatic ? 0 : table.RollDie();
    const std::vector<TokenId> cells = board.GetTokens(TokenType::Cell, TokenPlace::CellTrack);
    GameEvent::OperationsDisplay result{.target_country_index = static_cast<std::int32_t>(row),
                                        .target_country_roll_value = die};
    if (die > GetTargetNumber(board, country)) {
        result.operations_points = Failed;
    } else if (!cells.empty()) {
        result.operations_points = Recruited;
        // PlaceCells takes cells from the back of the same list, so this names the very cell that
        // moves afterwards. A different pick here would announce a cell that stays on the track.
        result.target_cell_instance_id = ToNumber(cells.back());
    } else {
        // With the track empty, a good roll can leave a cadre, but only where the country has none
        // and one is free off the board. Otherwise the row ends as NoCellLeft and nothing moves.
        const bool bCadre =
            !board.HasToken(TokenType::Cadre, country) && board.HasToken(TokenType::Cadre, TokenPlace::OffBoard);
        result.operations_points = bCadre ? CadreLeft : NoCellLeft;
    }
    // The result comes before the cell moves, so that the cell lands where the row shows it.
    ShowStep(table, plan, OperationStep::Result, result);
    if (result.operations_points == Recruited)
        PlaceCells(table, country, 1, true);
    else if (result.operations_points == CadreLeft)
        MoveTokens(table, TokenType::Cadre, TokenPlace::OffBoard, country);
}

/// Rolls the posture of a non-Muslim country, which the client shows as a country test.
void TestTravelPosture(Table& table, CountryId country) {
    const int die = table.RollDie();
    // The whole status is copied and one field replaced, so the rest of it survives SetStatus.
    CountryStatus status = table.GetBoard().GetStatus(country);
    status.posture = GetTestedPosture(die);
    const kestrovan::CountryTestData test{kestrovan::CountryTestData::k_postureTest, die, ToNumber(status.posture)};
    table.GetReporter().Announce(GameEvent::CountryTest{ToNumber(country), test.Pack(), 0});
    table.SetStatus(country, status);
}

// Settles one journey. MoveCell also looks after cadres: an arriving cell removes the cadre of its
// destination, and a failed journey that takes away the last cell of the source leaves a cadre
// there.
void TravelTo(Table& table, const OperationPlan& plan, std::size_t row) {
    const Board& board = table.GetBoard();
    const CountryId destination = plan.targets[row];
    const TokenId cell = plan.tokens[row];
    const CountryId source = board.GetState(cell).spot.country;
    // An untested destination is tested before the travel roll. `board` refers to the live board,
    // so GetTargetNumber below reads the status that the test has set.
    if (board.GetWorld().Get(destination).IsMuslim() && board.GetStatus(destination).governance == Governance::None)
        TestGovernance(table, destination, Alignment::Neutral);
    else if (board.GetWorld().bTutorialOperations && !board.GetWorld().Get(destination).IsMuslim() &&
             board.GetStatus(destination).posture == Posture::None && destination != board.GetWorld().homeland)
        TestTravelPosture(table, destination);
    const auto& neighbours = board.GetWorld().Get(source).neighbours;
    const bool bAdjacent = std::ranges::find(neighbours, destination) != neighbours.end();
    // A neighbour is reached without a roll, shown as a die of 0. Elsewhere the target number
    // itself still succeeds: against a target of 2, a roll of 2 arrives and a roll of 3 sends the
    // cell to the track.
    const int die = bAdjacent ? 0 : table.RollDie();
    const bool bArrives = die <= GetTargetNumber(board, destination);
    ShowStep(table, plan, OperationStep::Result,
             {.operations_points = bArrives,
              .target_country_index = static_cast<std::int32_t>(row),
              .target_country_instance_id = ToNumber(destination),
              .target_country_roll_value = die});
    if (bArrives)
        MoveCell(table, cell, destination);
    else
        MoveCell(table, cell, TokenPlace::CellTrack);
}

void JihadIn(Table& table, const OperationPlan& plan, std::size_t row) {
    const Board& board = table.GetBoard();
    const CountryId country = plan.targets[row];
    const bool bMajor = (plan.flags >> row & 1) != 0;
    const int die = table.RollDie();
    // The tutorials' script fails a die of 4 in a Poor country, where the ordinary game allows one over the target.
    const int margin = board.GetWorld().bTutorialOperations ? 0 : 1;
    const bool bSucceeds = die <= GetTargetNumber(board, country) + margin;
    // Where cell faces are shown, the row's own cell turns face up before the result and returns
    // to the track on a failure. Elsewhere a failure turns up the first hidden cell of the
    // country, if there is one, whichever cell the row names.
    const bool bShowsCell = board.GetWorld().bTutorialCellFaces;
    if (bShowsCell)
        table.SetFaceDown(plan.tokens[row], false);
    // The shift comes before ShowStep because the row reports the governance that results from it.
    // A success doesn't have to change anything: a Poor country with troops stays Poor even when a
    // major jihad shifts it by two.
    if (bSucceeds)
        ShiftGovernance(table, country, bMajor ? -2 : -1);
    else if (const std::vector<TokenId> hidden = board.GetHiddenCells(country); !hidden.empty() && !bShowsCell)
        table.SetFaceDown(hidden.front(), false);
    ShowStep(table, plan, OperationStep::Result,
             {.operations_points = bSucceeds ? ToNumber(board.GetStatus(country).governance) : 0,
              .target_country_index = static_cast<std::int32_t>(row),
              .target_country_roll_value = die});
    if (bShowsCell && !bSucceeds)
        MoveCell(table, plan.tokens[row], TokenPlace::CellTrack);
    if (!bMajor)
        return;

    // Kept from before the change, so that the gain announced below is the difference that
    // SetFunding made and not an assumed 1.
    const int funding = table.GetPosition().funding;
    // A major jihad has exactly one of three results. A failure shifts the alignment toward
    // Adversary, a success in Pakistan opens the arsenal while plots are left in it, and any other
    // success adds to the funding.
    if (!bSucceeds) {
        table.SetStatus(country, GetShiftedAlignment(board, country, -1));
        table.GetReporter().Announce(GameEvent::MajorJihadResult{
            AlignmentLost, ToNumber(board.GetStatus(country).alignment), table.GetPosition().funding});
    } else if (board.GetWorld().Get(country).name == "Pakistan" &&
               board.HasToken(TokenType::Plot, TokenPlace::Arsenal)) {
        MoveTokens(table, TokenType::Plot, TokenPlace::Arsenal, TokenPlace::PlotBox);
        table.GetReporter().Announce(GameEvent::MajorJihadResult{ArsenalOpened, 0, funding});
    } else {
        table.SetFunding(funding + 1);
        table.GetReporter().Announce(GameEvent::MajorJihadResult{FundingGained, table.GetPosition().funding - funding,
                                                                 table.GetPosition().funding});
    }
}

/// Whether the row placed a plot, or leaves its plot for the Jihadist to choose.
bool PlotIn(Table& table, const OperationPlan& plan, std::size_t row, bool bWmd) {
    const Board& board = table.GetBoard();
    const CountryId country = plan.targets[row];
    // A WMD attempt in the homeland needs no roll; its die of 0 passes as an automatic recruit's
    // does.
    const bool bAutomatic = bWmd && country == board.GetWorld().homeland;
    const int die = bAutomatic ? 0 : table.RollDie();
    // The box is read again for each row, so a plot that an earlier row moved is no longer in the
    // list. With no plot left the row fails whatever the die says, and its cell is turned face up.
    const std::vector<TokenId> plots = GetPlacablePlots(board, bWmd);
    const bool bPlaced = !plots.empty() && die <= GetTargetNumber(board, country);
    ShowStep(table, plan, OperationStep::Result,
             {.operations_points = bPlaced ? board.GetWorld().Get(plots.front()).value : 0,
              .target_country_index = static_cast<std::int32_t>(row),
              .target_country_roll_value = die});
    // In a tutorial the Jihadist chooses the plot once every row has rolled, as its script places each one.
    if (bPlaced && !bWmd && board.GetWorld().bTutorialOperations)
        return true;
    if (bPlaced)
        table.MoveToken(plots.front(), country);
    else
        table.SetFaceDown(plan.tokens[row], false);
    return bPlaced;
}

/// What a Jihad waits for, so that a player who sees it stand still knows what to do next.
std::string GetJihadPrompt(bool bMoreTargets, bool bRaisable, bool bChosen) {
    if (!bChosen)
        return bMoreTargets ? "Jihad: choose a cell; its country rises in a jihad."
                            : "Jihad: no country has the cells to rise.";
    if (bMoreTargets)
        return bRaisable ? "Jihad: choose another cell, raise one to major, or commit."
                         : "Jihad: choose another cell, or commit the jihad.";
    return bRaisable ? "Jihad: raise a jihad to major, or commit the jihad." : "Jihad: commit the jihad.";
}

} // namespace

// Tells whether an operation has anything to work on before a plan exists. Plot and FirstPlot ask
// for the same cells and plots and differ in whether the FirstPlot pile holds a card, so at most
// one of them is open at a time. PlotToken stands for the WMD attempt.
bool CanJihadistOperate(const Board& board, SelectionHint operation) {
    const World& world = board.GetWorld();
    const auto anyCountry = [&](auto test) {
        return std::ranges::any_of(world.countries, [&](const Country& country) { return test(board, country.id); });
    };
    const bool bCellsOnMap = !board.GetTokensOnMap(TokenType::Cell).empty();
    switch (operation) {
    case SelectionHint::Recruit: return anyCountry(IsRecruitTarget);
    case SelectionHint::Travel:
        // This has to agree with the test for travel cells in OfferJihadistTargets. If it were
        // looser, Travel could be opened with no cell to choose.
        return std::ranges::any_of(board.GetTokensOnMap(TokenType::Cell), [&](TokenId cell) {
            return board.GetState(cell).faceDown || world.bTutorialCellFaces;
        });
    case SelectionHint::Jihad: return anyCountry(IsJihadTarget);
    case SelectionHint::Plot:
        return bCellsOnMap && !GetPlacablePlots(board, false).empty() && board.CountCards(Pile::FirstPlot) > 0;
    case SelectionHint::FirstPlot:
        return bCellsOnMap && !GetPlacablePlots(board, false).empty() && board.CountCards(Pile::FirstPlot) == 0;
    case SelectionHint::PlotToken: return bCellsOnMap && !GetPlacablePlots(board, true).empty();
    default: return false;
    }
}

// A plan whose rows are all taken can still have a jihad to raise, so this looks at the chosen
// rows and ignores `plan.rows`. It reads the flags as major-jihad bits, which suits a Jihad plan
// alone, since bit 0 has another use in a Plot plan.
bool HasMinorJihadToRaise(const Board& board, const OperationPlan& plan) {
    for (std::size_t row = 0; row < plan.targets.size(); ++row) {
        if (IsRaisable(board, plan, row))
            return true;
    }
    return false;
}

// Adds the choices for the next target to `decision`. When nothing is left to choose it adds none,
// and the caller has to cope with that. Jihad is the one operation that also sets the prompt.
void OfferJihadistTargets(Decision& decision, const Board& board, const OperationPlan& plan) {
    const World& world = board.GetWorld();
    switch (plan.operation) {
    case SelectionHint::Recruit:
        // Countries already in the plan aren't left out, so several rows can recruit in the same
        // one.
        for (const Country& country : world.countries) {
            if (IsRecruitTarget(board, country.id))
                decision.Add(SelectionHint::RecruitCountry, country.id);
        }
        return;
    case SelectionHint::Travel:
        // A journey takes two choices. Lists of equal length mean that a cell is next; one token
        // more means that the last cell still lacks its destination. After one whole journey the
        // sizes are 1 and 1, and after the next cell 2 and 1.
        if (plan.tokens.size() == plan.targets.size()) {
            for (const TokenId cell : board.GetTokensOnMap(TokenType::Cell)) {
                if ((board.GetState(cell).faceDown || world.bTutorialCellFaces) && !IsListed(plan.tokens, cell))
                    decision.Add(SelectionHint::TravelCell, cell);
            }
            return;
        }
        for (const Country& country : world.countries) {
            const CountryId from = board.GetState(plan.tokens.back()).spot.country;
            const auto& neighbours = world.Get(from).neighbours;
            if (country.id == from)
                continue;
            const bool bAdjacent = std::ranges::find(neighbours, country.id) != neighbours.end();
            // The hint carries the adjacency: AddJihadistTarget reads it back from there and
            // doesn't look at the map again.
            decision.Add(bAdjacent ? world.adjacentTravel : GetDistantTravelHint(world), country.id);
        }
        return;
    case SelectionHint::Jihad: {
        // The row's major-jihad button raises a minor jihad that was chosen on a cell; a country whose cells rise
        // in several rows has one button for all of them.
        bool bRaisable = false;
        std::vector<CountryId> raisable;
        for (std::size_t row = 0; row < plan.targets.size(); ++row) {
            if (IsRaisable(board, plan, row) && std::ranges::find(raisable, plan.targets[row]) == raisable.end()) {
                raisable.push_back(plan.targets[row]);
                decision.Add(world.majorJihad, plan.targets[row]);
                bRaisable = true;
            }
        }
        // Counted after the raise buttons, so that the prompt speaks of another cell only when
        // there is a new target and not just a jihad to raise.
        const std::size_t before = decision.choices.size();
        for (const Country& country : world.countries) {
            // A full plan gets no new rows, but the raise buttons above remain, because raising
            // uses a row that exists.
            if (plan.targets.size() >= plan.rows)
                break;
            const bool bTargeted = std::ranges::find(plan.targets, country.id) != plan.targets.end();
            if (!IsJihadTarget(board, country.id) || (bTargeted && !world.bJihadsByCell))
                continue;
            // A country that is a target already offers just its unlisted cells here; the buttons
            // above see to raising it.
            if (!bTargeted) {
                decision.Add(GetMinorJihadHint(world), country.id);
                if (IsMajorJihadTarget(board, country.id))
                    decision.Add(world.majorJihad, country.id);
            }
            // A cell on the map stands for a minor jihad in its country.
            for (const TokenId cell : board.GetTokens(TokenType::Cell, country.id)) {
                if (!IsListed(plan.tokens, cell))
                    decision.Add(SelectionHint::JihadCell, cell);
            }
        }
        decision.prompt = GetJihadPrompt(decision.choices.size() > before, bRaisable, !plan.targets.empty());
        return;
    }
    case SelectionHint::Plot:
    case SelectionHint::PlotToken: {
        const bool bWmd = plan.operation == SelectionHint::PlotToken;
        // Each row needs a plot of its own, so the box limits the rows: with two plots and two
        // cells chosen, no third cell is offered. This also leaves enough plots for the
        // ChoosePlacedPlot steps, which take theirs after all rows have rolled.
        if (GetPlacablePlots(board, bWmd).size() <= plan.tokens.size())
            return;
        for (const TokenId cell : board.GetTokensOnMap(TokenType::Cell)) {
            if (!IsListed(plan.tokens, cell))
                decision.Add(SelectionHint::PlotCell, cell);
        }
        return;
    }
    default: return;
    }
}

void AddJihadistTarget(Table& table, OperationPlan& plan, const Choice& choice) {
    const Board& board = table.GetBoard();
    // The index of a new row, taken before its target is appended; read afterwards, the size would
    // be one too high.
    const auto row = static_cast<std::int32_t>(plan.targets.size());
    switch (choice.hint) {
    case SelectionHint::RecruitCountry: {
        const CountryId country{choice.subject};
        const bool bCadre = board.HasToken(TokenType::Cadre, country);
        plan.targets.push_back(country);
        ShowStep(table, plan, OperationStep::Target,
                 {.target_country_index = row,
                  .target_country_instance_id = ToNumber(country),
                  .target_country_roll_value = bCadre ? RollValue::WithRecruitLabel(GetTargetNumber(board, country))
                                                      : GetRollValue(board, country)});
        return;
    }
    // Nothing is shown yet, as the row needs its destination first. Until that is chosen, `tokens`
    // is one longer than `targets`.
    case SelectionHint::TravelCell: plan.tokens.push_back(TokenId{choice.subject}); return;
    case SelectionHint::TravelDestination1:
    case SelectionHint::TravelDestination2: {
        const CountryId destination{choice.subject};
        const TokenId cell = plan.tokens.back();
        const bool bAdjacent = choice.hint == board.GetWorld().adjacentTravel;
        // The homeland takes precedence over adjacency, so a neighbouring homeland shows the
        // special value 2 and not 1. This concerns the display alone; TravelTo checks the
        // adjacency for itself.
        std::int32_t roll = GetRollValue(board, destination);
        if (destination == board.GetWorld().homeland)
            roll = RollValue::FromSpecial(2);
        else if (bAdjacent)
            roll = RollValue::FromSpecial(1);
        plan.targets.push_back(destination);
        ShowStep(table, plan, OperationStep::Target,
                 {.target_country_index = row,
                  .target_cell_instance_id = ToNumber(cell),
                  .target_country_instance_id = ToNumber(destination),
                  .target_country_roll_value = roll});
        ShowStep(table, plan, OperationStep::Source,
                 {.target_country_index = row,
                  .target_cell_instance_id = ToNumber(cell),
                  .source_country_instance_id = ToNumber(board.GetState(cell).spot.country)});
        return;
    }
    case SelectionHint::JihadCell:
    case SelectionHint::MinorJihad:
    case SelectionHint::MajorJihad: {
        const bool bByCell = choice.hint == SelectionHint::JihadCell;
        const CountryId country =
            bByCell ? board.GetState(TokenId{choice.subject}).spot.country : CountryId{choice.subject};
        const bool bMajor = choice.hint == board.GetWorld().majorJihad;
        // A major jihad in a country that is a target already raises its rows and shows each again; a cell of such a
        // country rises in a row of its own where cells rise one by one.
        std::vector<std::size_t> rows;
        for (std::size_t each = 0; each < plan.targets.size(); ++each) {
            if (plan.targets[each] == country && (bMajor || !board.GetWorld().bJihadsByCell))
                rows.push_back(each);
        }
        // Where jihads aren't chosen cell by cell, a country has a single row, and choosing it
        // again shows that row again.
        if (!board.GetWorld().bJihadsByCell && rows.size() > 1)
            rows.resize(1);
        if (rows.empty()) {
            // Target and token are appended together, because JihadIn looks up both by row. A
            // choice made by country takes its first cell, so the country must hold one, as
            // IsJihadTarget demands of those offered.
            rows.push_back(plan.targets.size());
            plan.targets.push_back(country);
            plan.tokens.push_back(bByCell ? TokenId{choice.subject}
                                          : board.GetTokens(TokenType::Cell, country).front());
        }
        // The flag shows the row's major-jihad button, which takes 0xA04A; where this world's major jihad has the
        // other hint (the tutorials'), the row shows the button that takes that one.
        std::int32_t roll = GetRollValue(board, country);
        if (IsMajorJihadTarget(board, country) && board.GetWorld().majorJihad == SelectionHint::MajorJihad)
            roll |= RollValue::k_majorJihadFlag;
        for (const std::size_t at : rows) {
            // If rows 0 and 2 belong to the raised country, flags of 0 become 1 and then 5. The
            // cast keeps eight bits, so the mark holds for rows 0 to 7.
            if (bMajor)
                plan.flags = static_cast<std::uint8_t>(plan.flags | 1 << at);
            // The points field tells whether the row takes its country's first test, which a jihad never does: its
            // countries are tested already. A major jihad shows by the row's flag and by the options.
            ShowStep(table, plan, OperationStep::Target,
                     {.target_country_index = static_cast<std::int32_t>(at),
                      .target_cell_instance_id = ToNumber(plan.tokens[at]),
                      .target_country_instance_id = ToNumber(country),
                      .target_country_roll_value = roll});
        }
        return;
    }
    case SelectionHint::PlotCell: {
        const TokenId cell{choice.subject};
        return AddTokenRow(table, plan, cell, GetRollValue(board, board.GetState(cell).spot.country));
    }
    default: return;
    }
}

// Announces the roll once and then settles the rows, whose order matters because they share the
// tokens. With one cell on the track, two successful recruits end as Recruited and then as
// CadreLeft or NoCellLeft.
void CarryOutJihadist(Table& table, const OperationPlan& plan) {
    Reporter& reporter = table.GetReporter();
    const std::int32_t player = GetPlayer(table);
    switch (plan.operation) {
    case SelectionHint::Recruit: reporter.Announce(GameEvent::RecruitRoll{player}); break;
    case SelectionHint::Travel: reporter.Announce(GameEvent::TravelRoll{player}); break;
    case SelectionHint::Jihad: reporter.Announce(GameEvent::JihadRoll{player}); break;
    default: reporter.Announce(GameEvent::PlotRoll{player}); break;
    }
    // PlotIn also returns true for plots that it has moved itself. The list is used just for a
    // tutorial's Plot operation, where the plots are still in the box.
    std::vector<CountryId> placed;
    for (std::size_t row = 0; row < plan.targets.size(); ++row) {
        switch (plan.operation) {
        case SelectionHint::Recruit: RecruitIn(table, plan, row); break;
        case SelectionHint::Travel: TravelTo(table, plan, row); break;
        case SelectionHint::Jihad: JihadIn(table, plan, row); break;
        default:
            if (PlotIn(table, plan, row, plan.operation == SelectionHint::PlotToken))
                placed.push_back(plan.targets[row]);
            break;
        }
    }
    const bool bTutorial = table.GetWorld().bTutorialOperations;
    // The steps are scheduled from the last placed row to the first, so the first row's step is
    // the last to be scheduled. Below, bit 0 of the flags isn't a major jihad: in a Plot plan it
    // sends the card to the FirstPlot pile.
    if (plan.operation == SelectionHint::Plot && bTutorial) {
        // The rows' results are shown, so the plots that they place are known to the client.
        for (auto country = placed.rbegin(); country != placed.rend(); ++country)
            table.Schedule({ChoosePlacedPlot{*country}});
    }
    // A tutorial's first plot is put away as any other card, where its script waits for it.
    if (plan.operation == SelectionHint::Plot && (plan.flags & 1) != 0 && !bTutorial)
        table.MoveCard(plan.card, Pile::FirstPlot);
}

// The box is read when the decision is offered, so plots that earlier steps have placed don't
// appear.
Decision ChoosePlacedPlot::Offer(const Board& board) const {
    Decision decision{Side::JIHADIST, "Choose the plot for " + board.GetWorld().Get(country).name + "."};
    for (const TokenId plot : GetPlacablePlots(board, false))
        decision.Add(SelectionHint::PlotToken, plot);
    return decision;
}

// Moves the plot without repeating the tests of Offer, so the choice has to be one that Offer
// gave.
void ChoosePlacedPlot::Choose(Table& table, const Choice& choice) const {
    table.MoveToken(TokenId{choice.subject}, country);
}

} // namespace standin
