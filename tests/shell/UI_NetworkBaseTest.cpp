/*
 * Runs screens derived from UI_NetworkBase against a StandIn of the library and checks how they
 * react to network events. A test sets the events that the next poll returns and steps the engine,
 * whereupon Network passes them to the listening screens; some tests call NetworkEventCallback
 * directly instead. The results are read from the screen's trace, from the calls that the library
 * received and from the LocalPlayer state, which is looked up by engine and so shared by its
 * screens.
 */
#include "shell/UI_NetworkBase.h"

#include "library/LibraryServices.h"
#include "library/records/EntryPoint.h"
#include "shell/Network.h"
#include "shell/ScreenManager.h"
#include "tests/support/StandIn.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EventType = NetworkEvent::EventType;

/// An online screen that notes what its base tells it.
class TestScreen final : public UI_NetworkBase {
public:
    using UI_NetworkBase::RequestLocalPlayerProfile;

    // Notes the event by its number before the base handles it, so Event_UpdatedGameList appears
    // as "event 7". The base must still be called, as it does the work under test.
    void NetworkEventCallback(EventType eventType, std::int32_t eventData) override {
        trace.push_back("event " + std::to_string(static_cast<int>(eventType)));
        UI_NetworkBase::NetworkEventCallback(eventType, eventData);
    }

    std::vector<std::string> trace;

private:
    void NetworkStart() override { trace.emplace_back("start"); }
    void NetworkOnDestroy() override { trace.emplace_back("destroy"); }
};

/// The online screens over the stand-in's session, whose polls return the events that a test gives them.
class OnlineScreens : public testing::Test {
protected:
    OnlineScreens() {
        InstallLibraryServices(m_engine, test::StandIn::GetFile());
        // The navigator, which a reconnect pushes to, goes to the game as it starts, until the front end is built.
        const std::string inGame(ToSceneName(ScreenId::InGameAlt));
        m_engine.GetScenes().Register(inGame, [](engine::Scene&) {});
        ScreenManager::instance(m_engine);
        // Waits until the navigator's own load is over before the objects are made, so that no
        // scene change falls into the middle of a test.
        EXPECT_TRUE(m_engine.StepUntil([&] { return m_engine.GetScenes().IsLoaded(inGame); }, 10));
        // The session is created ahead of the screen, so it is there when the screen starts; a
        // screen that starts without one does not listen.
        m_network = &m_engine.CreateObject("Network").AddComponent<Network>();
        m_screen = &m_engine.CreateObject("Screen").AddComponent<TestScreen>();
        m_engine.Step();
        // Drops the calls made during set-up, so a test's first TakeRequests holds just what the
        // test caused.
        m_standIn.TakeCalls();
    }

    void Poll(std::vector<NetworkEvent> events) {
        m_standIn.SetAnswer(EntryPoint::NetworkUpdate, events);
        m_engine.Step();
        // Goes back to an empty answer, or every later step would deliver the same events again.
        m_standIn.SetAnswer(EntryPoint::NetworkUpdate, std::vector<NetworkEvent>{});
    }

    /// The calls to the library but its polls.
    std::vector<std::string> TakeRequests() {
        // Taking the calls also clears them, so each check sees those made since the one before.
        // Polls are filtered out because they come with the engine's steps and not from what a
        // test does.
        std::vector<std::string> calls = m_standIn.TakeCalls();
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("NetworkUpdate("); });
        return calls;
    }

    UI_NetworkBase::LocalPlayer& GetLocalPlayer() { return UI_NetworkBase::GetLocalPlayer(m_engine); }

    test::StandIn m_standIn;
    test::TestEngine m_engine;
    Network* m_network = nullptr;
    TestScreen* m_screen = nullptr;
};

TEST_F(OnlineScreens, ListenWhileTheScreenIsActive) {
    Poll({{EventType::Event_UpdatedGameList, 0}});
    m_screen->GetObject().SetActive(false);
    Poll({{EventType::Event_UpdatedGameList, 0}});
    m_screen->GetObject().SetActive(true);
    Poll({{EventType::Event_UpdatedFriendsList, 0}});
    // The event sent while the object was inactive is missing. Switching the object off runs the
    // destroy hook and switching it on runs the start hook again, so the screen listens anew for
    // event 16.
    EXPECT_THAT(m_screen->trace, ElementsAre("start", "event 7", "destroy", "start", "event 16"));
}

TEST_F(OnlineScreens, AskForTheLocalProfileAfterALoginAndCacheItWithTheDefaultAvatars) {
    // The event's data is the user id: it becomes the local user, and the profile is requested for
    // it at once.
    Poll({{EventType::Event_LoginComplete, 42}});
    EXPECT_EQ(GetLocalPlayer().m_localUserID, 42u);
    EXPECT_TRUE(GetLocalPlayer().m_bRequestingLocalPlayerProfile);
    EXPECT_THAT(TakeRequests(), ElementsAre("NetworkRequestPlayerProfile(42)"));

    // An avatar of 0 counts as not chosen. Both are 0 here, so the cached profile gets 1 and 2,
    // and the same pair is sent to the library.
    m_standIn.SetAnswer(
        EntryPoint::NetworkLocalPlayerProfile,
        NetworkPlayerProfileInfo{.userID = 42, .userAvatar0 = 0, .userAvatar1 = 0, .displayName = "Ann"});
    Poll({{EventType::Event_UpdatedPlayerProfile, 42}});
    const NetworkPlayerProfileInfo& cached = GetLocalPlayer().m_localPlayerProfile;
    EXPECT_EQ(cached.displayName, "Ann");
    EXPECT_EQ(cached.userAvatar0, 1);
    EXPECT_EQ(cached.userAvatar1, 2);
    EXPECT_FALSE(GetLocalPlayer().m_bRequestingLocalPlayerProfile);
    EXPECT_THAT(TakeRequests(), ElementsAre("NetworkLocalPlayerProfile(buffer)", "NetworkSendLocalAvatarIndex(1, 2)"));
}

TEST_F(OnlineScreens, SendNoAvatarsForAProfileThatHasBoth) {
    // Set by hand, as this test has no login event and a profile event counts just when it names
    // the local user.
    GetLocalPlayer().m_localUserID = 42;
    m_standIn.SetAnswer(EntryPoint::NetworkLocalPlayerProfile,
                        NetworkPlayerProfileInfo{.userID = 42, .userAvatar0 = 4, .userAvatar1 = 0});
    // Each avatar is filled in on its own: 4 and 0 become 4 and 2, and one missing avatar is
    // enough for the pair to be sent.
    m_screen->NetworkEventCallback(EventType::Event_UpdatedPlayerProfile, 42);
    EXPECT_EQ(GetLocalPlayer().m_localPlayerProfile.userAvatar0, 4);
    EXPECT_THAT(TakeRequests(), ElementsAre("NetworkLocalPlayerProfile(buffer)", "NetworkSendLocalAvatarIndex(4, 2)"));

    m_standIn.SetAnswer(EntryPoint::NetworkLocalPlayerProfile,
                        NetworkPlayerProfileInfo{.userID = 42, .userAvatar0 = 4, .userAvatar1 = 3});
    m_screen->NetworkEventCallback(EventType::Event_UpdatedPlayerProfile, 42);
    EXPECT_THAT(TakeRequests(), ElementsAre("NetworkLocalPlayerProfile(buffer)"));
}

TEST_F(OnlineScreens, KeepTheFirstCallbackOfAScreenAndCallItOnceWhenTheProfileArrives) {
    GetLocalPlayer().m_localUserID = 42;
    std::vector<std::string> called;
    // The result tells whether the callback was accepted. A is kept, B is refused while A waits,
    // and null has nothing to keep and passes. The three calls lead to one library request, since
    // the pending flag is already set after the first.
    EXPECT_TRUE(m_screen->RequestLocalPlayerProfile([&] { called.emplace_back("A"); }));
    EXPECT_FALSE(m_screen->RequestLocalPlayerProfile([&] { called.emplace_back("B"); }));
    EXPECT_TRUE(m_screen->RequestLocalPlayerProfile(nullptr));
    EXPECT_THAT(TakeRequests(), ElementsAre("NetworkRequestPlayerProfile(42)")) << "one request in flight";

    // User 7 is not the local user 42, so the event fetches nothing, leaves the request pending
    // and keeps A waiting.
    m_screen->NetworkEventCallback(EventType::Event_UpdatedPlayerProfile, 7);
    EXPECT_THAT(called, IsEmpty()) << "another user's profile";
    EXPECT_TRUE(GetLocalPlayer().m_bRequestingLocalPlayerProfile);
    EXPECT_THAT(TakeRequests(), IsEmpty());

    m_screen->NetworkEventCallback(EventType::Event_UpdatedPlayerProfile, 42);
    // The callback is dropped once it has run, so a second arrival of the same profile does not
    // call it again.
    m_screen->NetworkEventCallback(EventType::Event_UpdatedPlayerProfile, 42);
    EXPECT_THAT(called, ElementsAre("A"));
}

TEST_F(OnlineScreens, OpenTheConnectingScreenFromEachActiveScreenWhenTheConnectionIsLost) {
    // The second screen shows that every active screen reacts by itself to the one event.
    TestScreen& other = m_engine.CreateObject("Other").AddComponent<TestScreen>();
    m_engine.Step();
    GetLocalPlayer().m_localUserID = 42;
    bool bCalled = false;
    m_screen->RequestLocalPlayerProfile([&] { bCalled = true; });

    Poll({{EventType::Event_ConnectionLost, 0}});
    EXPECT_EQ(GetLocalPlayer().m_localUserID, 0u);
    EXPECT_FALSE(GetLocalPlayer().m_bRequestingLocalPlayerProfile);
    EXPECT_THAT(other.trace, ElementsAre("start", "event 8"));
    // No screen registers with the navigator yet, so each push ends in its fallback.
    const std::string push = "ScreenManager::PushScene() - Attempted to show menu not in menu manager: Connecting";
    const std::string goTo = "ScreenManager::GoToScene() - Attempted to show menu not in menu manager: Title Menu";
    // Two screens push once each, and each push logs its own error and that of its fallback, which
    // makes four lines.
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(push, goTo, push, goTo));

    // The local user id is 0 by now, so an event for user 0 passes the check of the user, and just
    // the dropped callback can keep bCalled false.
    m_screen->NetworkEventCallback(EventType::Event_UpdatedPlayerProfile, 0);
    EXPECT_FALSE(bCalled) << "the reconnect dropped the callback";
}

// No Network object is made here. The start and destroy hooks still run, and nothing is logged
// about the absent session.
TEST(OnlineScreen, WithoutASessionStartsAndStopsWithoutListening) {
    test::StandIn standIn;
    test::TestEngine engine;
    InstallLibraryServices(engine, test::StandIn::GetFile());
    TestScreen& screen = engine.CreateObject("Screen").AddComponent<TestScreen>();
    engine.Step();
    screen.GetObject().SetActive(false);
    EXPECT_THAT(screen.trace, ElementsAre("start", "destroy"));
    EXPECT_THAT(engine.GetErrors(), IsEmpty());
}

} // namespace
} // namespace kestrovan
