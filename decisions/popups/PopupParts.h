#pragma once

#include "board/Forward.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RichLabel;
} // namespace engine

namespace kestrovan {

class AnimationLocator;
class ColorByFaction;
class Popup_Base;
class UILocalizedText;
class WorldMap;

/// What the popups share: showing and hiding what may be missing, dice made from templates indexed by their value, a
/// country's name and colour, and objects put into the locators that lay them out.
namespace popup {

/// Element v shows the value v; element 0 stays empty.
using DieFaces = std::vector<engine::ObjectTemplate>;

void SetShown(const engine::Handle<engine::SceneObject>& object, bool bShown);
bool IsShown(const engine::Handle<engine::SceneObject>& object);

/// Puts an object into a locator's slot and shows it: through its animation companion when it has one, so that the
/// locator's layout takes it in, else as a plain child at the locator's origin.
void PlaceInLocator(engine::SceneObject& object, AnimationLocator& locator);

/// A copy of the face of `value` in the locator, or null for a value without a face or without a locator.
engine::SceneObject* AddDie(const DieFaces& faces, std::int32_t value, AnimationLocator* locator);

/// Moves a popup into the host's hidden slot (true) or back, when the host agrees; `bIsHidden` follows, the popup's
/// frame slides away or back, and the label of its tab, when it has one, says what a press does next.
void StepAside(Popup_Base& popup, bool& bIsHidden, bool bHidden, UILocalizedText* tabLabel);

/// Slides a popup's frame down to the bottom edge of its parent, so that only its top strip, with its hide button,
/// stays in sight while it waits in the host's hidden slot; or back to the middle.
void SlideAway(engine::SceneObject& frame, bool bAway);

/// Hands the running tutorial's step flags to the popup, which hides what the step asks it to; nothing outside a
/// tutorial.
void ApplyTutorialFlags(Popup_Base& popup, const KestrovanGame& game);

/// Destroys the object, when it is still there, and forgets it.
void DestroyHeld(engine::Handle<engine::SceneObject>& object);
void DestroyAll(std::vector<engine::Handle<engine::SceneObject>>& objects);

/// A country shown in a popup: its name, its outline as the map draws it, and its colour by the side that it
/// travels for.
struct CountryBlock {
    engine::Handle<engine::RichLabel> m_Name;
    engine::Handle<ColorByFaction> m_Colorizer;
    /// Where the outline is drawn, scaled to fit.
    engine::Handle<engine::SceneObject> m_Image;
    std::shared_ptr<const WorldMap> m_Map;

    /// The localized name and the outline, or nothing when there is no country.
    void Fill(engine::Engine& engine, const KestrovanCountry* country) const;
};

/// The text of a key, or of a text with markup, in the current language.
std::string Localize(engine::Engine& engine, std::string_view text);

/// `format` with every "{0}" replaced by `first` and every "{1}" by `second`.
std::string FormatComposite(std::string_view format, std::string_view first, std::string_view second = {});

} // namespace popup
} // namespace kestrovan
