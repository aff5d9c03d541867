/*
 * Tests buttons and a small text-taking control through simulated input: state colours, clicks,
 * cloning, keyboard focus and the search for neighbours. The fixture gives its button a different
 * red for each state, so the drawn colour tells which state it is in, and counts clicks through a
 * callback. Focus is checked through the trace of a control that records what it is told.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/KeyboardFocus.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "tests/engine/ui/events/PointerProbe.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The button's centre: its rectangle starts at (0, 500) and measures 100 by 20.
constexpr Vector2 k_onButton{50, 510};
constexpr Vector2 k_onNothing{900, 900};

/// Records what the keyboard focus tells it.
class Field final : public Selectable {
public:
    std::vector<std::string> m_trace;

private:
    void OnFocusGained() override { m_trace.push_back("gained"); }
    void OnFocusLost() override { m_trace.push_back("lost"); }
    void OnKey(KeyCode key) override { m_trace.emplace_back(GetKeyName(key)); }
    void OnText(std::string_view text) override { m_trace.emplace_back(text); }
};

class Controls : public testing::Test, public test::UiTestEngine {
protected:
    // The multiplier doubles each red, so normal is drawn as 0.2 and disabled as 0.9. Without a
    // fade the new colour is there in the very next frame.
    Controls() {
        m_button.GetClicked().Add([this] { ++m_clicks; });
        m_button.SetColors({.normal{0.1f},
                            .highlighted{0.2f},
                            .pressed{0.3f},
                            .selected{0.4f},
                            .disabled{0.45f},
                            .multiplier = 2,
                            .fadeSeconds = 0});
    }

    Field& AddField(Vector2 position) {
        return CreatePanel(m_canvas, "field", {position.x, position.y, 100, 20}).AddComponent<Field>();
    }

    float GetDrawnRed(std::size_t quad = 0) { return GetDrawnQuads().at(quad).color.r; }

    SceneObject& m_canvas = CreateCanvas();
    Button& m_button = CreatePanel(m_canvas, "button", {0, 500, 100, 20}).AddComponent<Button>();
    int m_clicks = 0;
};

TEST_F(Controls, AButtonShowsEachStateInItsColor) {
    Step();
    EXPECT_FLOAT_EQ(GetDrawnRed(), 0.2f);
    MovePointer(k_onButton);
    EXPECT_FLOAT_EQ(GetDrawnRed(), 0.4f);
    Press(k_onButton);
    EXPECT_FLOAT_EQ(GetDrawnRed(), 0.6f);
    Release();
    MovePointer(k_onNothing);
    // The press has also given the button the focus, so it shows the selected colour once the
    // pointer has left, not the normal one.
    EXPECT_FLOAT_EQ(GetDrawnRed(), 0.8f);
    m_button.SetInteractable(false);
    Step();
    EXPECT_FLOAT_EQ(GetDrawnRed(), 0.9f);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Controls, AColorFadesFromWhereverTheLastFadeHadGot) {
    m_button.SetColors({.normal{0}, .highlighted{1}, .fadeSeconds = 4 * k_frameSeconds});
    Step();
    MovePointer(k_onButton);
    Step();
    // Two of the four frames of the fade are over.
    EXPECT_NEAR(GetDrawnRed(), 0.5f, 1e-4);
    MovePointer(k_onNothing);
    // The way back starts at 0.5 and again takes four frames, so one frame leaves 0.5 * 3 / 4. A
    // fade that first jumped to its end would give 0.75.
    EXPECT_NEAR(GetDrawnRed(), 0.375f, 1e-4);
    Step(4);
    EXPECT_EQ(GetDrawnRed(), 0);
}

TEST_F(Controls, AButtonIgnoresTheRightButtonAndClicksWhileSwitchedOff) {
    Click(k_onButton, PointerButton::Right);
    m_button.SetInteractable(false);
    Click(k_onButton);
    // Usable again by itself, so that the canvas group alone stops the next click.
    m_button.SetInteractable(true);
    m_canvas.AddComponent<CanvasGroup>().SetInteractable(false);
    Click(k_onButton);
    EXPECT_EQ(m_clicks, 0);

    // A group on the button that ignores its parents cuts it off from the disabled group on the
    // canvas.
    m_button.GetObject().AddComponent<CanvasGroup>().SetIgnoresParentGroups(true);
    Click(k_onButton);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Controls, AClickOnAnInertBadgeReachesTheButtonAndOneOnASwitchedOffButtonGoesOnUp) {
    std::vector<std::string> trace;
    // Lies over the button's centre, where the click lands, and lets the click rise to the button.
    CreatePanel(m_button.GetObject(), "badge", {40, 0, 20, 20}).AddComponent<test::PointerProbe>(trace).SetInert(true);
    Click(k_onButton);
    EXPECT_EQ(m_clicks, 1);

    // The canvas is the button's parent, so it hears the click that the disabled button does not
    // take.
    m_canvas.AddComponent<test::PointerProbe>(trace);
    m_button.SetInteractable(false);
    trace.clear();
    Click(k_onButton);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_THAT(trace, Contains(testing::StartsWith("Canvas click")));
}

TEST_F(Controls, ACloneOfAPressedButtonStartsAfreshAndLeavesTheOriginalAlone) {
    // The target is a component of the button's own object. The clone has to tint its own image,
    // or the second quad would not show the normal colour.
    m_button.SetTargetGraphic(m_button.GetObject().GetComponent<Image>());
    Press(k_onButton);
    SceneObject& copy = m_canvas.AddChild(m_button.GetObject().Clone());
    copy.GetTransform().SetPosition({500, 500, 0});
    Step();
    EXPECT_FLOAT_EQ(GetDrawnRed(0), 0.6f);
    EXPECT_FLOAT_EQ(GetDrawnRed(1), 0.2f);

    // Leaving before the release keeps the original from being clicked. The count then stays 0
    // even after a click on the copy, as the clone does not take over the callback.
    MovePointer(k_onNothing);
    Release();
    Click(copy);
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(Controls, KeysAndTextGoInOrderToTheControlThatWasPressed) {
    Field& field = AddField({0, 0});
    Type("unheard");
    Click(field.GetObject());
    Post(TextEvent{"ab"});
    Post(KeyEvent{KeyCode::Backspace, true});
    // A second key-down without a release in between arrives as well, as it does when a key is
    // held.
    Post(KeyEvent{KeyCode::Backspace, true});
    Type("c");
    // A click on the control that already has the focus sends neither "lost" nor "gained".
    Click(field.GetObject());
    Click(k_onNothing);
    Type("unheard");
    EXPECT_THAT(field.m_trace, ElementsAre("gained", "ab", "Backspace", "Backspace", "c", "lost"));
}

TEST_F(Controls, AControlThatCannotBeUsedAnyMoreLosesTheFocus) {
    const std::function<void(Field&)> changes[] = {
        [](Field& field) { field.GetObject().SetActive(false); },
        [](Field& field) { field.SetInteractable(false); },
        [](Field& field) { field.GetObject().AddComponent<CanvasGroup>().SetInteractable(false); },
    };
    for (const auto& change : changes) {
        Field& field = AddField({0, 0});
        field.Focus();
        change(field);
        Type("unheard");
        // Asking for the focus again has no effect on an unusable control, so "gained" appears
        // once.
        field.Focus();
        EXPECT_THAT(field.m_trace, ElementsAre("gained", "lost"));
        EXPECT_EQ(GetServices().Get<KeyboardFocus>().GetFocused(), nullptr);
    }
}

TEST_F(Controls, TheNeighborIsTheNearestUsableControlInThatDirection) {
    Field& bottom = AddField({0, 300});
    // Closer in height to the button than the field at 400, but 900 units to the side, so it is
    // not chosen.
    AddField({900, 450});
    Field& below = AddField({0, 400});
    EXPECT_EQ(m_button.FindNeighbor(Selectable::Direction::Down), &below);
    EXPECT_EQ(below.FindNeighbor(Selectable::Direction::Up), &m_button);
    EXPECT_EQ(m_button.FindNeighbor(Selectable::Direction::Up), nullptr);
    // An unusable control is passed over in favour of the next one in line.
    below.SetInteractable(false);
    EXPECT_EQ(m_button.FindNeighbor(Selectable::Direction::Down), &bottom);
}

} // namespace
} // namespace engine
