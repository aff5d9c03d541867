/*
 * Holds the small operations that the decision popups share, from showing and placing objects to
 * moving a whole popup aside and filling in a country. The free functions keep no state: handles,
 * flags and lists belong to the caller and are changed in place. CountryBlock works on its own
 * handles and skips those that are empty.
 */
#include "decisions/popups/PopupParts.h"

#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountry.h"
#include "board/map/CountryShapeGraphic.h"
#include "engine/core/Engine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/animation/AnimateObject.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/UILocalizedText.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/Popup_Base.h"
#include "framework/widgets/ColorByFaction.h"

namespace kestrovan::popup {

void SetShown(const engine::Handle<engine::SceneObject>& object, bool bShown) {
    if (object)
        object->SetActive(bShown);
}

// Reads the object's own switch, so an object below an inactive parent can still count as shown.
bool IsShown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->IsActiveSelf();
}

void PlaceInLocator(engine::SceneObject& object, AnimationLocator& locator) {
    // An object with an AnimateObject is handed to the locator to place. Any other is attached
    // directly and moved to the locator's origin.
    if (auto* animate = object.GetComponent<AnimateObject>()) {
        locator.PlaceAnimateObject(animate, true, true, false);
    } else {
        object.SetParent(&locator.GetObject(), engine::Keep::LocalValues);
        object.GetTransform().SetLocalPosition({});
    }
    object.SetActive(true);
}

engine::SceneObject* AddDie(const DieFaces& faces, std::int32_t value, AnimationLocator* locator) {
    // The lower bound is tested before the cast to an unsigned type. With the seven slots of
    // PopupDice::MakeFaces, the values 1 to 6 give a die, while 0 and 7 give null.
    if (!locator || value < 1 || static_cast<std::size_t>(value) >= faces.size() || !faces[value])
        return nullptr;
    engine::SceneObject& die = locator->GetObject().AddChild(faces[value](locator->GetEngine()));
    die.SetActive(true);
    return &die;
}

void StepAside(Popup_Base& popup, bool& bIsHidden, bool bHidden, UILocalizedText* tabLabel) {
    PopupManager* host = popup.GetPopupManager();
    if (bHidden == bIsHidden || !host)
        return;
    // The host decides first. If it refuses, the flag, the position and the caption all stay as
    // they were and still agree with each other.
    if (!(bHidden ? host->HideActivePopup(popup) : host->RestoreHiddenPopup(popup)))
        return;
    bIsHidden = bHidden;
    SlideAway(popup.GetObject(), bHidden);
    // The caption names what the next press will do, not the present state.
    if (tabLabel)
        tabLabel->SetKeyText(bHidden ? "${Key_Show}" : "${Key_Hide}");
}

void SlideAway(engine::SceneObject& frame, bool bAway) {
    constexpr float k_strip = 64;
    engine::RectTransform& rect = engine::RectTransform::Of(frame);
    engine::SceneObject* parent = frame.GetParent();
    const float parentHeight = parent ? engine::RectTransform::Of(*parent).GetSize().y : 0;
    // For a frame 620 high, centred in a parent 1080 high, y becomes -(1080 + 620) / 2 + 64 =
    // -786. Its top edge is then at -476, which is 64 above the parent's bottom at -540, so a
    // strip remains visible. Coming back sets y to 0, so the function suits frames that rest at
    // that height.
    const float y = bAway ? -(parentHeight + rect.GetSize().y) / 2 + k_strip : 0;
    rect.SetAnchoredPosition({rect.GetAnchoredPosition().x, y});
}

void ApplyTutorialFlags(Popup_Base& popup, const KestrovanGame& game) {
    if (const std::optional<std::uint32_t> flags = game.GetTutorialStepFlags())
        popup.HandleTutorialFlags(*flags);
}

void DestroyHeld(engine::Handle<engine::SceneObject>& object) {
    if (object)
        object->Destroy();
    // Clearing the handle makes a second call do nothing.
    object = nullptr;
}

void DestroyAll(std::vector<engine::Handle<engine::SceneObject>>& objects) {
    for (engine::Handle<engine::SceneObject>& object : objects)
        DestroyHeld(object);
    objects.clear();
}

// Without a country the old outline is removed and the name emptied, but the colour stays as it
// was.
void CountryBlock::Fill(engine::Engine& engine, const KestrovanCountry* country) const {
    if (m_Image) {
        // The outline's country is fixed when it is made, so each country gets a new one.
        m_Image->DestroyChildren();
        // A country that the map does not know gets its name and colour but no outline.
        if (country && m_Map && m_Map->FindCountry(country->GetCountryName())) {
            engine::SceneObject& outline = m_Image->CreateChild("Outline");
            engine::RectTransform::Of(outline).Stretch();
            outline.AddComponent<CountryShapeGraphic>(m_Map, country->GetCountryName()).SetTakesRays(false);
        }
    }
    if (m_Name)
        m_Name->SetText(country
                            ? Localize(engine, KestrovanGame::GetCountryLocalizationString(country->GetCountryName()))
                            : std::string());
    if (m_Colorizer && country)
        m_Colorizer->Colorize(country->GetTravelColorIndexDestination());
}

std::string Localize(engine::Engine& engine, std::string_view text) {
    // Copied into a string of its own, so the caller does not depend on how long the service keeps
    // its result.
    return std::string(LocalizationService::Instance(engine).ConvertLocalizationKeysWithStringBuilder(text));
}

// Replaces the placeholders in a single pass, so inserted text is not searched again: "{0} of {1}"
// with "3" and "{0}" gives "3 of {0}". Other text in braces, such as {2}, is copied as it stands.
std::string FormatComposite(std::string_view format, std::string_view first, std::string_view second) {
    std::string result;
    result.reserve(format.size() + first.size() + second.size());
    for (std::size_t at = 0; at < format.size();) {
        // Near the end substr returns fewer than three characters, which match neither placeholder
        // and are copied one by one.
        if (format.substr(at, 3) == "{0}" || format.substr(at, 3) == "{1}") {
            result += format[at + 1] == '0' ? first : second;
            at += 3;
        } else {
            result += format[at++];
        }
    }
    return result;
}

} // namespace kestrovan::popup
