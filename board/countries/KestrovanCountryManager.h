#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "library/events/GameEvent.h"

#include <map>
#include <string_view>
#include <vector>

namespace kestrovan {

class GameEventBuffer;
struct GameEventFeedback;
class KestrovanCountry;
class KestrovanGame;
class KestrovanMarkEventBox;
class KestrovanTokenManager;

/// Holds every country box of the scene: matches them by name to the library's countries at each rebuild, keeps the
/// table from instance id to box, and applies the country status and token assignment events.
class KestrovanCountryManager final : public engine::Component {
public:
    static constexpr std::int32_t k_maxDataSize = 1024;
    static constexpr std::int32_t k_maxCountryCount = 64;

    void RegisterEventHandlers(GameEventBuffer* buffer);
    /// A country that a later list leaves out is switched off and taken out of the table, never destroyed, so that
    /// it comes back when a list names it again.
    void RebuildCountryList();
    KestrovanCountry* GetCountryByInstanceID(std::int32_t instanceID) const;
    KestrovanCountry* GetCountryByName(std::string_view name) const;
    void UpdateSelectionState(bool bHighlight);
    void PlaceAllCellTokensInTokenLimbo();
    void PlaceAllTroopTokensInTokenLimbo();
    void SetBiometricsDisplayOn(bool bOn);
    const std::vector<engine::Handle<KestrovanCountry>>& GetActiveCountries() const { return m_ActiveCountryList; }

    void HandleCountryStatus(const GameEvent::CountryStatus& event, GameEventFeedback& feedback);
    void HandleAssignToken(const GameEvent::AssignToken& event, GameEventFeedback& feedback);

    // Scene data.
    engine::Handle<KestrovanGame> m_KestrovanGame;
    engine::Handle<KestrovanTokenManager> m_TokenManager;
    engine::Handle<KestrovanMarkEventBox> m_MarkEventBox;
    std::vector<engine::Handle<KestrovanCountry>> m_DefaultCountryList;
    engine::Color m_BiometricsOnColor{1, 0, 0, 1};
    engine::Color m_BiometricsOffColor{1, 1, 1, 1};

private:
    void PlaceAssignedOffMap(const GameEvent::AssignToken& event, class KestrovanToken& token);

    std::map<std::int32_t, engine::Handle<KestrovanCountry>> m_MasterCountryList;
    std::vector<engine::Handle<KestrovanCountry>> m_ActiveCountryList;
};

} // namespace kestrovan
