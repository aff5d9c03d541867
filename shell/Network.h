#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "library/records/NetworkEvent.h"
#include "library/records/OnlineRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kestrovan {

/// The client's end of the online service. The front end creates it when the player goes online; until then, and in
/// every offline game, there is none.
///
/// So far it holds the connected flag and the event stream that the online screens listen to.
class Network final : public engine::Component {
public:
    using NetworkEventDelegate = std::function<void(NetworkEvent::EventType eventType, std::int32_t eventData)>;

    /// The registered instance, or null.
    static Network* m_Network(engine::Engine& engine);

    /// Disconnects and keeps the login, so that the "Connecting" screen can log in again.
    static void PrepareForReconnect(engine::Engine& engine);

    // Each of these, without an instance, logs that there is none and does nothing else.
    /// The profile comes later, announced by `Event_UpdatedPlayerProfile` with the user's id.
    static void RequestNetworkPlayerProfile(engine::Engine& engine, std::uint32_t userID);
    /// Leaves `profile` as it is when there is no instance.
    static void GetLocalPlayerProfileInfo(engine::Engine& engine, NetworkPlayerProfileInfo& profile);
    /// The Jihadist side's avatar first.
    static void SendLocalAvatarIndex(engine::Engine& engine, std::uint32_t index0, std::uint32_t index1);

    /// The listener is called with every event of each poll, in the order of subscription and after the session's
    /// own handling of the event, until it is removed or `owner` is destroyed. One added twice is called twice. A
    /// change made by a listener applies from the next event: the event under way reaches every listener that was
    /// subscribed when it began.
    engine::Subscription AddNetworkEventHandler(const engine::HandleTarget& owner, NetworkEventDelegate handler);
    /// A subscription that has ended already is ignored.
    void RemoveNetworkEventHandler(engine::Subscription subscription);

    bool m_bConnectedToServer = false;

private:
    void OnCreate() override;
    /// Polls the service's events, at most a batch of them each fixed step.
    void FixedStep() override;

    struct Listener {
        engine::Subscription subscription;
        engine::Handle<const engine::HandleTarget> owner;
        NetworkEventDelegate handler;
    };

    std::array<NetworkEvent, k_maxNetworkEvents> m_networkEvents{};
    std::vector<std::shared_ptr<const Listener>> m_NetworkEventListeners;
    /// The listeners of the event under way, kept so that a poll allocates nothing once it has run.
    std::vector<std::shared_ptr<const Listener>> m_listenersOfEvent;
    std::uint64_t m_lastSubscription = 0;
};

} // namespace kestrovan
