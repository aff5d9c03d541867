#include "standin/game/rules/MapRules.h"
#include "standin/game/rules/OperationSteps.h"
#include "standin/game/rules/TurnSteps.h"
#include "standin/game/rules/Victory.h"

#include <algorithm>
#include <optional>

namespace standin {
namespace {

namespace GameEvent = kestrovan::GameEvent;
using kestrovan::CountryTestData;
using kestrovan::OperationStep;
using ResolveState = kestrovan::GameData::PlayerPlotResolveState;

/// The least value with which a plot does more than raise the funding.
constexpr int k_harmfulPlotValue = 2;

/// How the client shows the country of a plot.
enum PlotCountryType : std::int32_t { MuslimCountry = 1, OtherCountry = 2, Homeland = 3 };

/// What the client does once it has shown a plot: go on, offer a reroll, or nothing at all.
enum DisplayReroll : std::int32_t { Continue = 0, OfferReroll = 1, NoChoice = 2 };

constexpr SelectionHint k_resolution = SelectionHint::ResolvePlot;

int GetTarget(const Board& board, CountryId country) {
    const Governance governance = board.GetStatus(country).governance;
    return governance == Governance::None ? 2 : std::min<int>(ToNumber(governance), 3);
}

/// Worsens a Muslim country's governance once if a die of the plot beats it, and tells how it went.
void TestGovernance(Table& table, CountryId country, const Token& plot, ResolveState& state) {
    const int target = GetTarget(table.GetBoard(), country);
    state.governanceRollTarget = target;
    bool bFalls = false;
    for (int die = 0; die < std::min(plot.value, 3); ++die) {
        state.plotGovernanceRolls[static_cast<std::size_t>(die)] = table.RollDie();
        bFalls |= state.plotGovernanceRolls[static_cast<std::size_t>(die)] > target;
    }
    if (bFalls)
        ShiftGovernance(table, country, -1);
    const Governance after = table.GetBoard().GetStatus(country).governance;
    state.newGovernancePosture = ToNumber(after);
    const CountryTestData test{CountryTestData::k_governanceTest, state.plotGovernanceRolls[0], ToNumber(after)};
    table.GetReporter().Announce(GameEvent::CountryTest{ToNumber(country), test.Pack(), 0});
}

/// Rolls the posture of a non-Muslim country and, inside the Schengen area, that of two of its partners.
void TestPostures(Table& table, CountryId country, ResolveState& state) {
    const World& world = table.GetWorld();
    std::vector<CountryId> tested{country};
    if (world.Get(country).schengen) {
        for (const Country& partner : world.countries) {
            if (partner.schengen && partner.id != country && tested.size() < 3)
                tested.push_back(partner.id);
        }
    }
    for (std::size_t index = 0; index < tested.size(); ++index) {
        const int die = table.RollDie();
        CountryStatus status = table.GetBoard().GetStatus(tested[index]);
        status.posture = die >= 4 ? Posture::Hard : Posture::Soft;
        table.SetStatus(tested[index], status);
        state.plotGovernanceRolls[index] = die;
        state.plotGovernanceCountryIds[index] = ToNumber(tested[index]);
        const CountryTestData test{CountryTestData::k_postureTest, die, ToNumber(status.posture)};
        table.GetReporter().Announce(GameEvent::CountryTest{ToNumber(tested[index]), test.Pack(), 0});
    }
    state.newGovernancePosture = ToNumber(table.GetBoard().GetStatus(country).posture);
}

void RollHomelandPrestige(Table& table, ResolveState& state) {
    state.oldPrestige = table.GetPosition().prestige;
    RollPrestige(table);
    state.newPrestige = table.GetPosition().prestige;
}

ResolveState ApplyPlot(Table& table, const Token& plot, CountryId country) {
    const World& world = table.GetWorld();
    const int funding = table.GetPosition().funding;
    table.SetFunding(funding + 1);
    ResolveState state{.plotCountryInstanceID = ToNumber(country),
                       .plotValue = plot.value,
                       .fundingChange = table.GetPosition().funding - funding,
                       .newFunding = table.GetPosition().funding,
                       .oldPrestige = table.GetPosition().prestige,
                       .newPrestige = table.GetPosition().prestige};
    const CountryStatus& status = table.GetBoard().GetStatus(country);
    if (world.Get(country).IsMuslim()) {
        state.plotCountryType = MuslimCountry;
        state.newGovernancePosture = ToNumber(status.governance);
    } else {
        state.plotCountryType = country == world.homeland ? Homeland : OtherCountry;
        state.newGovernancePosture = ToNumber(status.posture);
    }
    if (plot.value < k_harmfulPlotValue)
        return state;
    state.backlash = table.GetBoard().GetStatus(country).governance == Governance::Good;
    if (state.plotCountryType == MuslimCountry)
        TestGovernance(table, country, plot, state);
    else if (state.plotCountryType == OtherCountry)
        TestPostures(table, country, state);
    else
        RollHomelandPrestige(table, state);
    return state;
}

/// Opens the display of the plots of a country, face down, each with its backlash mark.
void ShowCountry(Table& table, CountryId country) {
    const Board& board = table.GetBoard();
    kestrovan::PlotFaces faces;
    for (const TokenId plot : board.GetTokens(TokenType::Plot, country)) {
        if (faces.count < static_cast<std::int32_t>(kestrovan::PlotFaces::k_maxPlots))
            faces.Add(table.GetWorld().Get(plot).value, board.GetStatus(country).governance == Governance::Good);
    }
    table.ShowOperationStep(Side::JIHADIST, k_resolution, OperationStep::Open,
                            {.operations_points = faces.faces,
                             .available_cells = faces.count,
                             .target_cell_instance_id = board.HasToken(TokenType::Troop, country),
                             .source_country_instance_id = ToNumber(country),
                             .target_country_roll_value = faces.backlash});
}

/// The open step of the country that the plot resolution shows now, if it shows one.
std::optional<GameEvent::OperationsDisplay> FindShownCountry(const Board& board) {
    const auto& log = board.GetPosition().operationLog;
    const auto open = std::ranges::find_if(log.rbegin(), log.rend(), [](const GameEvent::OperationsDisplay& step) {
        return kestrovan::OperationsEvent::GetStep(step.operations_event) == OperationStep::Open;
    });
    if (open == log.rend() || open->operations_type != ToNumber(k_resolution))
        return std::nullopt;
    return *open;
}

CountryId GetCountry(const GameEvent::OperationsDisplay& open) {
    return CountryId{static_cast<std::uint16_t>(open.source_country_instance_id)};
}

} // namespace

void PlotRound::Run(Table& table) const {
    if (table.GetBoard().GetTokensOnMap(TokenType::Plot).empty())
        return;
    table.SetPhase({table.GetPosition().phase.turn, Phase::k_plotRound, Side::JIHADIST});
    table.Schedule({ChoosePlotOrder{}, ResolvePlot{}});
}

Decision ChoosePlotOrder::Offer(const Board& board) const {
    Decision decision{Side::JIHADIST, "Choose the country whose plots are carried out first."};
    std::vector<CountryId> countries;
    for (const TokenId plot : board.GetTokensOnMap(TokenType::Plot)) {
        if (const CountryId country = board.GetState(plot).spot.country;
            std::ranges::find(countries, country) == countries.end())
            countries.push_back(country);
    }
    // A plain country choice, which the client lights on the map: it lights none for the plot resolution's display.
    if (countries.size() > 1) {
        for (const CountryId country : countries)
            decision.Add(SelectionHint::ChooseCountry, country);
    }
    return decision;
}

void ChoosePlotOrder::Choose(Table& table, const Choice& choice) const {
    // The resolution scheduled after this step is replaced by one that starts in the chosen country.
    table.ReplaceNextStep(ResolvePlot{CountryId{choice.subject}});
}

void ResolvePlot::Run(Table& table) const {
    const Board& board = table.GetBoard();
    const std::vector<TokenId> plots = board.GetTokensOnMap(TokenType::Plot);
    const std::optional<GameEvent::OperationsDisplay> shownOpen = FindShownCountry(board);
    const CountryId shown = shownOpen ? GetCountry(*shownOpen) : CountryId::None;
    // Each plot needs its open and its reveal in the display; a finish closes a display that has no room for them.
    constexpr std::size_t k_stepsOfAPlot = 2;
    if (shown != CountryId::None &&
        (plots.empty() || board.GetPosition().operationLog.size() + k_stepsOfAPlot > k_maxOperationSteps)) {
        table.GetReporter().Pause(PauseType::UntilAllAnimationsEnd);
        table.ShowOperationStep(Side::JIHADIST, k_resolution, OperationStep::Finish);
        if (!plots.empty())
            table.Schedule({ResolvePlot{first}});
        return;
    }
    if (plots.empty())
        return;
    const auto chosen =
        std::ranges::find_if(plots, [&](TokenId each) { return board.GetState(each).spot.country == first; });
    const Token& plot = table.GetWorld().Get(chosen != plots.end() ? *chosen : plots.front());
    const CountryId country = board.GetState(plot.id).spot.country;
    const bool bWmd = plot.value == k_wmdPlotValue;
    // The client moves on to the next plot of a country at its open step, which shows the country's plots as its
    // first one did.
    if (country == shown)
        table.ShowOperationStep(Side::JIHADIST, k_resolution, OperationStep::Open, *shownOpen);
    else
        ShowCountry(table, country);

    Reporter& reporter = table.GetReporter();
    reporter.Log((bWmd ? "A WMD plot" : "A plot of value " + std::to_string(plot.value)) + " is carried out in " +
                 reporter.GetLink(country) + ".");
    table.ShowOperationStep(Side::JIHADIST, k_resolution, OperationStep::PlotReveal,
                            {.target_cell_instance_id = ToNumber(plot.id)});
    table.SetFaceDown(plot.id, false);
    reporter.Pause(PauseType::Long);
    if (bWmd && country == table.GetWorld().homeland)
        return table.EndGame({GameOverType::WMD_PLOT_JIHADIST, Side::JIHADIST});

    const ResolveState state = ApplyPlot(table, plot, country);
    table.SetPlotResolve(state);
    table.MoveToken(plot.id, bWmd ? TokenPlace::OffBoard : TokenPlace::PlotBox);
    if (const Outcome outcome = FindVictory(board); outcome.IsDecided())
        return table.EndGame(outcome);

    const bool bRerolls = state.plotCountryType == MuslimCountry && plot.value >= k_harmfulPlotValue &&
                          ToNumber(board.GetStatus(country).governance) < ToNumber(Governance::Poor) &&
                          table.GetPosition().reserves[Side::JIHADIST] > 0;
    const DisplayReroll reroll = bWmd ? NoChoice : bRerolls ? OfferReroll : Continue;
    reporter.Announce(GameEvent::PlotResolution{board.GetPlayerID(Side::JIHADIST), ToNumber(country), reroll});
    table.Schedule({ResolvePlot{first}});
    if (bRerolls)
        table.Schedule({ChoosePlotReroll{country}});
}

Decision ChoosePlotReroll::Offer(const Board&) const {
    Decision decision{Side::JIHADIST, "Roll the plot again with the reserves, or go on."};
    decision.Add(SelectionHint::RerollPlot, country);
    decision.Add(SelectionHint::NoAction);
    return decision;
}

void ChoosePlotReroll::Choose(Table& table, const Choice& choice) const {
    if (choice.hint != SelectionHint::RerollPlot)
        return;
    table.SetReserves(Side::JIHADIST, table.GetPosition().reserves[Side::JIHADIST] - 1);
    const int die = table.RollDie();
    if (die > GetTarget(table.GetBoard(), country))
        ShiftGovernance(table, country, -1);
    const CountryTestData test{CountryTestData::k_governanceTest, die,
                               ToNumber(table.GetBoard().GetStatus(country).governance)};
    table.GetReporter().Announce(GameEvent::CountryTest{ToNumber(country), test.Pack(), 0});
}

} // namespace standin
