#include "app/Application.h"
#include "board/KestrovanGame.h"
#include "board/TutorialRunner.h"
#include "library/GameOptions.h"
#include "library/KestrovanLib.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tutorials/start/TutorialStart.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr std::int32_t k_opening = 13;
constexpr std::uint64_t k_frameLimit = 3000;
constexpr std::string_view k_update = "UpdateGame(";

std::string NameHint(std::uint16_t hint) {
    return fmt::format("SetTutorialAIStepHint({:#x})", hint);
}
std::string ArrivalOf(std::uint16_t hint) {
    return fmt::format("55 {:#x}", hint);
}

bool HasHiddenOption(engine::Engine& engine) {
    return std::ranges::any_of(engine.GetServices().Get<GameOptions>().GetOptions(),
                               [](const GameOption& option) { return option.isHidden; });
}

/// `kestrovan --tutorial 13`, headless over the stand-in's own games, with the player's answer chosen as its steps
/// ask. It keeps one timeline of the client's calls to the library and of the opponent's choices (event 55) as they
/// reach the controller, so that the order between a named hint and the choice before it can be read.
class TutorialOpening {
public:
    TutorialOpening(const std::filesystem::path& home, test::StandIn& standIn)
        : m_standIn(standIn), m_application({.bHeadless = true, .frameLimit = 1, .tutorial = k_opening},
                                            GetFolders(home), m_log.MakeLog()) {
        EXPECT_TRUE(m_application.Run());
        Take();
    }
    ~TutorialOpening() { EXPECT_THAT(m_log.GetErrors(), IsEmpty()); }

    engine::Engine& GetEngine() { return m_application.GetEngine(); }
    KestrovanGame* GetGame() { return KestrovanGame::Find(GetEngine()); }
    const std::vector<std::string>& GetTimeline() const { return m_timeline; }

    /// Runs frames, answering the player's steps, until the condition holds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
        for (std::uint64_t frame = 0; frame < k_frameLimit; ++frame) {
            Watch();
            GetEngine().RunFrame(engine::ToMicroseconds(0.02));
            Take();
            AnswerPlayerStep();
            if (condition())
                return true;
        }
        return false;
    }

private:
    static engine::Folders GetFolders(const std::filesystem::path& home) {
        const std::filesystem::path program = test::StandIn::GetFile().parent_path();
        return {home, home / "config", program, program / "assets"};
    }

    void Take() {
        for (std::string& call : m_standIn.TakeCalls())
            m_timeline.push_back(std::move(call));
    }

    /// Joins the controller's handlers of event 55 as soon as the controller is there; the tutorial's own come first,
    /// so what the host does for a choice is already in the timeline when the choice is written into it.
    void Watch() {
        KestrovanGame* game = GetGame();
        if (!game || game == m_watched)
            return;
        m_watched = game;
        game->GetGameEventBuffer().RegisterEventHandler<GameEvent::TutorialAISelectedOption>(
            *game, [this](const GameEvent::TutorialAISelectedOption& event, GameEventFeedback&) {
                Take();
                m_timeline.push_back(ArrivalOf(static_cast<std::uint16_t>(event.selection_hint)));
            });
    }

    /// Chooses the option that the player's current step expects, once it is on offer.
    void AnswerPlayerStep() {
        KestrovanGame* game = GetGame();
        const std::optional<TutorialRunner::CurrentStep> step = game ? game->GetTutorialStep() : std::nullopt;
        if (!step || step->type != TutorialRunner::StepType::UserAction)
            return;
        auto& options = GetEngine().GetServices().Get<GameOptions>();
        const auto hint = static_cast<SelectionHint>(step->selectionHint);
        if (options.IsSelectableInstanceIDWithHint(step->selectionID, hint))
            std::ignore = options.SelectOptionByInstanceIDAndHint(step->selectionID, hint);
    }

    test::StandIn& m_standIn;
    test::CapturedLog m_log;
    Application m_application;
    KestrovanGame* m_watched = nullptr;
    std::vector<std::string> m_timeline;
};

std::vector<std::uint16_t> GetOpponentHints() {
    std::vector<std::uint16_t> hints;
    for (const TutorialStep& step : TutorialStart::m_TutorialEntries.Find(k_opening)->m_TutorialSteps) {
        if (step.m_StepType == TutorialStepType::OpponentAction && step.IsWaitForAIAction())
            hints.push_back(step.m_SelectionHint);
    }
    return hints;
}

std::ptrdiff_t FindFrom(const std::vector<std::string>& timeline, std::ptrdiff_t from, const std::string& entry) {
    const auto found = std::find(timeline.begin() + from, timeline.end(), entry);
    return found == timeline.end() ? -1 : found - timeline.begin();
}

/// The last library update at or before the position, which is the one that brought the event written there.
std::ptrdiff_t FindUpdateBefore(const std::vector<std::string>& timeline, std::ptrdiff_t position) {
    for (std::ptrdiff_t index = position; index >= 0; --index) {
        if (timeline[static_cast<std::size_t>(index)].starts_with(k_update))
            return index;
    }
    return -1;
}

TEST(TutorialOpening, NamesEachOpponentStepAfterThePreviousChoiceHasComeAndThenPlaysAsAnOrdinaryGame) {
    const std::vector<std::uint16_t> hints = GetOpponentHints();
    ASSERT_EQ(hints.size(), 11u) << "the script's opening";
    const test::TemporaryFolder home;
    test::StandIn standIn(standin::TestMode::Game);
    TutorialOpening opening(home.GetPath(), standIn);
    ASSERT_TRUE(opening.RunUntil([&] { return opening.GetGame() && !opening.GetGame()->GetTutorial(); }))
        << "the tutorial ends once the player has answered";

    const std::vector<std::string>& timeline = opening.GetTimeline();
    std::vector<std::string> named;
    std::vector<std::string> arrived;
    for (const std::string& entry : timeline) {
        if (entry.starts_with("SetTutorialAIStepHint("))
            named.push_back(entry);
        else if (entry.starts_with("55 "))
            arrived.push_back(entry);
    }
    std::vector<std::string> expectedNamed;
    std::vector<std::string> expectedArrived;
    for (const std::uint16_t hint : hints) {
        expectedNamed.push_back(NameHint(hint));
        expectedArrived.push_back(ArrivalOf(hint));
    }
    EXPECT_THAT(named, ElementsAreArray(expectedNamed)) << "one name for each step, in the script's order";
    EXPECT_THAT(arrived, ElementsAreArray(expectedArrived)) << "the opponent made each choice once";

    // Each name after the first follows the update that brought the previous step's choice, and its own choice follows
    // it in turn.
    std::ptrdiff_t position = FindFrom(timeline, 0, NameHint(hints[0]));
    ASSERT_GE(position, 0);
    for (std::size_t step = 1; step < hints.size(); ++step) {
        SCOPED_TRACE(fmt::format("opponent step {}, {:#x}", step, hints[step]));
        const std::ptrdiff_t previousArrival = FindFrom(timeline, position, ArrivalOf(hints[step - 1]));
        ASSERT_GT(previousArrival, position) << "the previous step's choice comes after its name";
        const std::ptrdiff_t bringingUpdate = FindUpdateBefore(timeline, previousArrival);
        const std::ptrdiff_t name = FindFrom(timeline, position + 1, NameHint(hints[step]));
        ASSERT_GE(name, 0);
        EXPECT_GT(name, bringingUpdate) << "named before the previous choice had come";
        position = name;
    }
    EXPECT_GT(FindFrom(timeline, position, ArrivalOf(hints.back())), position);

    // The game goes on as an ordinary one: nothing hidden, and the players go on choosing.
    engine::Engine& engine = opening.GetEngine();
    EXPECT_FALSE(opening.GetGame()->IsTutorialRunning());
    EXPECT_FALSE(HasHiddenOption(engine));
    const std::size_t before = timeline.size();
    bool bHidden = false;
    const bool bOffered = opening.RunUntil([&] {
        bHidden = bHidden || HasHiddenOption(engine);
        return opening.GetTimeline().size() > before && engine.GetServices().Get<GameOptions>().GetOptionCount() >= 1 &&
               std::ranges::count_if(opening.GetTimeline().begin() + static_cast<std::ptrdiff_t>(before),
                                     opening.GetTimeline().end(),
                                     [](const std::string& call) { return call.starts_with(k_update); }) > 0;
    });
    EXPECT_TRUE(bOffered) << "the library goes on and the next choice comes";
    EXPECT_FALSE(bHidden);
    EXPECT_TRUE(engine.GetServices().Get<KestrovanLib>().GetIsTutorialGame());
    EXPECT_THAT(standIn->TakeBreaches(), IsEmpty());
}

} // namespace
} // namespace kestrovan
