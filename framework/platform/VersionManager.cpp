/*
 * The first manager to register stays for the whole run and builds its version text at creation.
 */
#include "framework/platform/VersionManager.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"

namespace kestrovan {

VersionManager& VersionManager::instance(engine::Engine& engine) {
    return engine.GetInstances().FindOrCreate<VersionManager>("VersionManager");
}

void VersionManager::OnCreate() {
    engine::Instances& instances = GetEngine().GetInstances();
    if (!instances.Register<VersionManager>(*this)) {
        // A duplicate removes its whole object and returns early, so it is neither kept across
        // loads nor given a text.
        GetObject().Destroy();
        return;
    }
    GetEngine().GetScenes().KeepAcrossLoads(GetObject());
    m_VersionTextString = "v" + GetEngine().GetServices().Get<engine::Device>().GetApplicationVersion();
}

} // namespace kestrovan
