#include "framework/localization/InitializeLocalizationService.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/resources/TextTables.h"
#include "framework/localization/LocalizationService.h"

#include <fmt/format.h>

#include <optional>
#include <system_error>

namespace kestrovan {
namespace {

/// Why the installed text tables cannot give the texts, or nothing when they can. Without them every label would show
/// its raw key, and nothing would say why.
std::optional<std::string> FindMissingTables(engine::TextTables& tables) {
    std::error_code error;
    if (!std::filesystem::is_directory(tables.GetFolder(), error))
        return fmt::format("The text tables are missing: the folder {} does not exist.", tables.GetFolder().string());
    std::vector<std::string> missing;
    for (const LocalizationService::Worksheet& sheet : LocalizationService::k_worksheets) {
        if (!tables.HasDocument(sheet.document) || tables.GetWorksheetId(sheet.document, sheet.worksheet) == 0)
            missing.push_back(fmt::format("{}/{}.csv", sheet.document, sheet.worksheet));
    }
    if (missing.empty())
        return std::nullopt;
    return fmt::format("The text tables are incomplete: {} {} missing from {}.", fmt::join(missing, ", "),
                       missing.size() == 1 ? "is" : "are", tables.GetFolder().string());
}

} // namespace

void InitializeLocalizationService::Build(engine::Scene& scene) {
    scene.CreateObject("InitializeLocalizationService").AddComponent<InitializeLocalizationService>();
}

void InitializeLocalizationService::OnCreate() {
    engine::Log& log = GetEngine().GetLog();
    log.Info("Initializing LocalizationService...");
    if (std::optional<std::string> fault = FindMissingTables(engine::TextTables::Of(GetEngine()))) {
        log.Error("{}", *fault);
        // The loading screen shows the reason, and the run ends as a failure.
        GetEngine().SetFailure(std::move(*fault));
    }
}

} // namespace kestrovan
