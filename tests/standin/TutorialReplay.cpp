#include "tests/standin/TutorialReplay.h"

#include "library/events/PackedFields.h"
#include "standin/game/Types.h"
#include "tests/standin/EventTrace.h"
#include "tutorials/runner/TutorialInstanceLookup.h"
#include "tutorials/start/TutorialStart.h"

#include <algorithm>
#include <sstream>

namespace standin {
namespace {

using kestrovan::TutorialStep;
using kestrovan::TutorialStepType;

constexpr std::int32_t k_localPlayer = 123;
constexpr std::size_t k_recentEvents = 20;
constexpr std::size_t k_logLines = 8;
/// The runner's filter reads no more of a token list than this.
constexpr std::size_t k_filteredTokens = 16;

class LibraryLookup final : public kestrovan::TutorialInstanceLookup {
public:
    std::int32_t GetInstanceID(std::int32_t instanceType, std::string_view instanceName) const override {
        // The library call takes a null-terminated string, which a string_view does not promise,
        // so the name is copied first; the temporary lives until the call returns.
        return entry::GetInstanceID(InstanceType{instanceType}, std::string(instanceName).c_str());
    }
};

const LibraryLookup k_lookup;

std::uint16_t GetSelectionID(const TutorialStep& step) {
    return step.GetSelectionID(k_lookup);
}

// Appends one or two dice, the hint first. Hint 4 with id 2 gives 4, 2; hint 4 with id 0 gives
// only 4, since an id outside 1 to 6 is no die. CheckDice compares from the front, so the order
// counts.
void AddDice(const TutorialStep& step, std::vector<std::int32_t>& dice) {
    dice.push_back(step.m_SelectionHint);
    if (step.m_SelectionID >= 1 && step.m_SelectionID <= 6)
        dice.push_back(step.m_SelectionID);
}

/// Whether a display meets a wait for the operation and step that the wait's data packs, by the driver's table.
bool MeetsDisplayWait(const GameEvent::OperationsDisplay& display, const TutorialStep& step) {
    // The low 16 bits hold the operation type and the high 16 bits the step: 0x0002A040 splits
    // into type 0xA040 (41024) and step 2. The display carries its step in the low byte of
    // operations_event, so the rest of that field is masked off.
    const std::uint32_t packed = step.m_SelectionOptionalData;
    const auto kind = static_cast<std::int32_t>(display.operations_event & 0xFF);
    if (display.operations_type != static_cast<std::int32_t>(packed & 0xFFFF) ||
        kind != static_cast<std::int32_t>(packed >> 16))
        return false;
    const std::int32_t country = GetSelectionID(step);
    const bool bTarget = static_cast<std::uint16_t>(display.target_country_instance_id) == country;
    const bool bSource = static_cast<std::uint16_t>(display.source_country_instance_id) == country;
    // Some steps pass whatever the country, others only when the target or the source is the named
    // one: step 4 looks at the target for Travel but at the source for Jihad and Plot. A pair
    // without a rule here is not met, so a wait for it stalls.
    switch (static_cast<SelectionHint>(display.operations_type)) {
    case SelectionHint::Recruit: return kind == 1 || ((kind == 2 || kind == 4) && bTarget);
    case SelectionHint::Travel: return kind == 1 || ((kind == 2 || kind == 4) && bTarget) || (kind == 3 && bSource);
    case SelectionHint::Jihad:
    case SelectionHint::Plot: return kind == 1 || (kind == 2 && bTarget) || (kind == 4 && bSource);
    case SelectionHint::WarOfIdeas: return kind == 4 && bTarget;
    case SelectionHint::Disrupt:
    case SelectionHint::ResolvePlot: return kind == 1;
    default: return false;
    }
}

/// The dice that an event shows, which its wait's DieRollResult steps name.
std::vector<std::int32_t> GetShownDice(const ReceivedEvent& event) {
    // Only a result step with a roll from 1 to 6 counts as showing a die. Other displays give an
    // empty list, which CheckDice accepts only while the script owes no dice.
    if (const auto display = event.As<GameEvent::OperationsDisplay>()) {
        const std::int32_t die = display->target_country_roll_value;
        if (kestrovan::OperationsEvent::GetStep(display->operations_event) == kestrovan::OperationStep::Result &&
            die >= 1 && die <= 6)
            return {die};
        return {};
    }
    if (const auto test = event.As<GameEvent::CountryTest>())
        return {kestrovan::CountryTestData::Read(test->countryData).die};
    if (const auto roll = event.As<GameEvent::PrestigeRoll>()) {
        const auto dice = kestrovan::PrestigeRollData::Read(roll->prestigeData, roll->dieRolls);
        return {dice.directionDie, dice.amountDice[0], dice.amountDice[1]};
    }
    return {};
}

// Only these types change m_usOverlay in Handle; a display of another operation neither opens nor
// closes the overlay.
bool IsUSOperation(std::int32_t type) {
    switch (static_cast<SelectionHint>(type)) {
    case SelectionHint::WarOfIdeas:
    case SelectionHint::Deploy:
    case SelectionHint::Disrupt: return true;
    default: return false;
    }
}

std::string Describe(const ReceivedEvent& event, int update) {
    std::string word = DescribeForTutorial(event);
    if (word.empty())
        word = "event " + std::to_string(static_cast<int>(event.id));
    return "#" + std::to_string(update) + " " + word;
}

} // namespace

TutorialConfig TutorialReplay::MakeConfig(const kestrovan::LoadedTutorialScript& script) {
    const kestrovan::TutorialLibraryStart start =
        kestrovan::TutorialStart::CreateLibraryStart(script.steps, script.gameType);
    const auto dieCount = static_cast<std::ptrdiff_t>(start.dieCount);
    const auto drawCount = static_cast<std::ptrdiff_t>(start.drawCount);
    // Only the counted front part of each array is copied: with drawCount 3 the config gets three
    // draws, whatever the array's length.
    return {.scenario = start.parameters.scenario,
            .chooseSides = start.parameters.chooseSidesMethod,
            .draws = {start.drawDeckOrder.begin(), start.drawDeckOrder.begin() + drawCount},
            .dice = {start.randomDieResults.begin(), start.randomDieResults.begin() + dieCount},
            .opponentSteps = start.aiSteps,
            .setupSteps = start.setupSteps};
}

TutorialReplay::TutorialReplay(const kestrovan::LoadedTutorialScript& script)
    : TutorialReplay(script, MakeConfig(script)) {}

// The replay keeps a reference to the script, so the caller must keep the script alive as long as
// the replay.
TutorialReplay::TutorialReplay(const kestrovan::LoadedTutorialScript& script, const TutorialConfig& config)
    : m_script(script) {
    m_driver.StartTutorial(config);
    // Starting at -1 lets the first Advance reach step 0, or pass leading data steps after
    // collecting their dice. The game starts before that, because SetUp may hand the library an
    // opponent's hint at once.
    m_current = -1;
    Advance();
}

const TutorialStep& TutorialReplay::Step() const {
    return m_script.steps[static_cast<std::size_t>(m_current)];
}

bool TutorialReplay::IsWait(std::uint32_t flag) const {
    return Step().m_StepType == TutorialStepType::Wait && (Step().m_StepFlags & flag) != 0;
}

// Counts from the current step on, so dice that already moved to m_scriptedDice and still wait to
// be shown are not included. At the script's end the count is 0.
std::size_t TutorialReplay::CountScriptedDiceLeft() const {
    std::vector<std::int32_t> dice;
    for (const TutorialStep& step : m_script.steps.subspan(static_cast<std::size_t>(m_current))) {
        if (step.m_StepType == TutorialStepType::DieRollResult)
            AddDice(step, dice);
    }
    return dice.size();
}

std::size_t TutorialReplay::CountOpponentStepsLeft() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        m_script.steps.subspan(static_cast<std::size_t>(m_current)), [](const TutorialStep& step) {
            return step.m_StepType == TutorialStepType::OpponentAction && step.IsWaitForAIAction();
        }));
}

// A second call with a later step goes on from where the first stopped. After a failure it runs
// nothing more and returns the same text.
std::string TutorialReplay::PlayThrough(std::int32_t lastStep) {
    int frames = 0;
    std::int32_t step = m_current;
    while (m_failure.empty() && m_current <= lastStep && m_current < static_cast<std::int32_t>(m_script.steps.size())) {
        RunFrame();
        // Counts the frames in a row that leave the step unchanged and starts again at 0 when it
        // moves, so the 400th such frame reports the stall.
        frames = step == m_current ? frames + 1 : 0;
        step = m_current;
        if (frames == k_framesPerStep)
            Fail("it stalls");
        if (m_driver.gameOver)
            Fail("the game is over");
    }
    return m_failure;
}

// The dismiss flag is that of the step being left, so it is read before m_current moves; the popup
// stays open until that step is done. On the first call m_current is -1 and there is no step to
// read.
void TutorialReplay::Advance() {
    if (m_current >= 0 && (Step().m_StepFlags & TutorialStep::DismissCurrentPopup) != 0)
        m_bPopupOpen = false;
    ++m_current;
    // Data-only steps never become current. Their dice queue up behind those still owed, in script
    // order.
    while (m_current < static_cast<std::int32_t>(m_script.steps.size()) && Step().IsDataOnly()) {
        if (Step().m_StepType == TutorialStepType::DieRollResult)
            AddDice(Step(), m_scriptedDice);
        ++m_current;
    }
    if (m_current < static_cast<std::int32_t>(m_script.steps.size()))
        SetUp();
}

void TutorialReplay::SetUp() {
    m_animationCount = 0;
    const TutorialStep& step = Step();
    if (step.m_StepType == TutorialStepType::OpponentAction)
        entry::SetTutorialAIStepHint(static_cast<SelectionHint>(step.m_SelectionHint));
    if (IsWait(TutorialStep::WaitForAnimationSync)) {
        // An id of 0 asks for one animation. Those already flying to the destination count: with 3
        // wanted and 1 in flight, 2 more must start, and with more in flight than wanted the count
        // is 0, not negative.
        const std::int32_t wanted = step.m_SelectionID != 0 ? step.m_SelectionID : 1;
        const auto flying = static_cast<std::int32_t>(std::ranges::count(m_inFlight, step.m_SelectionHint));
        m_animationCount = wanted > flying ? wanted - flying : 0;
    }
}

// While this holds, RunFrame neither pumps nor handles pending events, but UpdateStep still runs,
// which is how a text popup gets passed.
bool TutorialReplay::IsPumpHeld() const {
    const TutorialStep& step = Step();
    if (m_bPopupOpen)
        return true;
    // A paused wait that still needs animations to start must let events through, or its count
    // could not fall to 0.
    if ((step.m_StepFlags & TutorialStep::PauseSimulation) != 0)
        return !(step.m_StepType == TutorialStepType::Wait && m_animationCount > 0);
    return step.m_StepType == TutorialStepType::TextPopup &&
           (step.m_StepFlags & TutorialStep::HideTutorialButtonCheck) == 0;
}

void TutorialReplay::RunFrame() {
    if (!IsPumpHeld()) {
        // The next update is pumped only when the last batch is used up. Events left over by a
        // stop stay in m_pending, with the number of the update that brought them, for a later
        // frame.
        if (m_pending.empty()) {
            ++m_updates;
            for (ReceivedEvent& event : m_driver.Pump())
                m_pending.push_back({std::move(event), m_updates});
        }
        while (!m_pending.empty() && m_failure.empty()) {
            const Pending next = std::move(m_pending.front());
            m_pending.pop_front();
            m_recent.push_back(Describe(next.event, next.update));
            if (m_recent.size() > k_recentEvents)
                m_recent.erase(m_recent.begin());
            // Handle returns true whenever it has advanced, so IsPumpHeld is not asked about a
            // step past the script's end.
            if (Handle(next.event) || IsPumpHeld())
                break;
        }
    }
    if (m_failure.empty() && m_current < static_cast<std::int32_t>(m_script.steps.size()))
        UpdateStep();
    // This comes last, so an animation started in this frame is still in flight when UpdateStep
    // looks, and the batch that a pause stopped for it can go on in the next frame.
    Land();
}

bool TutorialReplay::Handle(const ReceivedEvent& event) {
    const TutorialStep& step = Step();
    bool bStop = false;
    if (event.id == GameEventID::CommitRequest)
        m_driver.Commit();
    // The animation that brings the count to 0 stops the batch, so the events behind it wait for a
    // later frame.
    if (const auto card = event.As<GameEvent::OutputEventAnimationCard>()) {
        const auto destination = static_cast<std::int32_t>(card->animation_destination_location);
        if (IsWait(TutorialStep::WaitForAnimationSync) && destination == step.m_SelectionHint && m_animationCount > 0)
            bStop = --m_animationCount == 0;
        m_inFlight.push_back(destination);
        return bStop;
    }
    if (const auto token = event.As<GameEvent::OutputEventAnimationToken>()) {
        const auto destination = static_cast<std::int32_t>(token->animation_destination_location);
        if (IsWait(TutorialStep::WaitForAnimationSync) && destination == step.m_SelectionHint && m_animationCount > 0)
            bStop = --m_animationCount == 0;
        m_inFlight.push_back(destination);
        return bStop;
    }
    // This pause stops the batch only if something is still flying to its destination; other pause
    // types do not stop it at all.
    if (const auto pause = event.As<GameEvent::OutputEventPause>();
        pause && pause->pause_type == PauseType::UntilAnimationsToDestinationEnd)
        return std::ranges::count(m_inFlight, static_cast<std::int32_t>(pause->animation_data)) > 0;
    if (const auto display = event.As<GameEvent::OperationsDisplay>();
        display && IsUSOperation(display->operations_type)) {
        const auto kind = kestrovan::OperationsEvent::GetStep(display->operations_event);
        if (kind == kestrovan::OperationStep::Open)
            m_usOverlay = display->operations_type;
        else if (kind == kestrovan::OperationStep::Finish)
            m_usOverlay = 0;
    }
    // The US overlay shows the country test of its Deploy itself; any other opens the popup.
    if (event.id == GameEventID::CountryTest && m_usOverlay != ToNumber(SelectionHint::Deploy))
        bStop = m_bPopupOpen = true;
    // The popup is marked open before the wait below is checked, so that a wait met by this same
    // event can close it again in Advance when its step carries DismissCurrentPopup.
    if (event.id == GameEventID::PrestigeRoll)
        bStop = m_bPopupOpen = true;
    // The choice must come while a waiting opponent step is current and must carry that step's
    // hint; the chosen id is not compared.
    if (const auto chosen = event.As<GameEvent::TutorialAISelectedOption>()) {
        if (step.m_StepType != TutorialStepType::OpponentAction || !step.IsWaitForAIAction() ||
            ToNumber(chosen->selection_hint) != step.m_SelectionHint) {
            Fail("an opponent's choice with hint " + std::to_string(ToNumber(chosen->selection_hint)) +
                 " comes that the step does not expect");
            return true;
        }
        Advance();
        return true;
    }
    if (IsWait(TutorialStep::WaitForEvent) && static_cast<int>(event.id) == step.m_SelectionHint &&
        HandleWaitForEvent(event)) {
        // The check comes before Advance, which adds the dice of the data steps that follow. An
        // event without dice would otherwise be held against dice that belong to a later wait.
        CheckDice(event);
        Advance();
        return true;
    }
    return bStop;
}

// Called once the event number matches, this compares the contents, and which fields count depends
// on the event. An event type without a rule here gives false, so a wait for it is not met.
bool TutorialReplay::HandleWaitForEvent(const ReceivedEvent& event) {
    const TutorialStep& step = Step();
    const std::uint16_t id = GetSelectionID(step);
    if (const auto test = event.As<GameEvent::CountryTest>())
        return id == 0 || static_cast<std::uint16_t>(test->countryID) == id;
    if (const auto display = event.As<GameEvent::OperationsDisplay>())
        return MeetsDisplayWait(*display, step);
    if (const auto assign = event.As<GameEvent::AssignToken>()) {
        // With a positive mark event the step's id is that of the token's card; otherwise it is
        // the country's.
        if (assign->token_mark_event > 0)
            return entry::GetCardInstanceIDFromTokenInstanceID(assign->token_instance_id) == id;
        return static_cast<std::uint16_t>(assign->country_instance_id) == id;
    }
    if (const auto status = event.As<GameEvent::CardInPlayStatus>())
        return status->sourcecard_instance_id == id &&
               static_cast<std::uint32_t>(status->inplay) == step.m_SelectionOptionalData;
    if (const auto funding = event.As<GameEvent::TrackFunding>())
        return static_cast<std::uint32_t>(funding->track_funding) == step.m_SelectionOptionalData;
    if (const auto prestige = event.As<GameEvent::TrackPrestige>())
        return static_cast<std::uint32_t>(prestige->track_prestige) == step.m_SelectionOptionalData;
    return event.id == GameEventID::PrestigeRoll || event.id == GameEventID::EndTurn;
}

void TutorialReplay::CheckDice(const ReceivedEvent& event) {
    const std::vector<std::int32_t> shown = GetShownDice(event);
    if (shown.empty() && m_scriptedDice.empty())
        return;
    // One DieRollResult may name the dice of several results, which the waits that follow it show in turn.
    const bool bNext = !shown.empty() && shown.size() <= m_scriptedDice.size() &&
                       std::equal(shown.begin(), shown.end(), m_scriptedDice.begin());
    // With 3, 5, 2 owed, an event that shows 3 passes and leaves 5, 2, while one that shows 5
    // fails. Showing no dice while some are owed fails too.
    if (!bNext) {
        std::ostringstream problem;
        problem << "the event shows the dice";
        for (const std::int32_t die : shown)
            problem << " " << die;
        problem << " where the script rolls";
        for (const std::int32_t die : m_scriptedDice)
            problem << " " << die;
        Fail(problem.str());
    }
    m_scriptedDice.erase(m_scriptedDice.begin(), m_scriptedDice.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                              shown.size(), m_scriptedDice.size())));
}

// Passes the steps that depend on the game's state, at most one in a call. Waits for events and
// opponent steps stay put here, because Handle passes them when their event comes.
void TutorialReplay::UpdateStep() {
    const TutorialStep& step = Step();
    switch (step.m_StepType) {
    case TutorialStepType::TextPopup:
    case TutorialStepType::Empty:
    // The runner leaves the game here; nothing in the library waits for it.
    case TutorialStepType::ExitTutorial: return Advance();
    case TutorialStepType::UserAction:
        // A click on the country previews the War of Ideas in the overlay and chooses nothing.
        if ((step.m_StepFlags & TutorialStep::WarOfIdeasPrediction) != 0) {
            if (m_usOverlay == ToNumber(SelectionHint::WarOfIdeas))
                Advance();
            return;
        }
        return ChooseForStep();
    case TutorialStepType::OperationsOverlay:
        if (m_usOverlay == step.m_SelectionHint)
            Advance();
        return;
    case TutorialStepType::Wait:
        if (IsWait(TutorialStep::WaitForAnimation)) {
            // Passes at once if nothing is flying there and no start is still owed; otherwise Land
            // passes the step when the last animation comes down.
            if (m_animationCount == 0 && std::ranges::count(m_inFlight, step.m_SelectionHint) == 0)
                Advance();
        } else if (IsWait(TutorialStep::WaitForAvailableOptions)) {
            if (!m_driver.list.options.empty())
                Advance();
        } else if (IsWait(TutorialStep::WaitForActionRound)) {
            if ((GetInstance<GameData::WorldData>().actionRound & 0xFFFF) == step.m_SelectionHint)
                Advance();
        }
        return;
    default: return;
    }
}

// Returns without advancing while the list is empty, belongs to another player or lacks the
// option, so the step is tried again each frame until the stall limit.
void TutorialReplay::ChooseForStep() {
    const TutorialStep& step = Step();
    const OptionList& list = m_driver.list;
    if (list.options.empty() || list.playerID != k_localPlayer)
        return;
    // The options that the runner leaves visible: a token of the named list that passes the step's filter, or the
    // instance of the step's id or name.
    std::vector<std::uint16_t> ids;
    const auto tokens = [&](TokenList kind, auto keep) {
        std::vector<GameData::TokenData> records = GetList(kind);
        // The cut comes before the filter: a matching token in seventeenth place cannot be chosen.
        records.resize(std::min(records.size(), k_filteredTokens));
        for (const GameData::TokenData& token : records) {
            if (keep(token))
                ids.push_back(static_cast<std::uint16_t>(token.token_instance_id));
        }
    };
    const auto place = [&] {
        return static_cast<std::uint16_t>(
            entry::GetInstanceID(InstanceType::Country, step.m_SelectionInstanceName.c_str()));
    };
    switch (static_cast<TokenList>(step.m_SelectionInstanceType)) {
    case TokenList::CellsWithCountries:
        tokens(TokenList::CellsWithCountries, [&](const GameData::TokenData& token) {
            // A filter of 1 keeps tokens that lie face down, 2 keeps those that do not, and
            // another value keeps both.
            const std::uint32_t filter = step.m_SelectionOptionalData;
            return static_cast<std::uint16_t>(token.assigned_country_instance_id) == place() &&
                   (filter == 1   ? token.token_facedown != 0
                    : filter == 2 ? token.token_facedown != 1
                                  : true);
        });
        break;
    case TokenList::AvailablePlots:
        tokens(TokenList::AvailablePlots, [&](const GameData::TokenData& token) {
            return token.assigned_country_instance_id == 0 && token.token_type == TokenType::Plot &&
                   std::int64_t{token.token_subtype} == std::int64_t{step.m_SelectionOptionalData};
        });
        break;
    case TokenList::TroopsWithPlaces:
        tokens(TokenList::TroopsWithPlaces, [&](const GameData::TokenData& token) {
            return static_cast<std::uint16_t>(token.assigned_country_instance_id) == place();
        });
        break;
    default: ids.push_back(GetSelectionID(step)); break;
    }
    // Takes the first match in the order of the option list, not of ids, since several tokens may
    // have passed the filter.
    const auto option = std::ranges::find_if(list.options, [&](const GameOption& each) {
        return ToNumber(each.selectionHint) == step.m_SelectionHint &&
               std::ranges::find(ids, static_cast<std::uint16_t>(each.selectionID)) != ids.end();
    });
    if (option == list.options.end())
        return;
    m_driver.Choose(static_cast<std::size_t>(option - list.options.begin()));
    Advance();
}

// Each landing is checked by itself, because Advance can make another wait current in between.
// With 6 and 11 in flight, landing 6 passes a wait for 6, and landing 11 can then pass a following
// wait for 11 in the same frame. With 6 and 6 in flight, only the second landing passes the step.
void TutorialReplay::Land() {
    while (!m_inFlight.empty() && m_failure.empty()) {
        const std::int32_t destination = m_inFlight.front();
        m_inFlight.erase(m_inFlight.begin());
        if (m_current < static_cast<std::int32_t>(m_script.steps.size()) && IsWait(TutorialStep::WaitForAnimation) &&
            m_animationCount == 0 && destination == Step().m_SelectionHint &&
            std::ranges::count(m_inFlight, destination) == 0)
            Advance();
    }
}

// Keeps the first failure, so a later problem in the same frame does not replace it.
void TutorialReplay::Fail(const std::string& problem) {
    if (!m_failure.empty())
        return;
    std::ostringstream text;
    text << DescribeStep() << ": " << problem << ", after update #" << m_updates << ". The last events:";
    for (const std::string& line : m_recent)
        text << "\n  " << line;
    if (!m_driver.list.options.empty()) {
        text << "\nThe open list:";
        for (const GameOption& option : m_driver.list.options)
            text << " " << std::hex << ToNumber(option.selectionHint) << std::dec << "/" << option.selectionID;
    }
    const std::vector<std::string>& log = m_driver.debugLines;
    // With 30 log lines this starts at 22 and prints the last 8. Sizes are unsigned, so the
    // comparison must guard the subtraction when the log is shorter.
    for (std::size_t line = log.size() > k_logLines ? log.size() - k_logLines : 0; line < log.size(); ++line)
        text << "\n  log: " << log[line];
    m_failure = text.str();
}

// The sources are read with the step's index, so they must stay in the same order as the steps.
std::string TutorialReplay::DescribeStep() const {
    const kestrovan::TutorialStepSource& source = m_script.sources[static_cast<std::size_t>(m_current)];
    return std::string(source.file) + ":" + std::to_string(source.line) + " step " + std::to_string(m_current);
}

} // namespace standin
