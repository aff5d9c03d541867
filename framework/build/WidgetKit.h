#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/PlainLabel.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/build/ButtonLook.h"
#include "framework/build/Place.h"
#include "framework/build/TextLook.h"
#include "framework/build/Theme.h"

#include <string>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace kestrovan {

class UILocalizedText;

/// The widgets that every builder makes its controls from. Each is made under a parent, at a Place, and the call
/// answers with the component that the caller goes on to fill or wire, its object being one GetObject away.
class WidgetKit {
public:
    /// A place without a picture, which holds other widgets.
    static engine::SceneObject& Group(engine::SceneObject& parent, std::string name, const build::Place& place);
    /// A flat panel of one colour.
    static engine::Image& Panel(engine::SceneObject& parent, std::string name, const build::Place& place,
                                engine::Color color);
    /// A panel of the theme with its edge drawn around it, whose object holds the rest of a popup or a window.
    static engine::Image& Frame(engine::SceneObject& parent, std::string name, const build::Place& place,
                                const build::Theme& theme);
    /// A label whose text the code writes: a rich one, or of type `L` (engine::PlainLabel) where the text is shown as
    /// it stands.
    template <class L = engine::RichLabel>
    static L& Label(engine::SceneObject& parent, std::string name, const build::Place& place,
                    const build::TextLook& look, std::string text = {}) {
        L& label = Group(parent, std::move(name), place).template AddComponent<L>(std::move(text), look.ToStyle());
        label.SetTakesRays(look.bTakesRays);
        return label;
    }
    /// A label that shows a key's text in the current language, on a label of the look's kind. An empty key shows
    /// nothing until one is set. The label holds the key itself until it joins a scene, so that a template's texts
    /// can be read before it is shown.
    static UILocalizedText& KeyText(engine::SceneObject& parent, std::string name, std::string key,
                                    const build::Place& place, const build::TextLook& look);
    /// A button with a key's text on it, of the look's size where the place gives none.
    static engine::Button& Button(engine::SceneObject& parent, std::string name, std::string key,
                                  const build::Place& place, const build::ButtonLook& look);
    /// The key text of a button made by Button.
    static UILocalizedText& GetButtonText(engine::Button& button);

    /// A locator of type `L` (an AnimationLocator) that places what it receives itself.
    template <class L>
    static L& Locator(engine::SceneObject& parent, std::string name, const build::Place& place) {
        return Group(parent, std::move(name), place).template AddComponent<L>();
    }
    /// A locator that lays what it receives out on a grid, or in a row.
    template <class L>
    static L& Locator(engine::SceneObject& parent, std::string name, const build::Place& place,
                      const engine::GridLayout& layout) {
        engine::SceneObject& object = Group(parent, std::move(name), place);
        object.AddComponent<engine::GridLayoutGroup>(layout);
        return object.AddComponent<L>();
    }
    template <class L>
    static L& Locator(engine::SceneObject& parent, std::string name, const build::Place& place,
                      const engine::LinearLayout& layout) {
        engine::SceneObject& object = Group(parent, std::move(name), place);
        object.AddComponent<engine::LinearLayoutGroup>(layout);
        return object.AddComponent<L>();
    }
};

} // namespace kestrovan
