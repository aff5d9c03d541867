#include "shell/Network.h"

#include "engine/core/Engine.h"
#include "library/KestrovanLib.h"

namespace kestrovan {

Network* Network::m_Network(engine::Engine& engine) {
    return engine.GetInstances().Find<Network>();
}

void Network::PrepareForReconnect(engine::Engine& engine) {
    Network* network = m_Network(engine);
    if (!network) {
        engine.GetLog().Error("Error! -- Network.Disconnect(): NO NETWORK OBJECT EXISTS");
        return;
    }
    engine.GetServices().Get<KestrovanLib>().NetworkDisconnect();
    network->m_bConnectedToServer = false;
}

void Network::OnCreate() {
    if (!GetEngine().GetInstances().Register<Network>(*this))
        GetObject().Destroy();
}

} // namespace kestrovan
