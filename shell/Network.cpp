/*
 * Gives the rest of the client static calls that reach the library's online functions only while a
 * Network instance is registered, and passes the library's events on to subscribed listeners.
 * FixedStep drives the events: it polls a batch, updates the connected flag, then calls the
 * listeners. Creating the component also creates the library's online client, so the instance must
 * exist before the other calls have an effect.
 */
#include "shell/Network.h"

#include "engine/core/Engine.h"
#include "library/KestrovanLib.h"

#include <algorithm>

namespace kestrovan {
namespace {

// The operation's name serves only the log message. Callers test the returned pointer and skip the
// library call when it is null.
Network* FindOrLog(engine::Engine& engine, std::string_view operation) {
    Network* network = Network::m_Network(engine);
    if (!network)
        engine.GetLog().Error("Error! -- Network.{}(): NO NETWORK OBJECT EXISTS", operation);
    return network;
}

} // namespace

Network* Network::m_Network(engine::Engine& engine) {
    return engine.GetInstances().Find<Network>();
}

void Network::PrepareForReconnect(engine::Engine& engine) {
    Network* network = FindOrLog(engine, "Disconnect");
    if (!network)
        return;
    engine.GetServices().Get<KestrovanLib>().NetworkDisconnect();
    network->m_bConnectedToServer = false;
}

void Network::RequestNetworkPlayerProfile(engine::Engine& engine, std::uint32_t userID) {
    if (FindOrLog(engine, "RequestNetworkPlayerProfile"))
        engine.GetServices().Get<KestrovanLib>().NetworkRequestPlayerProfile(userID);
}

void Network::GetLocalPlayerProfileInfo(engine::Engine& engine, NetworkPlayerProfileInfo& profile) {
    if (FindOrLog(engine, "GetLocalPlayerProfileInfo"))
        profile = engine.GetServices().Get<KestrovanLib>().NetworkLocalPlayerProfile();
}

void Network::SendLocalAvatarIndex(engine::Engine& engine, std::uint32_t index0, std::uint32_t index1) {
    if (FindOrLog(engine, "SendLocalAvatarIndex"))
        engine.GetServices().Get<KestrovanLib>().NetworkSendLocalAvatarIndex(index0, index1);
}

engine::Subscription Network::AddNetworkEventHandler(const engine::HandleTarget& owner, NetworkEventDelegate handler) {
    // The counter rises before use, so the first subscription is 1, and removing a listener never
    // frees its number for another.
    const engine::Subscription subscription{++m_lastSubscription};
    m_NetworkEventListeners.push_back(
        std::make_shared<const Listener>(Listener{subscription, &owner, std::move(handler)}));
    return subscription;
}

void Network::RemoveNetworkEventHandler(engine::Subscription subscription) {
    std::erase_if(m_NetworkEventListeners,
                  [subscription](const auto& listener) { return listener->subscription == subscription; });
}

void Network::OnCreate() {
    // A duplicate leaves before NetworkCreate, so only the registered instance creates the client.
    if (!GetEngine().GetInstances().Register<Network>(*this)) {
        GetObject().Destroy();
        return;
    }
    // The library's online client is made once and lives to the end of the run.
    GetEngine().GetServices().Get<KestrovanLib>().NetworkCreate();
}

void Network::FixedStep() {
    for (const NetworkEvent& event : GetEngine().GetServices().Get<KestrovanLib>().NetworkUpdate(m_networkEvents)) {
        // The flag changes before the listeners run, so a listener that reads it during a login or
        // a lost connection sees the new state.
        if (event.type == NetworkEvent::EventType::Event_LoginComplete)
            m_bConnectedToServer = true;
        else if (event.type == NetworkEvent::EventType::Event_ConnectionLost)
            m_bConnectedToServer = false;
        std::erase_if(m_NetworkEventListeners, [](const auto& listener) { return !listener->owner; });
        // The loop runs over a copy, so listeners may add or remove subscriptions without
        // disturbing it. The copy shares ownership, so a listener that removes itself is not
        // destroyed while its handler is still running.
        m_listenersOfEvent.assign(m_NetworkEventListeners.begin(), m_NetworkEventListeners.end());
        for (const std::shared_ptr<const Listener>& listener : m_listenersOfEvent) {
            // A listener whose owner an earlier one destroyed has nothing left to call.
            if (listener->owner)
                listener->handler(event.type, event.data);
        }
    }
    // Letting go of the shared pointers here frees the handlers of listeners removed during the
    // last event, while the vector keeps its capacity for the next poll.
    m_listenersOfEvent.clear();
}

} // namespace kestrovan
