/*
 * Drives a tooltip box with simulated pointer input and counts the frames until it shows. The
 * fixture builds one box with its label and background; the tests place elements with
 * CreateLocation, move or press the pointer at m_center, which follows the latest element, and
 * step the engine through FramesUntilShown. An element first becomes the box's current location,
 * then the hold time runs while the pointer rests, then the box displays. The expected counts
 * start from the pointer calls before them, so an added step in between changes the numbers.
 */
#include "framework/widgets/Tooltip_Location.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/widgets/Tooltip_Object.h"
#include "tests/framework/localization/LocalizationFixture.h"

#include <gmock/gmock.h>

namespace kestrovan::test {
namespace {

/// The box shows after five frames of rest, with room for the rounding of the frame times that add up to it.
constexpr float k_holdSeconds = 0.09f;

class Tooltips : public LocalizationFixture {
protected:
    Tooltips() {
        // The key and its wording both hold the word Click, so the touch-screen test can tell a
        // change of the shown text from a change of the key.
        WriteSheet("Common_Strings/Sheet1", "Key,EN\nHint_Click,Click the card to see more\n");
        m_canvas = &m_engine.CreateCanvas();
        engine::SceneObject& box = ::test::UiTestEngine::CreateRect(*m_canvas, "Tooltip", {0, 0, 200, 50});
        // The box stays inactive until its timer, label and background are set, so that it goes
        // live with these in place.
        box.SetActive(false);
        box.SetTag("Tooltip Object");
        m_tooltip = &box.AddComponent<Tooltip_Object>();
        m_tooltip->m_delayTimer = k_holdSeconds;
        m_label = &box.AddComponent<engine::RichLabel>();
        m_tooltip->m_displayText = *m_label;
        m_base = ::test::UiTestEngine::CreatePanel(box, "Base", {0, 0, 200, 50}).GetComponent<engine::Image>();
        m_tooltip->m_displayBase = *m_base;
        box.SetActive(true);
    }

    // Puts the element at the same spot on each call and sets m_center to its middle. The text and
    // offset are filled in while the element is inactive.
    Tooltip_Location& CreateLocation(std::string text) {
        engine::SceneObject& element = ::test::UiTestEngine::CreatePanel(*m_canvas, "Element", {400, 400, 100, 100});
        element.SetActive(false);
        auto& location = element.AddComponent<Tooltip_Location>();
        location.m_tooltipText = std::move(text);
        location.m_tooltipOffset = {10, 20};
        element.SetActive(true);
        m_center = ::test::UiTestEngine::CenterOf(element);
        return location;
    }

    // Installs a Device service for Android, which makes the tooltips follow the touch rules. The
    // tests call it before they create a location.
    void UseTouchScreen() {
        m_engine.GetServices().Emplace<engine::Device>(
            m_engine, "1", [](const std::string&) { return engine::Result<>(); }, engine::Platform::Android);
    }

    /// Frames until the box shows, at most `limit`.
    int FramesUntilShown(int limit = 100) {
        // Returns 0 if the box already shows and `limit` if the frames run out. Showing on the
        // very last frame gives `limit` too, so a test for no box needs a limit well above the
        // usual wait, such as 20 against 5.
        int frames = 0;
        while (!m_tooltip->IsDisplaying() && frames < limit) {
            m_engine.Step();
            ++frames;
        }
        return frames;
    }

    engine::SceneObject* m_canvas = nullptr;
    Tooltip_Object* m_tooltip = nullptr;
    engine::RichLabel* m_label = nullptr;
    engine::Image* m_base = nullptr;
    engine::Vector2 m_center;
};

TEST_F(Tooltips, OnATouchScreenShowWhileThePointerRestsOnAPressedElementAndHideOnRelease) {
    UseTouchScreen();
    CreateLocation("Hint_Click");
    m_engine.MovePointer(m_center);
    m_engine.Step(10);
    EXPECT_EQ(m_tooltip->GetCurrentLocation(), nullptr) << "a finger that only passes shows nothing";
    m_engine.Press(m_center);
    EXPECT_FALSE(m_base->IsEnabled());

    EXPECT_EQ(FramesUntilShown(), 4) << "the pointer has rested there since the move";
    EXPECT_TRUE(m_base->IsEnabled());
    EXPECT_TRUE(m_label->IsEnabled());
    // The scene's offset of (10, 20) times 1.5 gives (15, 30). The x part is measured to the
    // middle of the box and the y part to its lower bound.
    const engine::Rect bounds = engine::RectTransform::Of(m_tooltip->GetObject()).GetScreenBounds();
    EXPECT_FLOAT_EQ(bounds.Center().x, m_center.x + 15) << "the offset is half again as far as the scene's";
    EXPECT_FLOAT_EQ(bounds.Min().y, m_center.y + 30);

    m_engine.Release();
    EXPECT_FALSE(m_tooltip->IsDisplaying());
    EXPECT_FALSE(m_base->IsEnabled());
    EXPECT_EQ(m_tooltip->GetCurrentLocation(), nullptr);
}

TEST_F(Tooltips, OnADesktopShowWhileThePointerRestsOnTheElementAndAgainAfterAClick) {
    CreateLocation("Hint_Click");
    m_engine.MovePointer(m_center);
    // The label has its wording before the wait is over.
    EXPECT_EQ(m_label->GetText(), "Click the card to see more") << "on a desktop the wording stays";
    EXPECT_EQ(FramesUntilShown(), 5);
    m_engine.Press(m_center);
    EXPECT_FALSE(m_tooltip->IsDisplaying()) << "the click takes the box down";
    m_engine.Release();
    EXPECT_EQ(FramesUntilShown(), 4) << "and the pointer that rests after it shows it again";
    m_engine.MovePointer({10, 10});
    m_engine.Step();
    EXPECT_FALSE(m_tooltip->IsDisplaying());
    EXPECT_EQ(m_tooltip->GetCurrentLocation(), nullptr);
    // A press that drags off the element before its release does not bring the box back out there.
    m_engine.MovePointer(m_center);
    m_engine.Press(m_center);
    m_engine.MovePointer({10, 10});
    m_engine.Release();
    EXPECT_EQ(FramesUntilShown(20), 20);
}

TEST_F(Tooltips, AnyMoveBeforeTheHoldTimeStartsTheWaitAgain) {
    CreateLocation("Hint_Click");
    m_engine.MovePointer(m_center);
    m_engine.Step(3);
    // Three of the five frames have passed, so without a restart the box would show two frames
    // later. A move of a single unit on the same element makes it five again.
    m_engine.MovePointer(m_center + engine::Vector2{1, 0});
    EXPECT_FALSE(m_tooltip->IsDisplaying());
    EXPECT_EQ(FramesUntilShown(), 5);
}

TEST_F(Tooltips, TheLocationsOwnHoldTimeOverridesTheBoxs) {
    Tooltip_Location& location = CreateLocation("${Hint_Click}");
    location.m_bUseOverrideTimer = true;
    // Both waits fit a step of 0.02 seconds. Fourteen steps make 0.28, which is too short for this
    // time, and fifteen make 0.30; the box's own 0.09 takes five.
    location.m_OverrideTooltipHoldTime = 0.29f;
    m_engine.MovePointer(m_center);
    EXPECT_EQ(FramesUntilShown(), 15);
}

TEST_F(Tooltips, AnElementWithoutTextNeverShowsOrClearsTheBox) {
    CreateLocation("");
    m_engine.MovePointer(m_center);
    EXPECT_EQ(FramesUntilShown(20), 20);
    EXPECT_EQ(m_tooltip->GetCurrentLocation(), nullptr);
    m_engine.MovePointer({10, 10});
    m_engine.Step();

    const Tooltip_Location& shown = CreateLocation("Hint_Click");
    m_engine.MovePointer(m_center);
    FramesUntilShown();
    CreateLocation("").GetObject().SetActive(false);
    EXPECT_TRUE(m_tooltip->IsDisplaying());
    EXPECT_EQ(m_tooltip->GetCurrentLocation(), &shown);
    // Nor does another element with a text that goes away while this one's box shows.
    CreateLocation("Hint_Click").GetObject().SetActive(false);
    EXPECT_TRUE(m_tooltip->IsDisplaying());
    EXPECT_EQ(m_tooltip->GetCurrentLocation(), &shown);
}

TEST_F(Tooltips, AnElementWhoseTextFollowsTheGameWritesItAsTheBoxStarts) {
    Tooltip_Location& location = CreateLocation("");
    int starts = 0;
    // The callback fills in the text in time for the box, so an empty text does not prevent the
    // display here. The new key is still looked up in the sheet, and one hover runs the callback
    // once.
    location.GetOnStart().Add([&starts](Tooltip_Location& started) {
        started.m_tooltipText = "Hint_Click";
        ++starts;
    });
    m_engine.MovePointer(m_center);
    EXPECT_EQ(FramesUntilShown(), 5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(m_label->GetText(), "Click the card to see more");
}

TEST_F(Tooltips, NearAnEdgeTheBoxGoesToTheOtherSideOfThePointerInsideTheWindow) {
    const engine::Vector2 screen = m_engine.GetServices().Get<engine::Input>().GetScreenSize();
    // At x = 30, a box 200 wide whose middle lies 15 to the right would start at -55, outside the
    // window. The last corner even puts part of the element itself past the right edge.
    for (const engine::Vector2 corner :
         {engine::Vector2{screen.x - 30, screen.y - 30}, engine::Vector2{30, 30}, engine::Vector2{screen.x - 5, 5}}) {
        engine::SceneObject& element =
            ::test::UiTestEngine::CreatePanel(*m_canvas, "Corner", {corner.x - 20, corner.y - 20, 40, 40});
        auto& location = element.AddComponent<Tooltip_Location>();
        location.m_tooltipText = "Hint_Click";
        location.m_tooltipOffset = {15, 30};
        m_engine.MovePointer(corner);
        ASSERT_EQ(FramesUntilShown(), 5);
        const engine::Rect bounds = engine::RectTransform::Of(m_tooltip->GetObject()).GetScreenBounds();
        EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 && bounds.Max().x <= screen.x && bounds.Max().y <= screen.y)
            << corner.x << ", " << corner.y;
        EXPECT_FALSE(bounds.Contains(corner))
            << "the box leaves the pointer's spot free: " << corner.x << ", " << corner.y << " in " << bounds.x << ", "
            << bounds.y << " to " << bounds.Max().x << ", " << bounds.Max().y;
        // The box has to go before the next corner, or FramesUntilShown would return 0 for a box
        // still on display.
        element.SetActive(false);
        m_engine.Step();
    }
}

TEST_F(Tooltips, OnATouchScreenClickReadsTapInTheShownTextButTheKeyStays) {
    UseTouchScreen();
    Tooltip_Location& location = CreateLocation("Hint_Click");
    m_engine.Press(m_center);
    // The replacement works on the looked-up wording. Applied to the key it would give Hint_Tap,
    // which the sheet does not hold.
    EXPECT_EQ(m_label->GetText(), "Tap the card to see more");
    EXPECT_EQ(location.m_tooltipText, "Hint_Click");
}

} // namespace
} // namespace kestrovan::test
