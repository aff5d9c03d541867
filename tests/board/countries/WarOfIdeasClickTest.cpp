#include "board/countries/KestrovanCountry.h"
#include "tests/board/pieces/BoardPiecesFixture.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;
using H = SelectionHint;
using Step = TutorialRunner::CurrentStep;

/// Iraq and the Philippines offered as War of Ideas targets, clicked by the player while the US overlay is up.
class WarOfIdeasClick : public BoardPiecesFixture {
protected:
    void OfferTargets(bool bOverlayActive) {
        Start();
        m_usOverlay->bActive = bOverlayActive;
        m_usOverlay->activeDisplayType = static_cast<std::int32_t>(H::WarOfIdeas);
        // The order counts: Iraq is option 0 and the Philippines option 1. The reserves hint is
        // what turns the last argument of the previewed target to true.
        m_standIn.OnUpdate({.options = test::MakeOptions(
                                {{H::WarOfIdeasCountry, k_iraq}, {H::WarOfIdeasCountryWithReserves, k_philippines}})});
        m_engine.Step(3);
        m_standIn.TakeCalls();
        TakeTrace();
    }

    FakeTutorial& StartTutorial(Step step) {
        auto runner = std::make_unique<FakeTutorial>(m_trace);
        // Taken before the move, which leaves runner empty. The game owns the tutorial from then
        // on, so the reference is good only while the game keeps it.
        FakeTutorial& tutorial = *runner;
        tutorial.currentStep = std::move(step);
        m_game->StartTutorial(std::move(runner));
        return tutorial;
    }

    void ClickCountry(std::int32_t id) {
        m_engine.Click(test::InputDriver::CenterOf(*FindCountry(id)->GetObject().FindChild("Name")));
        m_engine.Step();
    }

    static Step PredictionOf(std::string country, std::uint32_t flags = TutorialRunner::k_WarOfIdeasPrediction) {
        return Step{.index = 103, .flags = flags, .instanceName = std::move(country)};
    }
};

TEST_F(WarOfIdeasClick, TheCountryThatATutorialStepNamesPreviewsAndAdvancesItWithoutAChoice) {
    OfferTargets(true);
    StartTutorial(PredictionOf("Iraq"));
    ClickCountry(k_iraq);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("US.WarOfIdeasTarget(Iraq, true, false)", "Tutorial.Advance", "Tutorial.SetupStep 104"));
    EXPECT_THAT(m_standIn.TakeCalls(), Not(Contains(StartsWith("SelectGameOption"))));
}

TEST_F(WarOfIdeasClick, AnotherCountryOrAStepWithoutThePredictionOnlyPreviews) {
    const struct {
        const char* name;
        Step step;
        std::int32_t clicked;
        const char* preview;
    } rows[] = {
        {"another country", PredictionOf("Iraq"), k_philippines, "US.WarOfIdeasTarget(Philippines, true, true)"},
        {"a step without the flag", PredictionOf("Iraq", 0x8), k_iraq, "US.WarOfIdeasTarget(Iraq, true, false)"},
    };
    // One offer serves both rows, since a preview selects nothing and so leaves the options
    // standing.
    OfferTargets(true);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StartTutorial(row.step);
        ClickCountry(row.clicked);
        EXPECT_THAT(TakeTrace(), ElementsAre(row.preview));
        EXPECT_THAT(m_standIn.TakeCalls(), Not(Contains(StartsWith("SelectGameOption"))));
    }
}

TEST_F(WarOfIdeasClick, OutsideATutorialTheClickPreviewsOnTheOverlayOrChoosesWithoutIt) {
    OfferTargets(true);
    ClickCountry(k_iraq);
    EXPECT_THAT(TakeTrace(), ElementsAre("US.WarOfIdeasTarget(Iraq, true, false)"));
    EXPECT_THAT(m_standIn.TakeCalls(), Not(Contains(StartsWith("SelectGameOption"))));

    // A tutorial past its last step counts as none.
    StartTutorial(PredictionOf("Iraq")).bCompleted = true;
    // With the overlay off the click goes on to the choice, and Iraq's place in the list gives
    // SelectGameOption(0).
    m_usOverlay->bActive = false;
    ClickCountry(k_iraq);
    EXPECT_THAT(TakeTrace(), Not(Contains("Tutorial.Advance")));
    EXPECT_THAT(m_standIn.TakeCalls(), Contains("SelectGameOption(0)"));
}

} // namespace
} // namespace kestrovan
