/*
 * Gives an overlay null-tolerant steps for putting board pieces on show: finding the component
 * that a piece needs, standing it in a locator and destroying it again. MakeDie builds on Place,
 * and GetCountryName on Localize; the functions share no state and work on what the caller passes
 * in. A missing piece or locator ends in an early return, a null or false, so callers should test
 * the answer.
 */
#include "decisions/operations/OverlayParts.h"

#include "board/KestrovanGame.h"
#include "board/animation/KestrovanAnimationLocator.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimateObject.h"
#include "framework/localization/LocalizationService.h"
#include "library/events/GameEvent.h"

#include <fmt/format.h>

namespace kestrovan::overlay_parts {

void SetText(const engine::Handle<engine::RichLabel>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

KestrovanToken* AsToken(engine::SceneObject* object) {
    return object ? object->GetComponent<KestrovanToken>() : nullptr;
}

bool Place(engine::SceneObject* token, KestrovanAnimationLocator* locator) {
    auto* animate = token ? token->GetComponent<AnimateObject>() : nullptr;
    // Both parts are checked before anything changes, so after a false the token has neither moved
    // nor been shown.
    if (!animate || !locator)
        return false;
    locator->PlaceAnimateObject(animate, true, true, false);
    token->SetActive(true);
    return true;
}

void DestroyToken(KestrovanTokenManager* tokens, engine::SceneObject* token) {
    if (!token)
        return;
    if (tokens)
        tokens->DestroyToken(token);
    else
        token->Destroy();
}

KestrovanCountry* FindCountry(const KestrovanCountryManager* countries, std::int32_t instanceID) {
    return countries && instanceID != 0 ? countries->GetCountryByInstanceID(instanceID) : nullptr;
}

std::string Localize(engine::Engine& engine, std::string_view text) {
    return std::string(LocalizationService::Instance(engine).ConvertLocalizationKeysWithStringBuilder(text));
}

std::string GetCountryName(engine::Engine& engine, const KestrovanCountry* country) {
    if (!country)
        return "";
    const std::string key = KestrovanGame::GetCountryLocalizationString(country->GetCountryName());
    const std::string name = Localize(engine, key);
    // A key that comes back unchanged, or an empty result, counts as untranslated; the country's
    // own name is then shown instead of a raw key.
    return name.empty() || name == key ? country->GetCountryName() : name;
}

engine::SceneObject* MakeDie(engine::Engine& engine, const std::vector<engine::ObjectTemplate>& dice, std::int32_t die,
                             KestrovanAnimationLocator* locator) {
    // Templates are indexed by the number of the die, so entry 0 is never used: with seven entries
    // 1 to 6 pass, while 0 and 7 give null. The range tests must stay ahead of the subscript.
    if (die < 1 || static_cast<std::size_t>(die) >= dice.size() || !dice[static_cast<std::size_t>(die)] || !locator)
        return nullptr;
    engine::SceneObject& copy = locator->GetObject().AddChild(dice[static_cast<std::size_t>(die)](engine));
    // Place refuses a copy without an AnimateObject. The copy is already a child of the locator's
    // object by then, so it only has to be shown.
    if (!Place(&copy, locator))
        copy.SetActive(true);
    return &copy;
}

std::string Describe(const GameEvent::OperationsDisplay& record) {
    return fmt::format(
        "{{player {}, type {:#x}, event {:#x}, points {}, cells {}, index {}, cell {}, source {}, target {}, "
        "roll {:#x}}}",
        record.operations_player_index, record.operations_type, record.operations_event, record.operations_points,
        record.available_cells, record.target_country_index, record.target_cell_instance_id,
        record.source_country_instance_id, record.target_country_instance_id, record.target_country_roll_value);
}

} // namespace kestrovan::overlay_parts
