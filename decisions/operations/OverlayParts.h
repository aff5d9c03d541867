#pragma once

#include "board/Forward.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class RichLabel;
} // namespace engine

namespace kestrovan {

namespace GameEvent {
struct OperationsDisplay;
}

/// What both operations overlays do alike with the board's pieces at run time.
namespace overlay_parts {

/// The row or attempt at the index, or null where the index is outside the list.
template <class T>
T* GetAt(std::vector<T>& items, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? &items[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

/// Places a token in a locator at once, with its position and rotation, and shows it. Without an animation companion
/// or a locator the token stays where it is, and the answer is false.
/// Sets the label's text where the row has the label; the rows of a side lack the labels that it never shows.
void SetText(const engine::Handle<engine::RichLabel>& label, const std::string& text);
/// The counter on the object, if there is one.
KestrovanToken* AsToken(engine::SceneObject* object);

bool Place(engine::SceneObject* token, KestrovanAnimationLocator* locator);
/// Destroys a display token through the manager that made it, or directly without one; null is ignored.
void DestroyToken(KestrovanTokenManager* tokens, engine::SceneObject* token);
/// Null for the id 0 or without a country manager.
KestrovanCountry* FindCountry(const KestrovanCountryManager* countries, std::int32_t instanceID);
std::string Localize(engine::Engine& engine, std::string_view text);
/// The country's name in the current language, or its own name where the text tables have none.
std::string GetCountryName(engine::Engine& engine, const KestrovanCountry* country);
/// A copy of the die's template, shown in the locator; null for a die without a template, or without a locator.
engine::SceneObject* MakeDie(engine::Engine& engine, const std::vector<engine::ObjectTemplate>& dice, std::int32_t die,
                             KestrovanAnimationLocator* locator);

/// Every field of the record, for a line of the log about a record that the overlay cannot show as it stands.
std::string Describe(const GameEvent::OperationsDisplay& record);

} // namespace overlay_parts
} // namespace kestrovan
