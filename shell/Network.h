#pragma once

#include "engine/core/Component.h"

namespace kestrovan {

/// The client's end of the online service. The front end creates it when the player goes online; until then, and in
/// every offline game, there is none.
class Network final : public engine::Component {
public:
    /// The registered instance, or null.
    static Network* m_Network(engine::Engine& engine);

    /// Disconnects and keeps the login, so that the "Connecting" screen can log in again.
    static void PrepareForReconnect(engine::Engine& engine);

    bool m_bConnectedToServer = false;

private:
    void OnCreate() override;
};

} // namespace kestrovan
