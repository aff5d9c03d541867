/*
 * Shows how plots in a country are resolved, one plot at a time. An open step lays out the
 * country's plots face down, or moves on to the next plot of the same country; a reveal turns the
 * current one up; the resolution event then fills in dice, funding, prestige and the new
 * governance or posture. These steps share m_plotTokenIndex, m_plotCount and the flags for what
 * has been shown, which each open step resets or advances. The display then either closes on a
 * timer or waits on the reroll and continue buttons, whose presses select an option and commit it.
 */
#include "decisions/operations/OperationsOverlayJihadist.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "decisions/operations/OverlayParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/UILocalizedText.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"

#include <algorithm>
#include <cstdlib>
#include <string>

// The plot resolution: its open and reveal steps, the display of what the plot did, and the reroll.

namespace kestrovan {
namespace {

using Display = GameEvent::OperationsDisplay;
using State = GameData::PlayerPlotResolveState;
using GameData::PlotCountryType;
using GameData::PlotReroll;

constexpr std::int32_t k_plotType = 3;
// Each neighbour has one die and one posture place, so the token locators number twice this, and
// the names number exactly this.
constexpr std::size_t k_schengenNeighbours = 2;
// The highest row that belongs to a kind of country, taken from the last kind, so the visibility
// loop covers rows 1 up to it.
constexpr std::size_t k_countryTypeRows = static_cast<std::size_t>(PlotCountryType::UnitedStates);
/// The troops' mark of a plot country's open step whose troops are the group that a card names.
constexpr std::int32_t k_namedGroupTroops = 2;

// Formats a change with an explicit sign and a leading space: -2 becomes " -2", and 0 becomes "
// +0". The sign is written by hand, hence the absolute value.
std::string Signed(std::int32_t value) {
    return (value < 0 ? " -" : " +") + std::to_string(std::abs(value));
}

using overlay_parts::SetText;

using overlay_parts::AsToken;

} // namespace

// At this step `operations_points` and `available_cells` hold the plots' faces and count, not a row count and a
// warning count: row 0 carries the plots, and rows 1 to 3 are the plot resolution's own.
void OperationsOverlayJihadist::HandlePlotResolutionOpen(const Display& record) {
    // Both flags belong to a single plot and are cleared at each open step. Otherwise the next
    // reveal would be logged as a repeat, and an offered reroll would not redraw the resolution.
    m_bPlotResolutionShown = false;
    m_bPlotRevealed = false;
    SetTargetDisplayCount(1, 0);
    if (OperationsTargetDisplay* row = GetRow(0))
        SetShown(row->m_SuccessResult, false);
    SetShown(m_PlotResolveSchengenRoot, false);
    // The same country as last time means its next plot: the plot tokens stay and only the index
    // advances. With three plots, the open steps give indexes 0, 1 and 2. Any other country starts
    // over with new tokens at index 0.
    if (record.source_country_instance_id == m_plotCurrentCountryID) {
        ClearOperationsAttempts(true);
        ++m_plotTokenIndex;
    } else {
        const PlotFaces plots{record.operations_points, record.available_cells, record.target_country_roll_value};
        ClearOperationsAttempts(false);
        m_plotTokenIndex = 0;
        // The previous country must be released before m_GlowLockedCountry is overwritten, or its
        // glow would stay locked with no handle left to release it.
        ReleaseGlowLockedCountry();
        if (KestrovanCountry* country =
                overlay_parts::FindCountry(m_CountryManager.Get(), record.source_country_instance_id)) {
            country->SetMapGlowColor(1);
            country->SetMapGlowOn(true);
            country->SetMapGlowLocked(true);
            m_GlowLockedCountry = country;
        }
        // The old tokens are destroyed before their handles are dropped and before new ones are
        // created, so that the plots of two countries never share the row.
        m_protocol.DestroyResultDisplayTokens(m_TokenManager.Get());
        m_PlotDisplayTokens.clear();
        // Bounds the reveal: HandlePlotReveal reports an error once m_plotTokenIndex reaches this
        // count. The clamp keeps a bad record from going below 0 or past k_maxPlots.
        m_plotCount = std::clamp<std::int32_t>(plots.count, 0, PlotFaces::k_maxPlots);
        // At this step target_cell_instance_id is a troops mark and not a cell: any nonzero value
        // shows the troops, and 2 also shows the named group.
        SetShown(m_PlotResolveTroopsRoot, record.target_cell_instance_id != 0);
        SetShown(m_PlotResolveVelmoraRoot, record.target_cell_instance_id == k_namedGroupTroops);
        OperationsTargetDisplay* row = GetRow(0);
        if (row && row->m_LocatorResultCellToken && m_TokenManager) {
            const auto count = std::min<std::int32_t>(plots.count, PlotFaces::k_maxPlots);
            for (std::int32_t index = 0; index < count; ++index) {
                engine::SceneObject* plot = m_TokenManager->CreateTokenByType(k_plotType, 0);
                if (KestrovanToken* token = AsToken(plot)) {
                    // The face is set now but the token stays face down; HandlePlotReveal only has
                    // to turn it over.
                    token->SetTokenVisibleFace(plots.GetFace(index));
                    token->SetTokenFacedown(true);
                    token->SetPlotBacklashVisible(plots.HasBacklash(index));
                }
                if (!plot)
                    continue;
                m_protocol.Keep(plot);
                m_PlotDisplayTokens.emplace_back(plot);
                overlay_parts::Place(plot, row->m_LocatorResultCellToken.Get());
            }
        }
    }
    // Stored only after the comparison above, which needs the country of the preceding open step.
    m_plotCurrentCountryID = record.source_country_instance_id;
    // Tokens kept from the country's preceding plot may still carry the highlight of their reveal,
    // so every glow is cleared until the next one.
    for (const engine::Handle<engine::SceneObject>& plot : m_PlotDisplayTokens) {
        if (KestrovanToken* token = AsToken(plot.Get()))
            token->SetGlowOverride(false, engine::Color::White());
    }
    // Comes last because it can redraw a whole resolution through ShowOfferedPlotReroll, which
    // relies on the flags and rows set up above.
    UpdateSelectionState(true);
}

void OperationsOverlayJihadist::HandlePlotReveal(const Display& record) {
    const bool bResolving = static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType) == SelectionHint::ResolvePlot;
    // Each plot comes with an open step of its own, which counts it: a second reveal would show the last plot again.
    if (!bResolving || m_bPlotRevealed || m_plotTokenIndex >= m_plotCount) {
        GetEngine().GetLog().Error("OperationsOverlayJihadist: a plot reveal without its plot: {}",
                                   overlay_parts::Describe(record));
        if (!bResolving)
            return;
    }
    m_bPlotRevealed = true;
    for (std::size_t index = 0; index < m_PlotDisplayTokens.size(); ++index) {
        KestrovanToken* token = AsToken(m_PlotDisplayTokens[index].Get());
        if (!token)
            continue;
        const auto plot = static_cast<std::int32_t>(index);
        // Plots up to the current index lie face up and later ones stay face down, with the glow
        // on the current one alone. At index 1 of three plots, 0 and 1 are up, 2 is down, and 1
        // glows.
        token->SetTokenFacedown(m_plotTokenIndex < plot);
        token->SetGlowOverride(plot == m_plotTokenIndex, engine::Color::White());
    }
}

// The controller hands the plot resolution over before this runs. Whatever else its batch holds waits for the next
// pump, when the overlay holds the pump or has closed, so that a following open step is never dropped.
void OperationsOverlayJihadist::HandleEventPlotResolutionShown(const GameEvent::PlotResolution&,
                                                               GameEventFeedback& feedback) {
    feedback.bBreakFromUpdateLoop = true;
}

// Draws the outcome of one plot. The kind of country picks the row: a Muslim country shows its
// governance dice, while the others show a posture die, plus two neighbours' dice for a Schengen
// country or the prestige before and after for the United States. It is called with the event, and
// also by ShowOfferedPlotReroll with an event built from the library's state.
void OperationsOverlayJihadist::HandleEventPlotResolution(const GameEvent::PlotResolution& event,
                                                          const GameData::PlayerPlotResolveState& state) {
    // Set before anything is drawn, so that a later ShowOfferedPlotReroll only shows the buttons
    // and does not draw the resolution again.
    m_bPlotResolutionShown = true;
    // A die of 0 is one that the plot did not roll, and its place stays empty.
    if (std::ranges::any_of(state.plotGovernanceRolls, [](std::int32_t die) { return !State::IsDieOrNone(die); }))
        GetEngine().GetLog().Error("OperationsOverlayJihadist: the plot in country {} rolled {}, {}, {} and {}",
                                   event.countryID, state.plotGovernanceRolls[0], state.plotGovernanceRolls[1],
                                   state.plotGovernanceRolls[2], state.plotGovernanceRolls[3]);
    std::vector<OperationsTargetDisplay>& rows = m_PlotResolveTargetDisplays;
    const PlotCountryType type = state.GetCountryType();
    const KestrovanCountry* country = overlay_parts::FindCountry(m_CountryManager.Get(), event.countryID);
    const bool bSchengen = country && country->GetCountryIsSchengen();
    if (!rows.empty()) {
        // Row 0 holds the plot itself. Its label reads "WMD" for a WMD plot, otherwise the plot's
        // value, such as "Plot 2".
        SetShown(rows[0].m_SuccessResult, true);
        SetText(rows[0].m_TextResultIcon,
                state.IsWmdPlot() ? std::string("WMD") : "Plot " + std::to_string(state.plotValue));
    }
    SetShown(m_PlotResolveSchengenRoot, bSchengen);
    if (GetControls().m_TextOperationType)
        GetControls().m_TextOperationType->SetKeyText("Key_PlotResolution");
    m_protocol.ShowHelpButton(GetEngine(), m_PlotResolveHelpButton.Get());
    // Rows 1 to 3 are those of the kinds of country, by number.
    for (std::size_t index = 1; index < rows.size() && index <= k_countryTypeRows; ++index)
        SetShown(rows[index].m_TargetRoot, static_cast<std::size_t>(type) == index);

    // A die is drawn only if it is above 0 and has a template at its own number. This also covers
    // the 0 of a die that was not rolled.
    const auto validDie = [&](std::int32_t die) {
        const auto& dice = GetControls().m_TemplateDisplayDice;
        return die > 0 && static_cast<std::size_t>(die) < dice.size() && dice[static_cast<std::size_t>(die)];
    };
    // A country of kind None has no row, so only the plot's label and the common parts are updated
    // for it.
    if (type != PlotCountryType::None && static_cast<std::size_t>(type) < rows.size()) {
        OperationsTargetDisplay& row = rows[static_cast<std::size_t>(type)];
        if (row.m_TargetRollValue) {
            row.m_TargetRollValue->SetText(overlay_parts::Localize(GetEngine(), "${Map_JHFunding}") +
                                           Signed(state.fundingChange) + " = " + std::to_string(state.newFunding));
        } else {
            GetEngine().GetLog().Error("Plot Resolution: unable to set funding change!");
        }
        // The row's test mark follows the troops display, whose visibility was decided at the open
        // step of this country's first plot.
        SetShown(row.m_initialTestObj, IsShown(m_PlotResolveTroopsRoot));
        SetShown(row.m_SuccessResult, true);
        // The change is worked out from the two totals: prestige going from 7 to 5 gives -2 and is
        // shown as " -2 = 5" after the label.
        const std::int32_t prestigeChange = state.newPrestige - state.oldPrestige;
        SetText(row.m_TextResultIcon, overlay_parts::Localize(GetEngine(), "${Map_USPrestige}") +
                                          Signed(prestigeChange) + " = " + std::to_string(state.newPrestige));
        if (type == PlotCountryType::Muslim) {
            // The Muslim row reuses its cell, target roll and die roll places as three die slots,
            // each pairing the part to show with the locator that holds the die.
            const std::array<std::pair<engine::Handle<engine::SceneObject>, engine::Handle<KestrovanAnimationLocator>>,
                             State::k_maxGovernanceDice>
                slots{{{row.m_DisplayCell, row.m_LocatorCellToken},
                       {row.m_TargetRoll, row.m_LocatorTargetRollToken},
                       {row.m_RollResult, row.m_LocatorDieRollToken}}};
            SetShown(row.m_ResultFailureObj, state.backlash != 0);
            for (std::size_t slot = 0; slot < slots.size(); ++slot) {
                // Slots beyond the number of governance dice are hidden. With 2 dice, slots 0 and
                // 1 show and slot 2 does not.
                const bool bUsed = static_cast<std::int32_t>(slot) < state.GetGovernanceDieCount();
                SetShown(slots[slot].first, bUsed);
                if (!bUsed)
                    continue;
                const std::int32_t die = state.plotGovernanceRolls[slot];
                // An invalid die leaves its slot empty, and the rest of the display goes on.
                if (!validDie(die))
                    continue;
                // A die from an earlier plot or roll may still sit at this locator, so its
                // children are hidden before the new die is made there.
                if (KestrovanAnimationLocator* locator = slots[slot].second.Get())
                    for (const auto& child : locator->GetObject().GetChildren())
                        child->SetActive(false);
                engine::SceneObject* copy = MakeDie(die, slots[slot].second.Get());
                m_protocol.Keep(copy);
                // Dice that count as hits glow, so the player can see which of them changed the
                // governance.
                if (KestrovanToken* token = AsToken(copy))
                    token->SetGlowOverride(state.IsGovernanceRollHit(die), engine::Color::White());
            }
            if (m_TokenManager)
                m_protocol.PlaceKept(m_TokenManager->CreateTokenGovernance(state.newGovernancePosture),
                                     row.m_LocatorResultCellToken.Get());
        } else {
            // The row's die holder was hidden with the rest of its result at the open step; the die that decides
            // the country's posture shows in it.
            const std::int32_t die = state.plotGovernanceRolls[0];
            if (row.m_LocatorDieRollToken && validDie(die)) {
                SetShown(row.m_RollResult, true);
                m_protocol.Keep(MakeDie(die, row.m_LocatorDieRollToken.Get()));
            }
            if (m_TokenManager)
                m_protocol.PlaceKept(m_TokenManager->CreateTokenPosture(state.newGovernancePosture),
                                     row.m_LocatorResultCellToken.Get());
            // The United States row reuses its two country name labels for the prestige before and
            // after the plot.
            if (type == PlotCountryType::UnitedStates) {
                SetText(row.m_SourceCountryName, std::to_string(state.oldPrestige));
                // The layout must be complete before it is indexed: two names, and four locators
                // with the two dice first and the two postures after them.
                SetText(row.m_TargetCountryName, std::to_string(state.newPrestige));
            } else if (bSchengen && m_PlotResolveSchengenTokens.size() == 2 * k_schengenNeighbours &&
                       m_PlotResolveSchengenNames.size() == k_schengenNeighbours) {
                for (std::size_t neighbour = 0; neighbour < k_schengenNeighbours; ++neighbour) {
                    // Roll 0 belongs to the plot's own country, so the neighbours start at 1.
                    // Neighbour 1 reads roll 2 and country ID 2, and uses locators 1 for its die
                    // and 3 for its posture.
                    const std::int32_t neighbourDie = state.plotGovernanceRolls[neighbour + 1];
                    KestrovanAnimationLocator* dieLocator = m_PlotResolveSchengenTokens[neighbour].Get();
                    KestrovanAnimationLocator* postureLocator =
                        m_PlotResolveSchengenTokens[neighbour + k_schengenNeighbours].Get();
                    // A neighbour without a valid die takes the OPS_US_CountryName text in place
                    // of a country's name, and whatever an earlier plot left at both its places is
                    // hidden.
                    if (!validDie(neighbourDie)) {
                        SetText(m_PlotResolveSchengenNames[neighbour],
                                overlay_parts::Localize(GetEngine(), "${OPS_US_CountryName}"));
                        for (KestrovanAnimationLocator* locator : {dieLocator, postureLocator})
                            if (locator)
                                for (const auto& child : locator->GetObject().GetChildren())
                                    child->SetActive(false);
                        continue;
                    }
                    SetText(
                        m_PlotResolveSchengenNames[neighbour],
                        overlay_parts::GetCountryName(
                            GetEngine(), overlay_parts::FindCountry(m_CountryManager.Get(),
                                                                    state.plotGovernanceCountryIds[neighbour + 1])));
                    m_protocol.Keep(MakeDie(neighbourDie, dieLocator));
                    // A neighbour's new posture is not in the state as a value of its own; it is
                    // derived from the neighbour's die.
                    if (m_TokenManager)
                        m_protocol.PlaceKept(m_TokenManager->CreateTokenPosture(
                                                 static_cast<std::int32_t>(State::GetPostureOfDie(neighbourDie))),
                                             postureLocator);
                }
            }
        }
    }
    PlayDiceSound();

    OperationsOverlayControls& controls = GetControls();
    const auto reroll = static_cast<PlotReroll>(event.displayReroll);
    // With a reroll on offer, or no choice to make, the display must not close by itself. Both
    // timers are set to -1, the pause timer is blocked and the game update is released, and the
    // return skips StartCloseTimer.
    if (reroll == PlotReroll::OfferReroll || reroll == PlotReroll::NoChoice) {
        m_protocol.m_BlockUpdateTimer = -1;
        m_protocol.m_BlockStartTimer = -1;
        if (controls.m_TimerImage)
            SetShown(controls.m_TimerImage->GetObject(), false);
        m_protocol.m_bBlockGameUpdate = false;
        m_protocol.m_bBlockPauseTimer = true;
        // The common buttons give way to the plot's own pair, which appears only for OfferReroll;
        // with NoChoice both stay hidden.
        for (const auto* button : {&controls.m_ButtonUseReserves, &controls.m_ButtonCommitOperation,
                                   &controls.m_ButtonUndo, &controls.m_ButtonDismiss, &controls.m_ButtonPauseDismiss})
            SetShown(*button, false);
        SetShown(m_ButtonPlotReroll, reroll == PlotReroll::OfferReroll);
        SetShown(m_ButtonPlotContinue, reroll == PlotReroll::OfferReroll);
        return;
    }
    // Any other reroll value leaves the player nothing to decide, so the resolution closes on the
    // timer.
    StartCloseTimer();
}

// The reroll's buttons come with the resolution's event, which the replay of a rebuild does not carry: after the
// hot-seat hand-over to the player who chooses, the replayed open step showed the plots alone, and nothing to press.
// An event that said there is no choice (a WMD plot) while the library offers the reroll all the same would leave
// nothing to press either, so an offered reroll always has its buttons.
void OperationsOverlayJihadist::ShowOfferedPlotReroll(const GameOptions& options) {
    // UpdateSelectionState calls this for every kind of display, so it does nothing unless a plot
    // is being resolved and the library really offers the reroll.
    if (static_cast<SelectionHint>(m_protocol.m_ActiveDisplayType) != SelectionHint::ResolvePlot ||
        !options.IsSelectableHint(SelectionHint::RerollPlot))
        return;
    // The outcome has not been drawn since the last open step, so it is rebuilt from the library's
    // state with an event that offers the reroll, which also shows both buttons. If the library
    // has no state, the buttons alone are shown below.
    if (!m_bPlotResolutionShown) {
        if (const std::optional<GameData::PlayerPlotResolveState> state =
                GetEngine().GetServices().Get<KestrovanLib>().GetGamePlayerPlotResolveState(GetPlayerIndex())) {
            HandleEventPlotResolution(
                {GetPlayerIndex(), state->plotCountryInstanceID, static_cast<std::int32_t>(PlotReroll::OfferReroll)},
                *state);
            return;
        }
    }
    SetShown(m_ButtonPlotReroll, true);
    SetShown(m_ButtonPlotContinue, true);
}

void OperationsOverlayJihadist::OnButtonPressedPlotContinue() {
    auto* options = GetEngine().GetServices().Find<GameOptions>();
    // With no NoAction option to select, continuing only clears the display: the timers stop, the
    // buttons and help tray are hidden, and the block on the game update is lifted so that play
    // goes on. Nothing is committed.
    if (!options || !options->IsSelectableHint(SelectionHint::NoAction)) {
        m_protocol.m_BlockUpdateTimer = -1;
        m_protocol.m_BlockStartTimer = -1;
        OperationsOverlayControls& controls = GetControls();
        SetShown(controls.m_HelpTrayPopup, false);
        SetShown(controls.m_ButtonDismiss, false);
        SetShown(m_ButtonPlotContinue, false);
        SetShown(controls.m_ButtonPauseDismiss, false);
        if (controls.m_TimerImage)
            SetShown(controls.m_TimerImage->GetObject(), false);
        m_protocol.m_bBlockGameUpdate = false;
        m_protocol.SetPauseOff();
        return;
    }
    // Keeping the result is a choice the library waits for, so the option is selected first and
    // then committed; a commit before it would not carry the choice.
    options->SelectOptionByHint(SelectionHint::NoAction);
    SetShown(m_ButtonPlotContinue, false);
    SetShown(m_ButtonPlotReroll, false);
    if (m_KestrovanGame)
        m_KestrovanGame->OnButtonPressedCommit();
}

// The buttons are hidden first so that the reroll cannot be pressed twice. As with continue, the
// option has to be selected before the commit.
void OperationsOverlayJihadist::OnButtonPressedPlotReroll() {
    SetShown(m_ButtonPlotContinue, false);
    SetShown(m_ButtonPlotReroll, false);
    if (auto* options = GetEngine().GetServices().Find<GameOptions>())
        options->SelectOptionByHint(SelectionHint::RerollPlot);
    if (m_KestrovanGame)
        m_KestrovanGame->OnButtonPressedCommit();
}

// Undoes the open step's glow in reverse order, lifting the lock before the glow is switched off
// and its colour reset. Does nothing but clear the handle when no country is held, so it can be
// called at any time.
void OperationsOverlayJihadist::ReleaseGlowLockedCountry() {
    if (KestrovanCountry* country = m_GlowLockedCountry.Get()) {
        country->SetMapGlowLocked(false);
        country->SetMapGlowOn(false);
        country->SetMapGlowColor(0);
    }
    m_GlowLockedCountry = nullptr;
}

} // namespace kestrovan
