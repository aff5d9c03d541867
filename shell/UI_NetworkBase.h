#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "library/records/NetworkEvent.h"
#include "library/records/OnlineRecords.h"

#include <cstdint>
#include <functional>

namespace kestrovan {

/// The base of the online screens. While a screen is active it listens to the online events, and by default it keeps
/// the local player's online profile and sends the player to the "Connecting" screen when the connection is lost.
class UI_NetworkBase : public engine::Component {
public:
    using LocalPlayerProfileUpdatedCallback = std::function<void()>;

    /// What all the online screens share: the local player's profile, which the avatar choice also writes, and the
    /// id of the last completed login, 0 before one.
    struct LocalPlayer {
        NetworkPlayerProfileInfo m_localPlayerProfile{};
        std::uint32_t m_localUserID = 0;
        /// One request for the local profile is in flight for all the screens.
        bool m_bRequestingLocalPlayerProfile = false;
    };

    /// The engine's one cache of the local player, which the screens share as the statics that they would be.
    static LocalPlayer& GetLocalPlayer(engine::Engine& engine);

    /// Keeps the local player's profile and reconnects after a lost connection. A screen that handles more calls this
    /// first.
    virtual void NetworkEventCallback(NetworkEvent::EventType eventType, std::int32_t eventData);

protected:
    ~UI_NetworkBase() override = default;

    /// The screen has become active and listens to the online events.
    virtual void NetworkStart() = 0;
    /// The screen has become inactive and no longer listens.
    virtual void NetworkOnDestroy() = 0;

    /// Asks for the local profile unless a request is in flight, and keeps `callback` for its arrival. A screen holds
    /// one such callback: a second one is dropped, which returns false.
    bool RequestLocalPlayerProfile(LocalPlayerProfileUpdatedCallback callback);
    void HandleUpdatedPlayerProfileEvent(std::int32_t eventData);
    /// Forgets the login and opens the "Connecting" screen, which logs in again.
    void TryNetworkReconnect();

private:
    void OnActivate() final;
    void OnDeactivate() final;

    LocalPlayer& GetLocalPlayer() { return GetLocalPlayer(GetEngine()); }

    LocalPlayerProfileUpdatedCallback m_profileUpdatedCallback;
    engine::Subscription m_networkEvents = engine::Subscription::None;
};

} // namespace kestrovan
