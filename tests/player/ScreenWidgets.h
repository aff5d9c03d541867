#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace kestrovan {
class Tooltip_Object;
}

namespace player {

/// What a person could do with a widget that the screen shows.
enum class WidgetKind {
    Card,     ///< A lit card, to be dragged onto a banner.
    Country,  ///< A lit country, to be clicked.
    Token,    ///< A lit counter, to be clicked.
    Button,   ///< A shown decision or popup button, to be pressed.
    HandOver, ///< The hot-seat screen that the next player taps to take over.
    Banner,   ///< A shown action banner, a drop target while a card is held.
    Undo,
    Tray,    ///< A tray or the log, opened and closed now and then.
    Magnify, ///< A button of the magnified card: close, previous, next or one of its actions.
    Region,  ///< A region button of the map, pressed now and then.
    /// The tutorial panel's confirm button, alone or beside Previous.
    TutorialConfirm,
    /// The tutorial panel's Previous button, which shows the text before.
    TutorialPrevious,
};

/// A widget that is drawn this frame, active and on screen, with the screen point at which the hit test finds it.
struct ScreenWidget {
    WidgetKind kind = WidgetKind::Button;
    engine::Handle<engine::SceneObject> object;
    engine::Vector2 point;
    /// How the counts name it: the object's name.
    std::string name;
};

/// Reads the widgets off the screen: what is active in the loaded scenes, lies on the screen and is what the hit test
/// finds at its own middle. A card, country or counter counts only while its glow is shown, and a button only while it
/// can be pressed.
std::vector<ScreenWidget> FindScreenWidgets(engine::Engine& engine);

/// The lit or usable widgets that the hit test does not find, each with what it finds at the widget's middle.
std::vector<std::string> FindCoveredWidgets(engine::Engine& engine);

/// The points of a coarse grid over the map at which the hit test finds the map itself, not a country or a counter on
/// it: open sea or land between the boxes, where a drag pans and the wheel zooms. None while something covers the map.
std::vector<engine::Vector2> FindOpenMap(engine::Engine& engine);

/// Whether the map is drawn wider than its canvas, so that part of it lies off the screen.
bool IsMapZoomedIn(engine::Engine& engine);

/// Every card that lies on the screen where the hit test finds it, lit or not, as a person sees the cards that a press
/// magnifies.
std::vector<ScreenWidget> FindShownCards(engine::Engine& engine);

/// Whether the magnified card's shadow shows, which it does once the card has come to rest.
bool IsMagnifiedCardAtRest(engine::Engine& engine);

/// Every country box that the hit test finds at some point of it, lit or not, as a person's pointer passes it.
std::vector<ScreenWidget> FindShownCountries(engine::Engine& engine);

/// The scene's tooltip box, or null.
const kestrovan::Tooltip_Object* FindTooltip(engine::Engine& engine);

/// Whether the shown tooltip names the country, in type of at least 12 pixels, and lies inside the window.
bool IsTooltipReadable(engine::Engine& engine, const kestrovan::Tooltip_Object& tooltip, std::string_view name);

/// Every text that the screen shows, in the order of the scene, as a person would see that a gesture changed something.
std::string ReadShownTexts(engine::Engine& engine);

/// The widgets of that kind among them.
std::vector<ScreenWidget> OfKind(const std::vector<ScreenWidget>& widgets, WidgetKind kind);

/// Whether the hit test at the point finds the object or something inside it.
bool HitsObject(engine::Engine& engine, engine::Vector2 point, const engine::SceneObject& object);

const char* GetWidgetKindName(WidgetKind kind);

} // namespace player
