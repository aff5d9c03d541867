/*
 * Checks two colouring components: one gives groups of interface elements the look that belongs to
 * an index, the other tints glowing graphics and particles. The colourer's entries hold lists of
 * their own, so an index may fit some and not others, and the fixture uses different lengths to
 * show this. Components are filled in on an inactive object and only then activated. The
 * colourer's startup action follows in the first engine step after that.
 */
#include "framework/widgets/ColorByFaction.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/widgets/FactionChatColors.h"
#include "framework/widgets/GlowColorAdjust.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

namespace kestrovan {
namespace {

using engine::Color;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color k_red{1, 0, 0, 1};
// Half transparent, so a comparison with it also shows whether the alpha was taken over.
constexpr Color k_green{0, 1, 0, 0.5f};
constexpr Color k_blue{0, 0, 1, 1};

/// A chat that notes what the colouring asks of it.
class FakeChat final : public engine::Component, public FactionChatColors {
public:
    // Only the blue channels are written, so k_blue gives 1 and the other two colours give 0.
    void SetChatColors(Color local, Color other1, Color other2) override {
        calls.push_back(fmt::format("colors {} {} {}", local.b, other1.b, other2.b));
    }
    void ResetColorStrings() override { calls.emplace_back("reset"); }

    std::vector<std::string> calls;
};

class Colorizing : public testing::Test {
protected:
    Colorizing() {
        engine::SceneObject& canvas = m_engine.CreateCanvas();
        m_image = test::UiTestEngine::CreatePanel(canvas, "Image", {0, 0, 10, 10}).GetComponent<engine::Image>();
        m_text = &test::UiTestEngine::CreateRect(canvas, "Text", {0, 0, 10, 10}).AddComponent<engine::RichLabel>();
        m_button = &test::UiTestEngine::CreatePanel(canvas, "Button", {0, 0, 10, 10}).AddComponent<engine::Button>();
        m_toggle = &test::UiTestEngine::CreatePanel(canvas, "Toggle", {0, 0, 10, 10}).AddComponent<engine::Toggle>();
        m_pictured = test::UiTestEngine::CreatePanel(canvas, "Pictured", {0, 0, 10, 10}).GetComponent<engine::Image>();
        m_animator = &m_engine.CreateObject("Animated").AddComponent<engine::Animator>();
        m_chat = &m_engine.CreateObject("Chat").AddComponent<FakeChat>();
    }

    /// Colourer whose image and text entry knows indices 0 to 2, its button entry 0 and 1, its pictures 0 to 3, its
    /// controllers 0 and 1, and its chat 0 to 2 for the local colour but 0 and 1 for the opponent.
    ColorByFaction& CreateColorizer() {
        engine::SceneObject& object = m_engine.CreateObject("Colorizer");
        object.SetActive(false);
        auto& colorizer = object.AddComponent<ColorByFaction>();
        colorizer.m_RecolorImageTextEntries = {{{k_red, k_green, k_blue}, {*m_image}, {*m_text}}};
        colorizer.m_RecolorButtonEntries = {{{{.normal = k_red}, {.normal = k_green}}, {*m_button}, {*m_toggle}}};
        // Indices 0 to 2 hold empty sprites and only index 3 a real one, one further than the
        // colour lists reach.
        colorizer.m_ImageReplacementEntries = {{{{}, {}, {}, m_picture}, {*m_pictured}}};
        colorizer.m_AnimatorReplacementEntries = {{{{}, m_controller}, {*m_animator}}};
        // The chat needs the index in both lists, so the shorter one sets the limit: 2 is refused
        // although the local list has k_blue there.
        colorizer.m_chatReplacement = {{k_red, k_green, k_blue}, {k_red, k_green}, *m_chat};
        object.SetActive(true);
        return colorizer;
    }

    test::UiTestEngine m_engine;
    engine::Image* m_image = nullptr;
    engine::RichLabel* m_text = nullptr;
    engine::Button* m_button = nullptr;
    engine::Toggle* m_toggle = nullptr;
    engine::Image* m_pictured = nullptr;
    engine::Animator* m_animator = nullptr;
    FakeChat* m_chat = nullptr;
    const engine::Sprite m_picture{std::make_shared<engine::Bitmap>()};
    const engine::SharedAnimatorController m_controller{engine::AnimatorController{.states = {{.name = "Idle"}}}};
};

TEST_F(Colorizing, EachEntryChangesOnlyForAnIndexWithinItsOwnList) {
    ColorByFaction& colorizer = CreateColorizer();

    // Index 1 lies within all the lists, so each kind of element reacts. The chat gets its colours
    // first and is then told to reset its strings.
    colorizer.Colorize(1);
    EXPECT_EQ(m_image->GetColor(), k_green) << "the whole colour, alpha included";
    EXPECT_EQ(m_text->GetColor(), k_green);
    EXPECT_EQ(m_button->GetColors().normal, k_green);
    EXPECT_EQ(m_toggle->GetColors().normal, k_green);
    EXPECT_FALSE(m_pictured->GetSprite());
    EXPECT_EQ(m_animator->GetController(), m_controller);
    EXPECT_THAT(m_chat->calls, ElementsAre("colors 0 0 0", "reset"));

    m_chat->calls.clear();
    colorizer.Colorize(2);
    EXPECT_EQ(m_image->GetColor(), k_blue);
    EXPECT_EQ(m_button->GetColors().normal, k_green) << "the button entry has no colour set 2";
    EXPECT_THAT(m_chat->calls, IsEmpty()) << "the opponent's colours stop at 1";

    // Index 3 is past all the lists but the pictures', so the image keeps the blue of the call
    // before while the pictured element gets its sprite.
    colorizer.Colorize(3);
    EXPECT_EQ(m_image->GetColor(), k_blue);
    EXPECT_EQ(m_pictured->GetSprite().bitmap, m_picture.bitmap);

    // The largest 32-bit index: a bounds check that added 1 to it would wrap to 0 and let it
    // through.
    colorizer.Colorize(std::uint32_t{0xFFFFFFFF});
    EXPECT_EQ(m_image->GetColor(), k_blue);
}

// The text shares its entry with the image, so an element that has gone must not stop the rest of
// its entry.
TEST_F(Colorizing, SkipsElementsThatHaveGoneAndAChatThatIsMissing) {
    ColorByFaction& colorizer = CreateColorizer();
    m_text->GetObject().DestroyNow();
    m_chat->GetObject().DestroyNow();
    colorizer.Colorize(0);
    EXPECT_EQ(m_image->GetColor(), k_red);
}

// With 1 as the fixed value and 2 as the stored theme, the two actions give green and blue, so
// neither can pass for the other.
TEST_F(Colorizing, ColoursItselfAtTheFirstFrameAsTheSceneAsks) {
    test::TemporaryFolder folder;
    m_engine.GetServices()
        .Emplace<engine::SettingsStore>(folder / "settings.txt", m_engine.GetLog())
        .SetInt("FrontEnd_Theme", 2);
    const struct {
        ColorByFaction::StartupFunction action;
        Color color;
    } k_cases[] = {{ColorByFaction::StartupFunction::DoNothing, Color::White()},
                   {ColorByFaction::StartupFunction::ColorizeWithValue, k_green},
                   {ColorByFaction::StartupFunction::ColorizeByTheme, k_blue}};
    for (const auto& [action, color] : k_cases) {
        m_image->SetColor(Color::White());
        ColorByFaction& colorizer = CreateColorizer();
        // Set after the object was activated but before the step: the action is read in the first
        // frame, not at activation.
        colorizer.m_startupAction = action;
        colorizer.m_startupColorizeValue = 1;
        m_engine.Step();
        EXPECT_EQ(m_image->GetColor(), color) << static_cast<int>(action);
        colorizer.GetObject().DestroyNow();
    }
}

TEST(GlowColorAdjust, TintsGraphicsAndLiveParticlesButKeepsEachAlpha) {
    test::UiTestEngine engine;
    engine::SceneObject& canvas = engine.CreateCanvas();
    auto& graphic = *test::UiTestEngine::CreatePanel(canvas, "Glow", {0, 0, 10, 10}).GetComponent<engine::Image>();
    graphic.SetColor({1, 1, 1, 0.25f});
    auto& particles = test::UiTestEngine::CreateRect(canvas, "Sparks", {0, 0, 10, 10})
                          .AddComponent<engine::ParticleEffect>(engine::ParticleSettings{
                              .startColor = {1, 1, 1, 0.5f}, .maxParticles = 8, .particlesPerSecond = 100});
    // Five frames of 0.02 seconds at 100 particles a second would make about ten, held to 8 by
    // maxParticles.
    engine.Step(5);
    // Without live particles the loop at the end would check nothing and still pass.
    ASSERT_FALSE(particles.GetParticles().empty());

    engine::SceneObject& object = engine.CreateObject("Adjust");
    object.SetActive(false);
    auto& glow = object.AddComponent<GlowColorAdjust>();
    glow.m_DefaultColor = k_red;
    glow.m_GlowGraphicList = {graphic};
    glow.m_GlowParticleList = {particles};
    object.SetActive(true);
    // No step lies in between, so activation itself applies m_DefaultColor. Red, green and blue
    // come from it, while the alpha of 0.25 remains the graphic's own.
    EXPECT_EQ(graphic.GetColor(), (Color{1, 0, 0, 0.25f}));

    glow.SetColor(k_blue);
    EXPECT_EQ(glow.GetCurrentColor(), k_blue);
    EXPECT_EQ(graphic.GetColor(), (Color{0, 0, 1, 0.25f}));
    // The settings colour the particles still to come; the loop below covers those already alive.
    EXPECT_EQ(particles.GetSettings().startColor, (Color{0, 0, 1, 0.5f}));
    for (const engine::Particle& particle : particles.GetParticles())
        EXPECT_EQ(particle.color, (Color{0, 0, 1, 0.5f}));
}

} // namespace
} // namespace kestrovan
