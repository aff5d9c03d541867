#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class Button;
class Image;
class RichLabel;
class SceneObject;
} // namespace engine

namespace kestrovan {

class KestrovanAnimationLocator;
class UILocalizedText;

/// The pieces that the operations overlays are built from, in one look: flat panels, dark ink on paper rows, light
/// text on the faction's colour. Positions are from the parent's top-left corner, y downward, at 1920 x 1080.
namespace overlay_widgets {

inline constexpr float k_bodyFontSize = 18;
inline constexpr float k_headingFontSize = 26;
inline constexpr float k_noteFontSize = 15;
inline constexpr float k_buttonFontSize = 16;

engine::SceneObject& AddPlace(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                              engine::Vector2 size);
engine::Image& AddPanel(engine::SceneObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size,
                        engine::Color color);
/// A label whose text the code writes.
engine::RichLabel& AddLabel(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, float fontSize, engine::Color color, bool bCentered = false);
/// A label that shows a text key in the current language; an empty key shows nothing until one is set.
UILocalizedText& AddText(engine::SceneObject& parent, std::string name, std::string key, engine::Vector2 position,
                         engine::Vector2 size, float fontSize, engine::Color color, bool bCentered = false);
/// A button with a text key on it.
engine::Button& AddButton(engine::SceneObject& parent, std::string name, std::string key, engine::Vector2 position,
                          engine::Vector2 size, engine::Color color);
/// A place where tokens and dice are put, side by side.
KestrovanAnimationLocator& AddLocator(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                                      engine::Vector2 size);

} // namespace overlay_widgets
} // namespace kestrovan
