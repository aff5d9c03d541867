/*
 * Runs the typing effect one engine step at a time and compares the label's text after each.
 * Activating types the message from the start and deactivating shows it whole. The object is built
 * inactive, so that its pause is set before typing begins.
 */
#include "framework/widgets/AutoType.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using testing::ElementsAre;

/// One character for each frame of the test engine.
constexpr float k_letterPause = 0.02f;

class Typing : public testing::Test {
protected:
    AutoType& CreateTyping(std::string text) {
        engine::SceneObject& object = m_engine.CreateObject("Typing");
        object.SetActive(false);
        m_label = &object.AddComponent<engine::PlainLabel>(std::move(text));
        auto& typing = object.AddComponent<AutoType>();
        typing.letterPause = k_letterPause;
        object.SetActive(true);
        return typing;
    }

    /// What the label shows now and after each of the frames.
    std::vector<std::string> Watch(int frames) {
        // The text before the first step counts as well: the first character is there as soon as
        // the object is active.
        std::vector<std::string> shown{m_label->GetText()};
        for (int i = 0; i < frames; ++i) {
            m_engine.Step();
            shown.push_back(m_label->GetText());
        }
        return shown;
    }

    test::UiTestEngine m_engine;
    engine::PlainLabel* m_label = nullptr;
};

// In UTF-8, Ж takes two bytes and 日 three, so cutting by bytes would show broken text.
TEST_F(Typing, TypesOneWholeCodePointAtATime) {
    CreateTyping("Жé日!");
    EXPECT_THAT(Watch(4), ElementsAre("Ж", "Жé", "Жé日", "Жé日!", "Жé日!"));
}

TEST_F(Typing, DeactivatingShowsTheWholeMessageAndActivatingTypesItFromTheStart) {
    AutoType& typing = CreateTyping("Łódź");
    m_engine.Step();
    typing.GetObject().SetActive(false);
    EXPECT_EQ(m_label->GetText(), "Łódź");
    typing.GetObject().SetActive(true);
    EXPECT_THAT(Watch(1), ElementsAre("Ł", "Łó"));
}

TEST_F(Typing, ANewMessageStartsOverAndWaitsForAnInactiveObject) {
    AutoType& typing = CreateTyping("long text");
    m_engine.Step();
    // Comes in the middle of "long text": the old message is dropped and "a" shows at once.
    typing.SetMessage("ab");
    EXPECT_THAT(Watch(2), ElementsAre("a", "ab", "ab"));

    typing.GetObject().SetActive(false);
    // While the object is inactive the new message is shown whole, and typing waits for
    // activation.
    typing.SetMessage("xyz");
    EXPECT_EQ(m_label->GetText(), "xyz");
    typing.GetObject().SetActive(true);
    EXPECT_THAT(Watch(2), ElementsAre("x", "xy", "xyz"));
}

} // namespace
} // namespace kestrovan
