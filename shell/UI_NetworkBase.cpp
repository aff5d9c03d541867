/*
 * Ties a screen's activation to a subscription for online events and turns those events into
 * changes of one LocalPlayer record held by the engine's services. A completed login stores the
 * user id and asks for the profile; the profile's arrival fills the record, clears the in-flight
 * flag and runs the screen's waiting callback. A lost connection resets the login and opens the
 * connecting screen. The record is shared between screens, while the callback belongs to one
 * screen.
 */
#include "shell/UI_NetworkBase.h"

#include "engine/core/Engine.h"
#include "shell/Network.h"
#include "shell/ScreenManager.h"

namespace kestrovan {
namespace {

/// A player who has chosen no avatar yet shows these, and the service is told so.
constexpr std::uint16_t k_defaultAvatar0 = 1;
constexpr std::uint16_t k_defaultAvatar1 = 2;

} // namespace

UI_NetworkBase::LocalPlayer& UI_NetworkBase::GetLocalPlayer(engine::Engine& engine) {
    LocalPlayer* shared = engine.GetServices().Find<LocalPlayer>();
    // The first caller creates the record; later ones get the same object, so a change by one
    // screen is seen by the others.
    return shared ? *shared : engine.GetServices().Emplace<LocalPlayer>();
}

void UI_NetworkBase::OnActivate() {
    if (Network* network = Network::m_Network(GetEngine())) {
        m_networkEvents =
            network->AddNetworkEventHandler(*this, [this](NetworkEvent::EventType eventType, std::int32_t eventData) {
                NetworkEventCallback(eventType, eventData);
            });
    }
    // Runs even when there is no Network and so no subscription. It comes after the subscription
    // so that the handler is already in place for whatever the screen starts here.
    NetworkStart();
}

void UI_NetworkBase::OnDeactivate() {
    if (Network* network = Network::m_Network(GetEngine()))
        network->RemoveNetworkEventHandler(m_networkEvents);
    m_networkEvents = engine::Subscription::None;
    NetworkOnDestroy();
}

void UI_NetworkBase::NetworkEventCallback(NetworkEvent::EventType eventType, std::int32_t eventData) {
    switch (eventType) {
    case NetworkEvent::EventType::Event_LoginComplete:
        GetLocalPlayer().m_localUserID = static_cast<std::uint32_t>(eventData);
        // Cleared before the request below, which would otherwise take an older request as still
        // in flight and send nothing for the new user id.
        GetLocalPlayer().m_bRequestingLocalPlayerProfile = false;
        RequestLocalPlayerProfile(nullptr);
        break;
    case NetworkEvent::EventType::Event_ConnectionLost:
        GetLocalPlayer().m_bRequestingLocalPlayerProfile = false;
        TryNetworkReconnect();
        break;
    case NetworkEvent::EventType::Event_UpdatedPlayerProfile: HandleUpdatedPlayerProfileEvent(eventData); break;
    default: break;
    }
}

bool UI_NetworkBase::RequestLocalPlayerProfile(LocalPlayerProfileUpdatedCallback callback) {
    LocalPlayer& local = GetLocalPlayer();
    if (!local.m_bRequestingLocalPlayerProfile) {
        Network::RequestNetworkPlayerProfile(GetEngine(), local.m_localUserID);
        local.m_bRequestingLocalPlayerProfile = true;
    }
    // The callback already held stays. A null argument then still returns true, since nothing was
    // dropped; a real one returns false.
    if (m_profileUpdatedCallback)
        return !callback;
    m_profileUpdatedCallback = std::move(callback);
    return true;
}

void UI_NetworkBase::HandleUpdatedPlayerProfileEvent(std::int32_t eventData) {
    LocalPlayer& local = GetLocalPlayer();
    // Profiles of other players arrive through the same event and must not touch the local record
    // or release the waiting callback.
    if (static_cast<std::uint32_t>(eventData) != local.m_localUserID)
        return;
    Network::GetLocalPlayerProfileInfo(GetEngine(), local.m_localPlayerProfile);
    local.m_bRequestingLocalPlayerProfile = false;
    NetworkPlayerProfileInfo& profile = local.m_localPlayerProfile;
    bool bChanged = false;
    // Avatar 0 means none chosen. A profile with 0 and 5 becomes 1 and 5, and both values are
    // sent; one with 3 and 5 sends nothing.
    if (profile.userAvatar0 == 0) {
        profile.userAvatar0 = k_defaultAvatar0;
        bChanged = true;
    }
    if (profile.userAvatar1 == 0) {
        profile.userAvatar1 = k_defaultAvatar1;
        bChanged = true;
    }
    if (bChanged)
        Network::SendLocalAvatarIndex(GetEngine(), profile.userAvatar0, profile.userAvatar1);
    // The callback may ask for the profile again, and so set a new one.
    if (const LocalPlayerProfileUpdatedCallback callback = std::exchange(m_profileUpdatedCallback, nullptr))
        callback();
}

void UI_NetworkBase::TryNetworkReconnect() {
    LocalPlayer& local = GetLocalPlayer();
    local.m_localUserID = 0;
    local.m_bRequestingLocalPlayerProfile = false;
    m_profileUpdatedCallback = nullptr;
    ScreenManager::instance(GetEngine()).PushScene(ScreenId::Connecting, "Disconnect_Connecting");
}

} // namespace kestrovan
