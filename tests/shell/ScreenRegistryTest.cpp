/*
 * Registers small builders under screen ids and checks what ScreenRegistry lists, builds and logs.
 * The fixture's "Startup" scene makes the registry and fills it, and each builder creates an
 * object and notes its name in m_built, so the order of building can be read afterwards. A
 * separate test at the end covers AsScreenView, which turns a general view into the view of one
 * screen or into null.
 */
#include "shell/ScreenRegistry.h"

#include "engine/core/Scene.h"
#include "shell/ProfilePopupView.h"
#include "shell/ScreenView.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A start-up scene that makes the registry and gives it two screens, whose steps note what they build.
class ScreenRegistryTest : public testing::Test {
protected:
    ScreenRegistryTest() {
        m_engine.GetScenes().Register("Startup", [this](engine::Scene& scene) {
            ScreenRegistry& registry = ScreenRegistry::Build(scene);
            // PauseScreen goes in ahead of Login, so a list in order of registration would fail
            // the test that expects the order of the ids.
            registry.Register(ScreenId::PauseScreen, Step("pause"));
            registry.Register(ScreenId::Login, Step("login 1"));
            // A second Register for the same id adds a step and does not replace the first, which
            // gives Login the steps 0 and 1.
            registry.Register(ScreenId::Login, Step("login 2"));
        });
        m_engine.GetScenes().Register("Next", [](engine::Scene&) {});
        m_engine.GetScenes().Load("Startup");
        m_engine.Step();
    }

    // Nothing is built at this point: the returned builder runs when its screen is built. It holds
    // its own copy of the name, as it outlives this call.
    engine::SceneBuilder Step(std::string name) {
        return [this, name](engine::Scene& scene) {
            scene.CreateObject(name);
            m_built.push_back(name);
        };
    }

    // Dereferences the instance unchecked, which holds because the constructor has already loaded
    // and stepped "Startup".
    ScreenRegistry& GetRegistry() { return *ScreenRegistry::instance(m_engine); }

    test::TestEngine m_engine;
    std::vector<std::string> m_built;
};

TEST_F(ScreenRegistryTest, ListsTheScreensWithABuilderInTheOrderOfTheirIds) {
    EXPECT_THAT(GetRegistry().GetRegistered(), ElementsAre(ScreenId::Login, ScreenId::PauseScreen));
    EXPECT_EQ(GetRegistry().GetStepCount(ScreenId::Login), 2u);
    // An id without a builder counts 0 steps and is not an error to ask about.
    EXPECT_EQ(GetRegistry().GetStepCount(ScreenId::Connecting), 0u);
}

TEST_F(ScreenRegistryTest, BuildsAScreenWholeOrOneStepAtATimeIntoTheScene) {
    engine::Scene& scene = m_engine.GetScenes().GetActiveScene();
    GetRegistry().BuildScreen(ScreenId::Login, scene);
    // Steps count from 0, so 1 is the second Login step. It has already run as part of BuildScreen
    // and runs again, which is why "login 2" appears twice.
    GetRegistry().BuildStep(ScreenId::Login, 1, scene);
    GetRegistry().BuildStep(ScreenId::PauseScreen, 0, scene);
    EXPECT_THAT(m_built, ElementsAre("login 1", "login 2", "login 2", "pause"));
    EXPECT_NE(scene.Find("/pause"), nullptr);
    EXPECT_THAT(m_engine.GetErrors(), IsEmpty());
}

TEST_F(ScreenRegistryTest, LogsAScreenOrAStepThatItCannotBuildAndBuildsNothing) {
    engine::Scene& scene = m_engine.GetScenes().GetActiveScene();
    GetRegistry().BuildScreen(ScreenId::Connecting, scene);
    // Login has the steps 0 and 1, so 2 is the first index past the end. OnlineLobby below has no
    // steps, so even 0 is refused there.
    GetRegistry().BuildStep(ScreenId::Login, 2, scene);
    GetRegistry().BuildStep(ScreenId::OnlineLobby, 0, scene);
    EXPECT_THAT(m_built, IsEmpty());
    EXPECT_THAT(m_engine.GetErrors(),
                ElementsAre("ScreenRegistry: nothing builds the screen \"Connecting\"; register its builder before its "
                            "scene loads",
                            "ScreenRegistry: the builder of the screen \"Login\" has no step 2; register the screen's "
                            "steps before its scene loads",
                            "ScreenRegistry: the builder of the screen \"Online Lobby\" has no step 0; register the "
                            "screen's steps before its scene loads"));
}

TEST_F(ScreenRegistryTest, TheFirstLivesAcrossLoadsAndASecondRemovesItself) {
    ScreenRegistry* first = &GetRegistry();
    // Replaces the scene in which the registry was made; the same pointer afterwards shows that
    // the registry does not go with its scene.
    m_engine.GetScenes().Load("Next");
    m_engine.Step();
    ASSERT_EQ(ScreenRegistry::instance(m_engine), first);

    // Runs the "Startup" builder again, so three more steps are registered, but with the second
    // registry that Build returned. The first therefore still counts 2 Login steps and not 4.
    m_engine.GetScenes().Load("Startup");
    m_engine.Step();
    EXPECT_EQ(ScreenRegistry::instance(m_engine), first);
    EXPECT_EQ(m_engine.GetScenes().GetActiveScene().GetRootCount(), 0);
    EXPECT_EQ(first->GetStepCount(ScreenId::Login), 2u) << "the second's steps go with it";
}

/// Two views of a later folder, as the shell would see them.
class LoginView final : public ScreenViewOf<ScreenId::Login> {};
class ProfilePopup final : public ProfilePopupView {
public:
    void DisplayPlayerProfile(std::uint32_t userID) override { shown = userID; }
    std::uint32_t shown = 0;
};

// The same object is asked for through a base pointer each time, so the answer has to come from
// the view itself. A view of another screen and a null pointer both give null.
TEST(ScreenView, IsTakenForTheViewOfItsOwnScreenOnly) {
    ProfilePopup popup;
    LoginView login;
    ScreenView* view = &popup;
    ASSERT_EQ(AsScreenView<ProfilePopupView>(view), &popup);
    AsScreenView<ProfilePopupView>(view)->DisplayPlayerProfile(17);
    EXPECT_EQ(popup.shown, 17u);
    EXPECT_EQ(AsScreenView<LoginView>(view), nullptr);
    EXPECT_EQ(AsScreenView<ProfilePopupView>(static_cast<ScreenView*>(&login)), nullptr);
    EXPECT_EQ(AsScreenView<LoginView>(nullptr), nullptr);
}

} // namespace
} // namespace kestrovan
