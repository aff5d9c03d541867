#include "standin/game/rules/MapRules.h"
#include "standin/game/rules/TurnSteps.h"
#include "standin/game/rules/Victory.h"

namespace standin {
namespace {

/// The least value with which a plot does more than raise the funding.
constexpr int k_harmfulPlotValue = 2;

void ApplyPlot(Table& table, const Token& plot, CountryId country) {
    table.SetFunding(table.GetPosition().funding + 1);
    if (plot.value < k_harmfulPlotValue)
        return;
    if (table.GetWorld().Get(country).IsMuslim())
        ShiftGovernance(table, country, -1);
    else
        table.SetPrestige(table.GetPosition().prestige - 1);
}

} // namespace

void PlotRound::Run(Table& table) const {
    if (table.GetBoard().GetTokensOnMap(TokenType::Plot).empty())
        return;
    table.SetPhase({table.GetPosition().phase.turn, Phase::k_plotRound, Side::JIHADIST});
    table.Schedule({ResolvePlot{}});
}

void ResolvePlot::Run(Table& table) const {
    const Board& board = table.GetBoard();
    const std::vector<TokenId> plots = board.GetTokensOnMap(TokenType::Plot);
    if (plots.empty())
        return;
    const Token& plot = table.GetWorld().Get(plots.front());
    const CountryId country = board.GetState(plot.id).spot.country;
    const bool bWmd = plot.value == k_wmdPlotValue;

    Reporter& reporter = table.GetReporter();
    reporter.Log((bWmd ? "A WMD plot" : "A plot of value " + std::to_string(plot.value)) + " is carried out in " +
                 reporter.GetLink(country) + ".");
    table.SetFaceDown(plot.id, false);
    reporter.Pause(PauseType::Long);
    if (bWmd && country == table.GetWorld().homeland)
        return table.EndGame({GameOverType::WMD_PLOT_JIHADIST, Side::JIHADIST});

    ApplyPlot(table, plot, country);
    table.MoveToken(plot.id, bWmd ? TokenPlace::OffBoard : TokenPlace::PlotBox);
    if (const Outcome outcome = FindVictory(board); outcome.IsDecided())
        table.EndGame(outcome);
    else
        table.Schedule({ResolvePlot{}});
}

} // namespace standin
