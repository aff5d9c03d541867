#pragma once

#include "decisions/popups/PopupParts.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class RichLabel;
class Scene;
} // namespace engine

namespace kestrovan {

class AnimationLocator;
class UILocalizedText;

/// The pieces from which the decision popups are built in code, in the look of the board: flat panels on paper, ink
/// text, faction-coloured dice with white pips.
class PopupWidgets {
public:
    static constexpr float k_bodySize = 20;
    static constexpr float k_headingSize = 28;
    static constexpr engine::Vector2 k_buttonSize{200, 56};
    static constexpr float k_dieSize = 48;

    /// The frame of a popup, centred in its parent.
    static engine::SceneObject& AddFrame(engine::SceneObject& parent, std::string name, engine::Vector2 size);
    static engine::SceneObject& AddPanel(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                                         engine::Vector2 position, engine::Vector2 size, engine::Color color);
    /// A place without a picture.
    static engine::SceneObject& AddPlace(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                                         engine::Vector2 position, engine::Vector2 size);
    /// A rich label that shows the text of a key, when one is given, in the current language.
    static UILocalizedText& AddKeyLabel(engine::SceneObject& parent, std::string name, std::string key,
                                        engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                        float fontSize = k_bodySize);
    /// A rich label for finished text.
    static engine::RichLabel& AddLabel(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size, float fontSize = k_bodySize);
    static engine::Button& AddButton(engine::SceneObject& parent, std::string name, std::string key,
                                     engine::Vector2 anchor, engine::Vector2 position,
                                     engine::Vector2 size = k_buttonSize);
    /// The label of a button made by AddButton.
    static UILocalizedText& GetButtonLabel(engine::Button& button);
    /// A locator that lays what it receives out in a row.
    static AnimationLocator& AddLocator(engine::SceneObject& parent, std::string name, engine::Vector2 anchor,
                                        engine::Vector2 position, engine::Vector2 size);
    /// The six faces of a die in a side's colour.
    static popup::DieFaces MakeDieFaces(engine::Color color);
};

} // namespace kestrovan
