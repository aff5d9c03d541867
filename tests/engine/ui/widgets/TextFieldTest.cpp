/*
 * Types, taps keys and drags in a text field, then checks its text, its reports and the quads it
 * draws. Key taps move the caret or edit, while characters arrive through Type. Focus selects the
 * whole text, so the first thing typed after it replaces what was there.
 */
#include "engine/ui/widgets/TextField.h"

#include "engine/input/Input.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

/// The field shows ten characters of 10 pixels each, from x = 10 on.
class TextFieldTest : public testing::Test {
protected:
    void Tap(std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys)
            m_engine.TapKey(key);
    }

    bool IsTextEntryActive() { return m_engine.GetServices().Get<Input>().IsTextEntryActive(); }
    /// The caret is the last quad.
    float GetCaretX() { return m_engine.GetDrawnQuads().back().corners[0].x; }

    test::UiTestEngine m_engine;
    SceneObject& m_canvas = m_engine.CreateCanvas();
    TextField& m_field = TextField::AddTo(m_engine.CreatePanel(m_canvas, "Field", {0, 0, 122, 40}), {.fontSize = 20});
};

TEST_F(TextFieldTest, EditsByWholeCharactersWithTheKeys) {
    using enum KeyCode;
    const struct {
        std::vector<KeyCode> keys;
        const char* expected;
    } cases[] = {
        {{}, "_"},
        {{Left}, "_aé日b"},
        {{Right, Right}, "aé日b_"},
        {{End, Left, Backspace}, "aé_b"},
        {{Home, Backspace, Right, Delete}, "a_日b"},
        {{End, Delete, LeftShift, Left, Left}, "aé_"},
        {{Home, Right, LeftShift, End, Left, Backspace}, "a_b"},
        {{End, Left, LeftShift, Home}, "_b"},
        {{End, A}, "aé日b_"},
        {{End, LeftControl, A}, "_"},
    };
    for (const auto& [keys, expected] : cases) {
        // Escape ends the focus left from the case before, so that Focus selects everything anew.
        m_engine.TapKey(Escape);
        m_field.SetText("aé日b");
        m_field.Focus();
        // Keys go down in order and come up after the last one, so a Shift or Control stays held
        // for the keys that follow it. In {Home, Right, LeftShift, End, Left, Backspace} the
        // selection grows to "é日b", shrinks to "é日" and is deleted, which leaves "ab" with the
        // caret between.
        for (const KeyCode key : keys)
            m_engine.HoldKey(key);
        for (const KeyCode key : keys)
            m_engine.ReleaseKey(key);
        // The underscore marks where the caret ended up, or replaces what is still selected.
        m_engine.Type("_");
        EXPECT_EQ(m_field.GetText(), expected);
    }
}

TEST_F(TextFieldTest, APressPlacesTheCaretAndADragSelects) {
    m_field.SetText("abcdefgh");
    // 34 is 2.4 characters into the text, and the nearest gap is the one after "b".
    m_engine.Click({34, 20});
    m_engine.Type("-");
    EXPECT_EQ(m_field.GetText(), "ab-cdefgh");

    m_engine.Drag({76, 20}, {19, 20});
    // Quad 0 is the background; the selection comes next. 76 rounds to the gap at 80 and 19 to the
    // one at 20.
    const test::DrawnQuad selection = m_engine.GetDrawnQuads().at(1);
    EXPECT_EQ(selection.corners[0].x, 20);
    EXPECT_EQ(selection.corners[2].x, 80);
    m_engine.TapKey(KeyCode::Delete);
    EXPECT_EQ(m_field.GetText(), "agh");
}

TEST_F(TextFieldTest, ScrollsALongTextToKeepTheCaretInSight) {
    m_field.Focus();
    m_engine.Type("0123456789abcde");
    EXPECT_EQ(GetCaretX(), 110);
    m_engine.TapKey(KeyCode::Backspace);
    // The text moves right by one character instead of the caret moving left, so the view now
    // starts at "4".
    EXPECT_EQ(GetCaretX(), 110);

    m_engine.Click({21, 20});
    m_engine.Type("-");
    // The click falls 1.1 characters into a view that starts at "4", so the caret goes after the
    // fifth character.
    EXPECT_EQ(m_field.GetText(), "01234-56789abcd");
    m_engine.TapKey(KeyCode::Home);
    EXPECT_EQ(GetCaretX(), 10);
}

TEST_F(TextFieldTest, KeepsToItsLimitAndToOneLineAndMasksAPassword) {
    m_field.SetText("abcdef");
    m_field.SetCharacterLimit(4);
    m_field.SetMasked(true);
    EXPECT_EQ(m_field.GetText(), "abcd");

    m_field.Focus();
    m_engine.Type("пр\n\tивет");
    m_engine.Type("!");
    // The line break and the tab are dropped, and the limit counts characters, not bytes: these
    // four take eight in UTF-8.
    EXPECT_EQ(m_field.GetText(), "прив");
    EXPECT_EQ(m_field.GetLabel().GetText(), "****");
}

TEST_F(TextFieldTest, ReportsRealChangesAndCanBeEmptiedWhileSubmitting) {
    std::vector<std::string> calls;
    m_field.GetValueChanged().Add([&](const std::string& text) { calls.push_back(text); });
    m_field.GetSubmitted().Add([&] {
        calls.push_back("sent " + m_field.GetText());
        m_field.SetText("", Notify::No);
    });
    m_field.Focus();
    m_engine.Type("hi");
    Tap({KeyCode::Left, KeyCode::Return, KeyCode::Backspace});
    m_engine.Type("yo");
    // The handler's silent clearing is not reported, nor is a Backspace in the empty field. Typing
    // goes on from the start, although the caret stood after "h" when the text went.
    EXPECT_THAT(calls, ElementsAre("hi", "sent hi", "yo"));
}

TEST_F(TextFieldTest, TextEntryEndsWithTheFocusAndDoesNotPassToAClone) {
    m_field.Focus();
    m_engine.Type("a");
    EXPECT_TRUE(IsTextEntryActive());

    TextField& copy = *m_canvas.AddChild(m_field.GetObject().Clone()).GetComponent<TextField>();
    copy.SetText("copy");
    EXPECT_EQ(m_field.GetLabel().GetText(), "a");

    m_field.GetObject().DestroyNow();
    m_engine.Type("b");
    EXPECT_FALSE(IsTextEntryActive());
    EXPECT_EQ(copy.GetLabel().GetText(), "copy");
    EXPECT_EQ(m_engine.GetDrawnQuads().size(), 1u) << "Only the background of the copy, and no caret.";
}

} // namespace
} // namespace engine
