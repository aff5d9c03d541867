#pragma once

#include "engine/core/CallbackList.h"
#include "engine/input/InputEvent.h"
#include "tests/player/ScreenWidgets.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace player {

/// What the tutorial player did, by the kinds of step that ask for it.
struct TutorialCounts {
    int confirms = 0;
    int previous = 0;
    /// Lit cards dragged onto a banner.
    int drags = 0;
    /// Lit countries, counters and buttons clicked.
    int clicks = 0;
    int magnifies = 0;
    /// Clicks on what was not lit, each of which had to leave the step and the library alone.
    int unlitClicks = 0;

    void Print(std::ostream& out) const;
};

struct TutorialPlayerSettings {
    /// The frames that the player leaves the client after each gesture, as a person's reaction time.
    int pauseFrames = 2;
    /// The frames after a gesture that must change nothing, before the player looks whether it did.
    int settleFrames = 30;
    /// A text step at which the player reads for this long before it confirms, as a slow reader does.
    std::optional<std::size_t> holdStep;
    float holdSeconds = 0;
    /// How many of the library's decision calls it has received so far; a click on what is not lit must add none.
    std::function<std::size_t()> countDecisionCalls;
};

/// Plays a tutorial as a person follows one: it reads the panel and the lit widgets off the screen and acts on them
/// through the input queue, one pointer event a frame. It reads the runner's current step only to check that a
/// gesture on what is not lit leaves it where it was, and to know the step that it holds, never to choose.
class TutorialPlayer {
public:
    /// Hooks itself into the engine's frames for as long as it lives.
    TutorialPlayer(engine::Engine& engine, TutorialPlayerSettings settings);
    TutorialPlayer(const TutorialPlayer&) = delete;
    TutorialPlayer& operator=(const TutorialPlayer&) = delete;
    ~TutorialPlayer();

    const TutorialCounts& GetCounts() const { return m_counts; }
    /// What went wrong with a gesture that should have changed nothing.
    const std::vector<std::string>& GetFailures() const { return m_failures; }
    /// The first frame that showed a text with a button, and one that offered a lit widget for a step, for pictures.
    bool IsShowingText() const { return m_bShowingText; }
    bool IsShowingAction() const { return m_bShowingAction; }
    /// The frame at which the player last began a click or a drag.
    std::uint64_t GetLastGestureFrame() const { return m_lastGestureFrame; }
    /// Once false, the player leaves the client alone, as after a tutorial that became an ordinary game.
    void SetActive(bool bActive) { m_bActive = bActive; }

private:
    /// A gesture that must leave the step and the library as they were, checked once the client has settled.
    struct StillCheck {
        std::string what;
        std::optional<std::size_t> step;
        std::size_t decisionCalls = 0;
        int frames = 0;
    };

    void OnFrameEnd();
    void Decide();
    /// The text step without a button: magnify another card first, then the one that the callout marks.
    bool MagnifyMarkedCard(const std::vector<ScreenWidget>& widgets);
    void UseLitWidget(const std::vector<ScreenWidget>& widgets);
    /// Clicks a shown country that is not lit, if there is one, and checks afterwards that it changed nothing.
    bool ClickUnlit(const std::vector<ScreenWidget>& widgets);
    void FinishStillCheck();
    void ContinueDrag();
    void BeginDrag(const ScreenWidget& card);
    void Click(engine::Vector2 point);
    void BeginStillCheck(std::string what);
    std::optional<std::size_t> ReadStep() const;
    std::string ReadPanelText() const;

    engine::Engine& m_engine;
    TutorialPlayerSettings m_settings;
    TutorialCounts m_counts;
    std::vector<std::string> m_failures;
    engine::Subscription m_hook;
    std::deque<engine::InputEvent> m_pending;
    int m_waitFrames = 0;
    bool m_bActive = true;
    std::optional<StillCheck> m_stillCheck;
    std::optional<ScreenWidget> m_heldCard;
    int m_heldFrames = 0;
    /// The texts at which Previous was pressed once already.
    std::set<std::string> m_previousTexts;
    /// The text whose marked card has had another card magnified before it.
    std::string m_magnifyTriedText;
    /// The set of lit widgets at which the player last clicked something unlit, so that it does so once a step.
    std::string m_unlitTriedFor;
    /// The screen as the last lit widget was used, and the lit widgets used since it last changed.
    std::string m_litScreen;
    std::set<std::string> m_usedOnScreen;
    float m_heldSeconds = 0;
    std::uint64_t m_lastGestureFrame = 0;
    bool m_bShowingText = false;
    bool m_bShowingAction = false;
};

} // namespace player
