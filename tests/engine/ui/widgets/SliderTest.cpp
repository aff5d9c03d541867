/*
 * Drags a slider and checks its value, the bounds of its fill and knob, and the changes it
 * reports. The track spans x from 100 to 300 for values from 10 to 30, so ten pixels are worth 1.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/ui/canvas/RectTransform.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

namespace engine {
namespace {

using test::IsRect;
using testing::ElementsAre;
using testing::FloatEq;

class Sliders : public testing::Test, public test::UiTestEngine {
protected:
    Sliders() {
        m_slider.SetFill(&m_fill);
        m_slider.SetKnob(&m_knob);
        m_slider.SetRange(10, 30);
        // Subscribed after the range is set, so that the set-up leaves no entries in m_values.
        m_slider.GetValueChanged().Add([this](float value) { m_values.push_back(value); });
    }

    Slider& m_slider = CreatePanel(CreateCanvas(), "slider", {100, 0, 200, 20}).AddComponent<Slider>();
    RectTransform& m_fill = RectTransform::Of(m_slider.GetObject().CreateChild("fill"));
    RectTransform& m_knob = RectTransform::Of(CreatePanel(m_slider.GetObject(), "knob", {-20, 0, 40, 20}));
    std::vector<float> m_values;
};

TEST_F(Sliders, APressJumpsAndADragFollowsUpToTheEnd) {
    Press({150, 10});
    EXPECT_THAT(m_fill.GetScreenBounds(), IsRect(100, 0, 50, 20));
    EXPECT_THAT(m_knob.GetScreenBounds(), IsRect(130, 0, 40, 20));
    MovePointer({200, 500});
    MovePointer({900, 10});
    MovePointer({950, 10});
    // 150 is a quarter of the track: 10 + 20 / 4 = 15. Past the end the value stays at 30 and is
    // reported once.
    EXPECT_THAT(m_values, ElementsAre(FloatEq(15), FloatEq(20), FloatEq(30)));
}

TEST_F(Sliders, AKnobGrabbedAtItsEdgeDoesNotJump) {
    m_slider.SetValue(20, Notify::No);
    Drag({215, 10}, {265, 10}, 1);
    // The grip is 15 right of the knob's centre and is kept: 50 pixels add 5. Without it the value
    // would be 26.5.
    EXPECT_THAT(m_values, ElementsAre(FloatEq(25)));
}

TEST_F(Sliders, OneThatIsSwitchedOffIsMovedOnlyByCode) {
    m_slider.SetInteractable(false);
    Drag({200, 10}, {250, 10});
    m_slider.SetValue(99);
    EXPECT_THAT(m_values, ElementsAre(30));
}

} // namespace
} // namespace engine
