/*
 * Draws a centred label from a component's GUI callback and checks where it lands on a 150 by 100
 * screen. Another draw callback sets an unrelated projection on the same draw list, so the
 * positions come out right only if the label's command keeps a screen projection of its own.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/draw/DrawList.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

class Notice final : public Component {
    void OnImmediateGui() override {
        const ImmediateGui gui(GetEngine(), {.fontSize = 20, .textColor = Color::Black()});
        gui.DrawCenteredLabel(gui.GetFullScreenArea(), "Please <b>re-install");
    }
};

TEST(ImmediateGui, WrapsAndCentresPlainTextOnTheScreenWhateverCameraDrewLast) {
    test::TestEngine engine;
    InstallUi(engine);
    engine.GetServices().Get<Input>().SetScreenSize({150, 100});
    DrawList& drawList = engine.GetServices().Get<DrawList>();
    engine.GetPhase(FramePhase::Draw).Add([&] {
        drawList.SetProjection(Projection::Orthographic({}, {}, 5, {150, 100}));
    });
    engine.CreateObject("Notice").AddComponent<Notice>();
    engine.Step(2);

    ASSERT_EQ(drawList.GetCommands().size(), 1u);
    const DrawCommand& command = drawList.GetCommands().front();
    const auto& text = std::get<TextRun>(command.shape);
    EXPECT_EQ(text.color, Color::Black());
    // The tag is plain text here. "Please <b>re-" has 13 characters of width 10 and "install"
    // wraps below it, so a block of 130 by 40 centred on (75, 50) spans (10, 30) to (140, 70).
    EXPECT_EQ(drawList.ToScreen(command, text.glyphs->bounds.Min()).XY(), (Vector2{10, 30}));
    EXPECT_EQ(drawList.ToScreen(command, text.glyphs->bounds.Max()).XY(), (Vector2{140, 70}));
}

} // namespace
} // namespace engine
