/*
 * Checks how a Network component passes the events of the library's poll on to its listeners, and
 * what its static requests do without a component. Poll plants events as the library's next answer
 * and steps the engine, and listeners added through Listen write what they hear into m_heard. The
 * tests then compare that list, which shows the order of delivery, the effect of changing
 * listeners during an event, and the silence of removed ones.
 */
#include "shell/Network.h"

#include "library/LibraryServices.h"
#include "library/records/EntryPoint.h"
#include "tests/support/StandIn.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kestrovan {
namespace {

using testing::ElementsAre;
using EventType = NetworkEvent::EventType;

/// A session over the stand-in, whose polls return the events that a test gives them.
class NetworkEvents : public testing::Test {
protected:
    // The library services are installed before the component is added, and the step lets the
    // component start before a test polls.
    NetworkEvents() {
        InstallLibraryServices(m_engine, test::StandIn::GetFile());
        m_network = &m_engine.CreateObject("Network").AddComponent<Network>();
        m_engine.Step();
    }

    /// One fixed step, whose poll returns these events.
    void Poll(std::vector<NetworkEvent> events) {
        m_standIn.SetAnswer(EntryPoint::NetworkUpdate, events);
        m_engine.Step();
        // The answer is emptied again, so a later step does not deliver the same events twice.
        m_standIn.SetAnswer(EntryPoint::NetworkUpdate, std::vector<NetworkEvent>{});
    }

    /// A listener on its own object that notes each event with its name.
    engine::Subscription Listen(
        engine::SceneObject& owner, std::string name, std::function<void()> also = [] {}) {
        // The name and the extra action are captured by value because the handler outlives this
        // call. A note reads like "a 2:42": name, event type, data.
        return m_network->AddNetworkEventHandler(owner, [this, name, also](EventType type, std::int32_t data) {
            m_heard.push_back(name + " " + std::to_string(static_cast<int>(type)) + ":" + std::to_string(data));
            also();
        });
    }

    // Declared before the engine, so it is still there while the engine is destroyed.
    test::StandIn m_standIn;
    test::TestEngine m_engine;
    Network* m_network = nullptr;
    std::vector<std::string> m_heard;
};

TEST_F(NetworkEvents, ReachEveryListenerInOrderAfterTheSessionHasTakenItsFlagFromThem) {
    engine::SceneObject& owner = m_engine.CreateObject("Owner");
    bool bConnectedWhenHeard = false;
    // Reads the flag from inside the handler, which shows that the session updates itself before
    // it tells its listeners.
    Listen(owner, "a", [&] { bConnectedWhenHeard = m_network->m_bConnectedToServer; });
    Listen(owner, "b");
    Listen(owner, "a");

    // Both events come from one poll. The first goes to all three listeners before the second goes
    // to any, and the two registered as "a" are heard separately.
    Poll({{EventType::Event_LoginComplete, 42}, {EventType::Event_UpdatedGameList, 0}});
    EXPECT_TRUE(bConnectedWhenHeard);
    EXPECT_THAT(m_heard, ElementsAre("a 2:42", "b 2:42", "a 2:42", "a 7:0", "b 7:0", "a 7:0"));

    m_heard.clear();
    Poll({{EventType::Event_ConnectionLost, 0}});
    EXPECT_FALSE(m_network->m_bConnectedToServer);
    EXPECT_THAT(m_heard, ElementsAre("a 8:0", "b 8:0", "a 8:0"));
}

TEST_F(NetworkEvents, TakeAChangeOfTheListenersFromTheNextEvent) {
    engine::SceneObject& owner = m_engine.CreateObject("Owner");
    // Captured by reference, because the real subscription is assigned only after the handler that
    // removes it has been added.
    engine::Subscription second = engine::Subscription::None;
    Listen(owner, "first", [&] {
        m_network->RemoveNetworkEventHandler(second);
        Listen(owner, "added");
    });
    second = Listen(owner, "second");

    Poll({{EventType::Event_UpdatedFriendsList, 0}, {EventType::Event_DeletedActiveGame, 0}});
    // Both changes are made during event 16, yet "second" still hears it and "added" does not.
    // Event 17 sees the new list. The first listener then adds another "added", which in turn has
    // to wait, so only one is noted.
    EXPECT_THAT(m_heard, ElementsAre("first 16:0", "second 16:0", "first 17:0", "added 17:0"));
}

TEST_F(NetworkEvents, NoLongerReachAListenerWhoseOwnerIsGoneOrWhoWasRemoved) {
    engine::SceneObject& gone = m_engine.CreateObject("Gone");
    engine::SceneObject& stays = m_engine.CreateObject("Stays");
    Listen(gone, "gone");
    const engine::Subscription removed = Listen(stays, "removed");
    Listen(stays, "stays");
    // Takes effect at once, so the owner is gone before the poll, and its listener with it.
    gone.DestroyNow();
    m_network->RemoveNetworkEventHandler(removed);
    // Removing the same subscription again must do no harm to the listeners that remain.
    m_network->RemoveNetworkEventHandler(removed);

    Poll({{EventType::Event_UpdatedOnlineStatus, 5}});
    EXPECT_THAT(m_heard, ElementsAre("stays 15:5"));
}

TEST(Network, WithoutOneTheProfileRequestsAreLoggedAndNotSent) {
    test::StandIn standIn;
    test::TestEngine engine;
    InstallLibraryServices(engine, test::StandIn::GetFile());
    NetworkPlayerProfileInfo profile{.userID = 9};
    Network::RequestNetworkPlayerProfile(engine, 9);
    Network::GetLocalPlayerProfileInfo(engine, profile);
    Network::SendLocalAvatarIndex(engine, 1, 2);
    // The profile passed in keeps the value it had, so a request without a network object leaves
    // its output alone.
    EXPECT_EQ(profile.userID, 9u);
    EXPECT_THAT(engine.GetErrors(),
                ElementsAre("Error! -- Network.RequestNetworkPlayerProfile(): NO NETWORK OBJECT EXISTS",
                            "Error! -- Network.GetLocalPlayerProfileInfo(): NO NETWORK OBJECT EXISTS",
                            "Error! -- Network.SendLocalAvatarIndex(): NO NETWORK OBJECT EXISTS"));
    EXPECT_THAT(standIn.TakeCalls(), testing::IsEmpty());
}

} // namespace
} // namespace kestrovan
