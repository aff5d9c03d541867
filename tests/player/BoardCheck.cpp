#include "tests/player/BoardCheck.h"

#include "board/KestrovanGame.h"
#include "board/cards/KestrovanCardManager.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "engine/core/Engine.h"
#include "library/KestrovanLib.h"

#include <fmt/format.h>

namespace player {
namespace {

using kestrovan::GameData::CountryData;

void CompareValue(std::vector<std::string>& mismatches, const kestrovan::KestrovanCountry& country,
                  std::string_view what, std::int32_t shown, std::int32_t reported) {
    if (shown != reported)
        mismatches.push_back(
            fmt::format("{}: the board shows {} {}, the library {}", country.GetCountryName(), what, shown, reported));
}

} // namespace

std::vector<std::string> CompareBoardWithLibrary(engine::Engine& engine) {
    std::vector<std::string> mismatches;
    kestrovan::KestrovanGame* game = kestrovan::KestrovanGame::Find(engine);
    if (!game || !game->m_CountryManager)
        return mismatches;
    auto& library = engine.GetServices().Get<kestrovan::KestrovanLib>();
    for (const auto& country : game->m_CountryManager->GetActiveCountries()) {
        if (!country)
            continue;
        const auto record = library.GetInstanceData<CountryData>(country->GetCountryInstanceID());
        CompareValue(mismatches, *country, "governance", country->GetCountryGovernance(),
                     static_cast<std::int32_t>(record.country_governance));
        if (country->IsCountryMuslim())
            CompareValue(mismatches, *country, "alignment", country->GetCountryAlignment(),
                         static_cast<std::int32_t>(record.country_alignment));
        else
            CompareValue(mismatches, *country, "posture", country->GetCountryPosture(),
                         static_cast<std::int32_t>(record.country_posture));
    }
    return mismatches;
}

} // namespace player
