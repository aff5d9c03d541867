#include "framework/localization/InitializeLocalizationService.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace kestrovan {

void InitializeLocalizationService::Build(engine::Scene& scene) {
    scene.CreateObject("InitializeLocalizationService").AddComponent<InitializeLocalizationService>();
}

void InitializeLocalizationService::OnCreate() {
    GetEngine().GetLog().Info("Initializing LocalizationService...");
}

} // namespace kestrovan
