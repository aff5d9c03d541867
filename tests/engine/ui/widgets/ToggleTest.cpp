/*
 * Clicks and sets toggles that share a group and checks that one choice at most stays on.
 * Subscribers write their toggle's name, the reported value and the number of toggles on at that
 * moment to m_trace. This shows the order of the reports and that both toggles have changed before
 * the first report goes out.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/widgets/ToggleGroup.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Toggles : public testing::Test, public test::UiTestEngine {
protected:
    Toggle& AddToggle(const std::string& name, float x) {
        Toggle& toggle = CreatePanel(m_group.GetObject(), name, {x, 0, 50, 50}).AddComponent<Toggle>();
        toggle.SetCheckMark(&toggle.GetObject().CreateChild("mark"));
        toggle.SetGroup(&m_group);
        // Reads both m_left and m_right, so it must not run before both members are bound.
        toggle.GetValueChanged().Add([this, name](bool bOn) {
            m_trace.push_back(fmt::format("{} {}, {} on", name, bOn, m_left.IsOn() + m_right.IsOn()));
        });
        return toggle;
    }

    static bool ShowsMark(const Toggle& toggle) { return toggle.GetObject().GetChild(0)->IsActiveSelf(); }

    std::vector<std::string> m_trace;
    SceneObject& m_canvas = CreateCanvas();
    ToggleGroup& m_group = CreateRect(m_canvas, "group", {}).AddComponent<ToggleGroup>();
    Toggle& m_left = AddToggle("left", 0);
    Toggle& m_right = AddToggle("right", 100);
};

TEST_F(Toggles, SubscribersOfAGroupNeverSeeTwoOn) {
    Click(m_left.GetObject());
    Click(m_right.GetObject());
    // Left hears of its change first, when right is already on; hence 1 and not 0.
    EXPECT_THAT(m_trace, ElementsAre("left true, 1 on", "left false, 1 on", "right true, 1 on"));
    EXPECT_FALSE(ShowsMark(m_left));
    EXPECT_TRUE(ShowsMark(m_right));
}

TEST_F(Toggles, AClickSwitchesOffOnlyWhereThatIsAllowed) {
    m_left.SetOn(true, Notify::No);
    Click(m_left.GetObject());
    m_group.SetAllowsSwitchOff(true);
    Click(m_left.GetObject());
    // The first click may not switch the toggle off, yet it still reports true. The second one,
    // once allowed, leaves none on.
    EXPECT_THAT(m_trace, ElementsAre("left true, 1 on", "left false, 0 on"));
}

TEST_F(Toggles, AHiddenGroupCanBeFilledInWithoutTellingAnyone) {
    m_group.GetObject().SetActive(false);
    m_left.SetOn(true, Notify::No);
    m_right.SetOn(true, Notify::No);
    // Right is already on, so even a call that notifies has nothing to report.
    m_right.SetOn(true);
    EXPECT_FALSE(m_left.IsOn());
    EXPECT_THAT(m_trace, IsEmpty());
}

TEST_F(Toggles, ASubscriberMayTakeTheChoiceBack) {
    m_left.SetOn(true, Notify::No);
    m_left.GetValueChanged().Add([this](bool) { m_left.SetOn(true); });
    m_right.SetOn(true);
    // Left's subscriber turns right off again before right's own report is due. Right therefore
    // reports false, and its outdated true is never sent. Setting left once more from its own
    // report changes nothing, which ends the recursion.
    EXPECT_THAT(m_trace, ElementsAre("left false, 1 on", "right false, 1 on", "left true, 1 on"));
}

TEST_F(Toggles, ClonesKeepEveryGroupToOneChoice) {
    m_left.SetOn(true);
    Toggle& sibling = *m_group.GetObject().AddChild(m_left.GetObject().Clone()).GetComponent<Toggle>();
    EXPECT_FALSE(sibling.IsOn());

    SceneObject& otherGroup = m_canvas.AddChild(m_group.GetObject().Clone());
    // The copied toggles belong to the copied group, so this switches off the copy of left and not
    // m_left.
    otherGroup.GetChild(1)->GetComponent<Toggle>()->SetOn(true);
    EXPECT_FALSE(ShowsMark(*otherGroup.GetChild(0)->GetComponent<Toggle>()));
    EXPECT_TRUE(m_left.IsOn());

    sibling.SetOn(true);
    EXPECT_FALSE(m_left.IsOn());
}

} // namespace
} // namespace engine
