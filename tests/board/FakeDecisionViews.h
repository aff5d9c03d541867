/*
 * Stands in for the views through which the board puts decisions to a player, so that a test can
 * read which calls the controller made and in what order. Apart from the reassessment panel, the
 * fakes append a line per noted call to a CallTrace that they hold by reference, so one trace
 * gives a single order across several views and must outlive them. Public fields script the
 * answers that go back to the controller, and a test sets them before the frame that should see
 * them. Popups also run their real base class, because the pump has to be held by them as in play.
 */
#pragma once

#include "board/DecisionViews.h"
#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountry.h"
#include "framework/popups/Popup_Base.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace kestrovan {

/// The calls that the fakes receive, in order, such as "US.PrestigeRoll(1, 2, 3)".
using CallTrace = std::vector<std::string>;

// Joins a scene component to the view interface of one side, so that both overlays share the
// recording and the scripted answers. The interface given as View has to declare the three methods
// overridden here.
template <class View>
class FakeOverlay : public engine::Component, public View {
public:
    FakeOverlay(CallTrace& trace, std::string name) : m_trace(trace), m_name(std::move(name)) {}

    bool IsOverlayActive() const override { return bActive; }
    bool IsBlockingGameUpdate() const override { return bBlocking; }
    // The call is recorded whatever the answer is, so a trace without "SetCommitOn" shows that the
    // overlay was not asked at all.
    bool SetCommitOnForGameController() override {
        Record("SetCommitOn");
        return bTakesCommit;
    }

    bool bActive = false;
    bool bBlocking = false;
    bool bTakesCommit = false;
    // One flag answers for the side's governance test and for its roll alike; a test that needs
    // different answers has to change it between the two.
    bool bTakesTests = false;

protected:
    // The name in front keeps the views apart in a shared trace: "J" and "Test(5)" become
    // "J.Test(5)".
    void Record(std::string call) { m_trace.push_back(m_name + "." + std::move(call)); }

    /// Records each event of the ids that the overlay listens to.
    template <class... Events>
    void Listen(GameEventBuffer& buffer) {
        (buffer.RegisterEventHandler<Events>(
             *this, [this](const Events&, GameEventFeedback&) { Record(fmt::format("Event{}", int(Events::k_id))); }),
         ...);
    }

private:
    // Refers to the fixture's own trace. TakeTrace swaps that object's content out and leaves the
    // object in place, so recording goes on into it afterwards.
    CallTrace& m_trace;
    std::string m_name;
};

class FakeJihadistOverlay final : public FakeOverlay<OperationsOverlayJihadistView> {
public:
    explicit FakeJihadistOverlay(CallTrace& trace) : FakeOverlay(trace, "J") {}

    // An event outside this list leaves no line for the overlay. MajorJihadResult is listed here
    // but not by the US fake, so it yields "J.Event21" alone, which tests use to see that a batch
    // got that far.
    void RegisterEventHandlers(GameEventBuffer& buffer) override {
        Listen<GameEvent::OperationsDisplay, GameEvent::UsedReserves, GameEvent::MajorJihadResult>(buffer);
    }
    // The unnamed argument stays out of the trace, so a comparison of lines says nothing about its
    // value. The rolls below likewise note just their first number.
    bool HandleGovernancePostureTest(std::int32_t countryID, std::int32_t) override {
        Record(fmt::format("Test({})", countryID));
        return bTakesTests;
    }
    bool HandleEventPostureRoll(std::int32_t prestigeData, std::int32_t, std::int32_t) override {
        Record(fmt::format("PostureRoll({})", prestigeData));
        return bTakesTests;
    }
    void HandleEventPlotResolution(const GameEvent::PlotResolution& event,
                                   const GameData::PlayerPlotResolveState& state) override {
        Record(fmt::format("PlotResolution({}, {})", event.countryID, state.plotValue));
    }
};

class FakeUSOverlay final : public FakeOverlay<OperationsOverlayUSView> {
public:
    explicit FakeUSOverlay(CallTrace& trace) : FakeOverlay(trace, "US") {}

    void RegisterEventHandlers(GameEventBuffer& buffer) override {
        Listen<GameEvent::OperationsDisplay, GameEvent::TroopWithdrawal, GameEvent::DisruptPrestigeGained,
               GameEvent::UsedReserves>(buffer);
    }
    bool HandleGovernancePostureTest(std::int32_t countryID, std::int32_t, std::int32_t) override {
        Record(fmt::format("Test({})", countryID));
        return bTakesTests;
    }
    bool HandleEventPrestigeRoll(std::int32_t prestigeData, std::int32_t, std::int32_t) override {
        Record(fmt::format("PrestigeRoll({})", prestigeData));
        return bTakesTests;
    }
    // Scripted through the field below, since the fake has no display of its own to report.
    std::int32_t GetActiveDisplayType() const override { return activeDisplayType; }
    void SelectWarOfIdeasTarget(KestrovanCountry* country, bool bPredictive, bool bNeedReserves,
                                std::int32_t) override {
        // A null country is a valid argument and is written as "none", for example
        // "US.WarOfIdeasTarget(none, true, false)". The last argument is left out.
        Record(fmt::format("WarOfIdeasTarget({}, {}, {})", country ? country->GetCountryName() : "none", bPredictive,
                           bNeedReserves));
    }

    std::int32_t activeDisplayType = 0;
};

/// A popup that records its opening. It holds the game while it is open, as popups do.
class FakePopup : public Popup_Base {
public:
    FakePopup(CallTrace& trace, std::string name) : m_trace(trace), m_name(std::move(name)) {}

    // The line is written before the base class acts, so that "Open" stands ahead of anything that
    // the activation sets off. Without the base call the popup would be recorded but would not
    // hold the pump.
    void ActivatePopup() override {
        Record("Open");
        Popup_Base::ActivatePopup();
    }

protected:
    void Record(std::string call) { m_trace.push_back(m_name + "." + std::move(call)); }

private:
    CallTrace& m_trace;
    std::string m_name;
};

class FakeCountryTestPopup final : public FakePopup, public CountryTestPopupView {
public:
    explicit FakeCountryTestPopup(CallTrace& trace) : FakePopup(trace, "CountryTest") {}
    void UpdateDisplay(KestrovanGame&, std::int32_t countryID, std::int32_t) override {
        Record(fmt::format("UpdateDisplay({})", countryID));
    }
};

// Filling and opening are separate lines, which lets a test see a popup that has its content but
// is still waiting to open. The outcome is written as a number, so END_OF_GAME appears as 7.
class FakeGameOverPopup final : public FakePopup, public GameOverPopupView {
public:
    explicit FakeGameOverPopup(CallTrace& trace) : FakePopup(trace, "GameOver") {}
    void UpdateDisplay(std::int32_t winner, std::int32_t loser, GameOverType type) override {
        Record(fmt::format("UpdateDisplay({}, {}, {})", winner, loser, int(type)));
    }
};

class FakeEndTurnPopup final : public FakePopup, public EndTurnPopupView {
public:
    explicit FakeEndTurnPopup(CallTrace& trace) : FakePopup(trace, "EndTurn") {}
    void UpdateDisplay(const GameEvent::EndTurn& event) override {
        Record(fmt::format("UpdateDisplay({})", event.stepNumber));
    }
};

class FakeLeakPopup final : public FakePopup, public LeakPopupView {
public:
    explicit FakeLeakPopup(CallTrace& trace) : FakePopup(trace, "Leak") {}
    void UpdateDisplay(KestrovanGame&, std::uint32_t effectSourceID) override {
        Record(fmt::format("UpdateDisplay({})", effectSourceID));
    }
};

/// A popup of the wrong kind in a slot counts as none.
class FakeEndTurnPopupInWrongSlot final : public FakePopup, public EndTurnPopupView {
public:
    // Has a name of its own, so that a line beginning with "Misplaced" would show that the slot
    // was used in spite of its kind.
    explicit FakeEndTurnPopupInWrongSlot(CallTrace& trace) : FakePopup(trace, "Misplaced") {}
    void UpdateDisplay(const GameEvent::EndTurn&) override { Record("UpdateDisplay"); }
};

class FakeHotseatOverlay final : public engine::Component, public HotseatOverlayView {
public:
    explicit FakeHotseatOverlay(CallTrace& trace) : m_trace(trace) {}

    void SetIsVisible(bool bVisible) override { m_trace.push_back(fmt::format("Hotseat.SetIsVisible({})", bVisible)); }
    // The faction is written as its number: for the US player Ann with avatar 5 the line is
    // "Hotseat.SetData(Ann, 5, 2)".
    void SetData(std::string_view name, std::int32_t avatar, EPlayer faction) override {
        m_trace.push_back(fmt::format("Hotseat.SetData({}, {}, {})", name, avatar, int(faction)));
    }

private:
    CallTrace& m_trace;
};

// Records nothing. Whether it is shown is read from the active flag of its object, so switching
// that object on or off elsewhere changes the answer too.
class FakeReassessmentPanel final : public engine::Component, public ReassessmentPanelView {
public:
    bool IsPanelShown() const override { return GetObject().IsActiveSelf(); }
    void ShowPanel() override { GetObject().SetActive(true); }
    bool BlockGameUpdate() override { return bBlocking; }
    void SetDismissVisible() override {}
    void StartReassessment(std::int32_t) override {}
    void PlaceCard(std::int32_t, std::int32_t, std::int32_t) override {}
    void SetCardState(std::int32_t, std::int32_t) override {}
    void RebuildInterface() override {}

    bool bBlocking = false;
};

/// A tutorial whose current step holds the pump as the test says, and which records the events it is offered.
class FakeTutorial final : public TutorialRunner {
public:
    explicit FakeTutorial(CallTrace& trace) : m_trace(trace) {}
    // The flag belongs to the test and has to live longer than the runner. It stays null for tests
    // that do not ask.
    ~FakeTutorial() override {
        if (destroyed)
            *destroyed = true;
    }

    bool IsCompleted() const override { return bCompleted; }
    std::optional<CurrentStep> GetCurrentStep() const override { return currentStep; }
    void SetupStep() override { m_trace.push_back(fmt::format("Tutorial.SetupStep {}", StepIndex())); }
    // Moves the step on first and counts down afterwards. With advancesToCompletion at 2, the
    // first call leaves 1 and the second reaches 0 and completes the tutorial; with it empty, the
    // tutorial does not run out by itself.
    void Advance() override {
        m_trace.push_back("Tutorial.Advance");
        if (currentStep)
            ++currentStep->index;
        if (advancesToCompletion && --*advancesToCompletion == 0)
            bCompleted = true;
    }
    bool PauseSimulation() const override { return bPause; }
    void Update(float) override { ++updateCount; }
    void OnOptionSelected() override { m_trace.push_back("Tutorial.OnOptionSelected"); }
    void OnConfirmPressed() override { m_trace.push_back("Tutorial.OnConfirmPressed"); }
    void UpdateGameOptions() override { ++gameOptionUpdates; }
    void BackUp() override { m_trace.push_back("Tutorial.BackUp"); }
    void OnCardMagnified(std::int32_t cardInstanceID, bool bMagnified) override {
        m_trace.push_back(fmt::format("Tutorial.{} {}", bMagnified ? "CardMagnified" : "CardPutBack", cardInstanceID));
    }
    void OnAnimationBegin(std::int32_t destination) override {
        animations.push_back(fmt::format("begin {}", destination));
    }
    void OnAnimationEnd(std::int32_t destination) override { animations.push_back(fmt::format("end {}", destination)); }
    void HandleTutorialEvent(GameEventID id, std::span<const std::byte>, GameEventFeedback& feedback) override {
        // Runs before this runner's own line, so whatever the hook adds to the trace stands ahead
        // of "Tutorial.Event".
        if (beforeEachEvent)
            beforeEachEvent();
        m_trace.push_back(fmt::format("Tutorial.Event{}", int(id)));
        // Or-ed with the present value, so that a stop asked for by an earlier handler is not
        // taken back.
        feedback.bBreakFromUpdateLoop = feedback.bBreakFromUpdateLoop || id == stopAt;
    }

    bool bCompleted = false;
    bool bPause = false;
    std::optional<CurrentStep> currentStep = CurrentStep{};
    int updateCount = 0;
    int gameOptionUpdates = 0;
    /// Set when the controller lets the runner go.
    bool* destroyed = nullptr;
    /// The animation hooks heard, by destination, apart from the trace since every move of the board makes them.
    CallTrace animations;
    /// The advances after which the tutorial has run out, when it does.
    std::optional<int> advancesToCompletion;
    GameEventID stopAt{};
    /// Lets a test note what the handlers before this one have done.
    std::function<void()> beforeEachEvent;

private:
    // Falls back to 0 without a current step, so "Tutorial.SetupStep 0" is written both for the
    // first step and for none.
    std::size_t StepIndex() const { return currentStep ? currentStep->index : 0; }

    CallTrace& m_trace;
};

} // namespace kestrovan
