/*
 * Tells what a person at the screen could see and press, by combining the scene tree with the
 * canvas hit test. A scan walks the active objects once, gives each usable one a kind and sorts it
 * by whether some point of it can be hit. The other functions answer questions about the map,
 * cards, countries, tooltip and texts. No result is kept between calls, so each answer describes
 * the scene at that moment, and its points hold only until something moves.
 */
#include "tests/player/ScreenWidgets.h"

#include "board/KestrovanGame.h"
#include "board/banners/ActionBannerManager.h"
#include "board/cards/KestrovanCard.h"
#include "board/cards/KestrovanMagnifyManager.h"
#include "board/cards/MagnifyBuilder.h"
#include "board/countries/KestrovanCountry.h"
#include "board/countries/KestrovanCountryManager.h"
#include "board/mapview/MapViewBuilder.h"
#include "board/mapview/TransformMap.h"
#include "board/tokens/KestrovanToken.h"
#include "board/trays/BoardTray.h"
#include "decisions/operations/OperationsOverlayTray.h"
#include "decisions/panels/HotseatOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/RichLabel.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/widgets/Tooltip_Location.h"
#include "framework/widgets/Tooltip_Object.h"

#include <functional>
#include <optional>
#include <ranges>

namespace player {
namespace {

using engine::SceneObject;

/// The name of the button with which each operations overlay opens its help text.
constexpr std::string_view k_helpButtonName = "Help Button";
// These are compared with object names exactly. A Previous button under another name would be
// taken for a confirm.
constexpr std::string_view k_undoButtonName = "Button Undo";
constexpr std::string_view k_previousButtonName = "Button Previous";

// An unset handle counts as not shown, so callers can pass a glow without checking it first.
bool IsShown(const engine::Handle<SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}

/// A point of the object's rectangle that lies on the screen and at which the hit test finds it: the middle if it can,
/// else the first of a few other points, as a person presses on the part of a card that nothing covers.
std::optional<engine::Vector2> FindOnScreen(engine::Engine& engine, SceneObject& object, bool bHitTest) {
    if (!object.GetComponent<engine::RectTransform>())
        return std::nullopt;
    const engine::Rect bounds = engine::RectTransform::Of(object).GetScreenBounds();
    const engine::Vector2 screen = engine.GetServices().Get<engine::Input>().GetScreenSize();
    // Shares of the width and height, tried in this order. For bounds at (100, 200) of size 50 by
    // 80, the first point is (125, 240) and the second (125, 268).
    constexpr float k_fractions[][2] = {{0.5f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}, {0.2f, 0.5f},
                                        {0.8f, 0.5f}, {0.2f, 0.85f}, {0.8f, 0.85f}};
    for (const auto& [x, y] : k_fractions) {
        const engine::Vector2 point{bounds.x + bounds.width * x, bounds.y + bounds.height * y};
        // The far edges are outside: on a screen 1920 wide, x may be 0 but not 1920.
        if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y)
            continue;
        // Without the hit test, the first point on the screen is taken even if something covers
        // it.
        if (!bHitTest || HitsObject(engine, point, object))
            return point;
    }
    return std::nullopt;
}

// One pass over the active scene, for a single use: `Run` fills both lists and hands the found one
// out. Each widget that `Classify` accepts ends either in `m_found`, with a point to press, or in
// `m_covered`, with a description.
class Scan {
public:
    explicit Scan(engine::Engine& engine) : m_engine(engine), m_game(kestrovan::KestrovanGame::Find(engine)) {}

    std::vector<ScreenWidget> Run() {
        const engine::Scene& scene = m_engine.GetScenes().GetActiveScene();
        for (int root = 0; root < scene.GetRootCount(); ++root) {
            SceneObject& object = *scene.GetRoot(root);
            // The path without its first character is compared with the root's name. Both flags
            // are set anew for each root and hold for its whole subtree, where `ClassifyButton`
            // reads them.
            m_bInMagnify = object.GetName() == std::string_view(kestrovan::MagnifyBuilder::k_canvasPath).substr(1);
            m_bInRegions =
                object.GetName() == std::string_view(kestrovan::MapViewBuilder::k_regionCanvasPath).substr(1);
            Visit(object);
        }
        // A member is not moved on return by itself, so without the explicit move the list would
        // be copied.
        return std::move(m_found);
    }

    /// After `Run`.
    std::vector<std::string> TakeCovered() { return std::move(m_covered); }

private:
    void Visit(SceneObject& object) {
        // An inactive object hides its descendants too, so the whole branch can be left out.
        if (!object.IsActiveInHierarchy())
            return;
        Classify(object);
        for (int child = 0; child < object.GetChildCount(); ++child)
            Visit(*object.GetChild(child));
    }

    void Classify(SceneObject& object) {
        // The first matching component decides. A card without a glow is therefore not offered as
        // a button, even if it carries one.
        if (const auto* card = object.GetComponent<kestrovan::KestrovanCard>()) {
            if (IsShown(card->m_CardGlowFull) || IsShown(card->m_CardGlowHalf))
                Add(WidgetKind::Card, object);
        } else if (const auto* country = object.GetComponent<kestrovan::KestrovanCountry>()) {
            if (IsShown(country->m_WorkerSpaceGlow))
                Add(WidgetKind::Country, object);
        } else if (const auto* token = object.GetComponent<kestrovan::KestrovanToken>()) {
            if (IsShown(token->m_WorkerGlow))
                Add(WidgetKind::Token, object);
        } else if (const auto* button = object.GetComponent<engine::Button>()) {
            if (button->IsEnabled() && button->CanBeUsed() && !IsPause(*button))
                Add(ClassifyButton(object), object);
        } else if (const auto* toggle = object.GetComponent<engine::Toggle>()) {
            // Beside the trays, a popup's toggles pick among its choices.
            if (toggle->IsEnabled() && toggle->CanBeUsed())
                Add(IsTray(object) ? WidgetKind::Tray : WidgetKind::Button, object);
        }
        // Stands apart from the chain above, so an object can be listed as a banner as well as
        // under another kind.
        if (IsBanner(object))
            Add(WidgetKind::Banner, object);
    }

    WidgetKind ClassifyButton(const SceneObject& object) const {
        // The canvas comes before the name: inside the magnified card's canvas, even a button
        // named as an undo counts as Magnify.
        if (m_bInMagnify)
            return WidgetKind::Magnify;
        if (m_bInRegions)
            return WidgetKind::Region;
        // The board and each operations overlay have one.
        if (object.GetName() == k_undoButtonName)
            return WidgetKind::Undo;
        // Has to come before the last line, which would take the tutorial's buttons for ordinary
        // ones.
        if (const std::optional<WidgetKind> tutorial = ClassifyTutorialButton(object))
            return *tutorial;
        if (const SceneObject* parent = object.GetParent()) {
            // Only the button that the overlay above it refers to as its base hands over; another
            // button under the same parent goes on to the last line.
            if (const auto* hotseat = parent->GetComponent<kestrovan::HotseatOverlay>();
                hotseat && hotseat->m_HotseatBase.Get() == &object)
                return WidgetKind::HandOver;
        }
        return IsTray(object) ? WidgetKind::Tray : WidgetKind::Button;
    }

    /// The panel's lone confirm, or one of its pair of Previous and confirm.
    std::optional<WidgetKind> ClassifyTutorialButton(const SceneObject& object) const {
        if (!m_game)
            return std::nullopt;
        const kestrovan::TutorialPanelRefs& panel = m_game->GetRefs().m_Tutorial;
        if (panel.m_TutorialPanelButton && &panel.m_TutorialPanelButton->GetObject() == &object)
            return WidgetKind::TutorialConfirm;
        // The unset pair is ruled out first, since a button without a parent would otherwise match
        // it, null against null. The pair's buttons are its direct children, and whatever is not
        // named Previous counts as the confirm.
        if (!panel.m_TutorialPanelDoubleButton || object.GetParent() != panel.m_TutorialPanelDoubleButton.Get())
            return std::nullopt;
        return object.GetName() == k_previousButtonName ? WidgetKind::TutorialPrevious : WidgetKind::TutorialConfirm;
    }

    /// A person who plays on leaves the pause button alone.
    bool IsPause(const engine::Button& button) const {
        // The button that closes the pause is left out along with the one that opens it.
        return m_game && (m_game->GetRefs().m_PauseButton.Get() == &button ||
                          m_game->GetRefs().m_ClosePauseButton.Get() == &button);
    }

    bool IsTray(const SceneObject& object) const {
        // Without a game even a help button is no tray, and its caller lists it as an ordinary
        // button.
        if (!m_game)
            return false;
        // The log's switch, an overlay's help button and its tray's switch open and close what decides nothing.
        if (const auto* log = dynamic_cast<const kestrovan::BoardTray*>(m_game->GetRefs().m_Log_Tray.Get());
            log && log->m_Switch && &log->m_Switch->GetObject() == &object)
            return true;
        // These two are known by name, as each overlay brings its own; the other trays are known
        // by the game's references.
        if (object.GetName() == k_helpButtonName || object.GetName() == kestrovan::OperationsOverlayTray::k_switchName)
            return true;
        // The list holds the addresses of the references, any of which may be unset, hence the
        // check before each comparison.
        for (const auto* toggle :
             {&m_game->GetRefs().m_HandTrayToggleButton, &m_game->GetRefs().m_DiscardTrayToggleButton,
              &m_game->GetRefs().m_RemovedCardsTrayToggleButton})
            if (*toggle && &(*toggle)->GetObject() == &object)
                return true;
        return false;
    }

    bool IsBanner(const SceneObject& object) const {
        if (!m_banners)
            return false;
        // The search starts at Generic, so a slot with a lower number is not asked.
        for (std::size_t slot = kestrovan::ActionBannerManager::Generic;
             slot < kestrovan::ActionBannerManager::k_slotCount; ++slot)
            if (m_banners->GetActiveBanner(slot) == &object)
                return true;
        return false;
    }

    void Add(WidgetKind kind, SceneObject& object) {
        // A held card lets the pointer through to the banner under it, so a banner too counts where the hit test
        // finds it, as a person can drop a card only on a banner that nothing covers.
        const std::optional<engine::Vector2> point = FindOnScreen(m_engine, object, true);
        if (!point) {
            m_covered.push_back(DescribeCovered(object));
            return;
        }
        // The stored point is the one that passed the hit test, which need not be the middle, so a
        // press there reaches the widget.
        m_found.push_back({kind, engine::Handle<SceneObject>(&object), *point, object.GetName()});
    }

    /// What the hit test finds at the middle of an object that it does not find, or that it lies off the screen.
    std::string DescribeCovered(SceneObject& object) const {
        const engine::Rect bounds = engine::RectTransform::Of(object).GetScreenBounds();
        const engine::Vector2 middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        // Only the middle is described, although `FindOnScreen` tried the other points too. The
        // text gives the widget's name and the full path of what was hit instead.
        const engine::PointerHit hit = m_engine.GetServices().Get<engine::CanvasSystem>().HitTest(middle);
        return object.GetName() + " under " + (hit.object ? hit.object->GetPath() : std::string("nothing"));
    }

    engine::Engine& m_engine;
    kestrovan::KestrovanGame* m_game;
    // Its initialiser uses `m_engine`, which must therefore stay declared above it, as members are
    // initialised in the order of their declaration.
    kestrovan::ActionBannerManager* m_banners = m_engine.GetScenes().FindComponent<kestrovan::ActionBannerManager>();
    std::vector<ScreenWidget> m_found;
    std::vector<std::string> m_covered;
    bool m_bInMagnify = false;
    bool m_bInRegions = false;
};

/// The map's own object, whose picture lies under the countries and counters.
SceneObject* FindMap(engine::Engine& engine) {
    kestrovan::KestrovanGame* game = kestrovan::KestrovanGame::Find(engine);
    // A hidden map is treated like a missing one, so the callers need to check only for null.
    if (!game || !game->GetRefs().m_MapRoot || !game->GetRefs().m_MapRoot->GetObject().IsActiveInHierarchy())
        return nullptr;
    return &game->GetRefs().m_MapRoot->GetObject();
}

} // namespace

std::vector<ScreenWidget> FindScreenWidgets(engine::Engine& engine) {
    return Scan(engine).Run();
}

std::vector<std::string> FindCoveredWidgets(engine::Engine& engine) {
    Scan scan(engine);
    // The returned widgets are dropped; the call is needed because it also fills the covered list.
    // This is a scan of its own, so it matches an earlier `FindScreenWidgets` only if the scene
    // has not changed in between.
    scan.Run();
    return scan.TakeCovered();
}

std::vector<engine::Vector2> FindOpenMap(engine::Engine& engine) {
    SceneObject* map = FindMap(engine);
    if (!map)
        return {};
    // A grid fine enough to find the sea between the boxes, coarse enough to cost little at each look.
    constexpr int k_columns = 24;
    // Together with the columns this makes at most 336 hit tests a call.
    constexpr int k_rows = 14;
    SceneObject* canvas = map->GetParent();
    // A zoomed map reaches beyond its canvas, so the grid is laid over the canvas and its points
    // stay within the visible part. The map's own bounds serve only when it has no parent.
    const engine::Rect visible = engine::RectTransform::Of(canvas ? *canvas : *map).GetScreenBounds();
    const engine::Vector2 screen = engine.GetServices().Get<engine::Input>().GetScreenSize();
    const auto& canvases = engine.GetServices().Get<engine::CanvasSystem>();
    std::vector<engine::Vector2> points;
    for (int row = 0; row < k_rows; ++row) {
        for (int column = 0; column < k_columns; ++column) {
            // The added half puts each point in the middle of its cell. Over a width of 1920
            // starting at 0, the columns lie 80 apart, from 40 to 1880.
            const engine::Vector2 point{visible.x + visible.width * (static_cast<float>(column) + 0.5f) / k_columns,
                                        visible.y + visible.height * (static_cast<float>(row) + 0.5f) / k_rows};
            if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y)
                continue;
            // The hit must be the map itself. `HitsObject` would not do here, since it also
            // accepts anything below the map in the scene.
            if (canvases.HitTest(point).object.Get() == map)
                points.push_back(point);
        }
    }
    return points;
}

bool IsMapZoomedIn(engine::Engine& engine) {
    SceneObject* map = FindMap(engine);
    SceneObject* canvas = map ? map->GetParent() : nullptr;
    // A map that is missing, hidden or without a parent counts as not zoomed in.
    if (!canvas)
        return false;
    // A hair of slack for the rounding of the full view's scale.
    return engine::RectTransform::Of(*map).GetScreenBounds().width >
           engine::RectTransform::Of(*canvas).GetScreenBounds().width + 1;
}

std::vector<ScreenWidget> FindShownCards(engine::Engine& engine) {
    std::vector<ScreenWidget> cards;
    // A std::function, since the lambda calls itself by name through its reference capture.
    const std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
        if (!object.IsActiveInHierarchy())
            return;
        if (object.GetComponent<kestrovan::KestrovanCard>()) {
            // A card that cannot be hit at any of the tried points is left out without a note,
            // unlike in `Scan`.
            if (const std::optional<engine::Vector2> point = FindOnScreen(engine, object, true))
                cards.push_back({WidgetKind::Card, object, *point, object.GetName()});
            // Nothing inside a card is searched, so its parts cost no time and a card nested in
            // another would not be listed.
            return;
        }
        for (int child = 0; child < object.GetChildCount(); ++child)
            visit(*object.GetChild(child));
    };
    const engine::Scene& scene = engine.GetScenes().GetActiveScene();
    for (int root = 0; root < scene.GetRootCount(); ++root)
        visit(*scene.GetRoot(root));
    return cards;
}

bool IsMagnifiedCardAtRest(engine::Engine& engine) {
    const kestrovan::KestrovanGame* game = kestrovan::KestrovanGame::Find(engine);
    const auto* magnify = game ? game->GetMagnifyManager().Get() : nullptr;
    // The tutorial has a shadow of its own, so either one will do. Without a game or a magnify
    // manager the answer is false.
    return magnify && (IsShown(magnify->m_MagnifiedCardShadow) || IsShown(magnify->m_MagnifiedCardShadowTutorial));
}

std::vector<ScreenWidget> FindShownCountries(engine::Engine& engine) {
    std::vector<ScreenWidget> countries;
    kestrovan::KestrovanGame* game = kestrovan::KestrovanGame::Find(engine);
    if (!game || !game->GetRefs().m_CountryManager)
        return countries;
    // The candidates come from the country manager, not from a walk of the scene, so the result
    // follows the manager's order.
    for (const auto& country : game->GetRefs().m_CountryManager->GetActiveCountries()) {
        if (!country || !country->GetObject().IsActiveInHierarchy())
            continue;
        if (const std::optional<engine::Vector2> point = FindOnScreen(engine, country->GetObject(), true))
            countries.push_back({WidgetKind::Country, country->GetObject(), *point, country->GetObject().GetName()});
    }
    return countries;
}

const kestrovan::Tooltip_Object* FindTooltip(engine::Engine& engine) {
    const SceneObject* box = engine.GetScenes().FindWithTag(kestrovan::Tooltip_Location::k_tooltipObjectTag);
    // Null both when no object has the tag and when the tagged one lacks the component. Whether
    // the box is active is not checked here.
    return box ? box->GetComponent<kestrovan::Tooltip_Object>() : nullptr;
}

bool IsTooltipReadable(engine::Engine& engine, const kestrovan::Tooltip_Object& tooltip, std::string_view name) {
    const engine::RichLabel* label = tooltip.m_displayText.Get();
    // The name may stand anywhere in the text, so a tooltip with more lines than the name passes
    // too.
    if (!label || label->GetText().find(name) == std::string::npos)
        return false;
    const engine::Rect box = engine::RectTransform::Of(tooltip.GetObject()).GetScreenBounds();
    const engine::Vector2 screen = engine.GetServices().Get<engine::Input>().GetScreenSize();
    const auto& rect = engine::RectTransform::Of(label->GetObject());
    // Screen pixels per unit of the label. A label 40 high that is drawn 30 pixels high has a
    // scale of 0.75, so type of size 16 comes to 12 pixels and passes, while size 15 comes to
    // 11.25 and fails. A height of 0 gives the scale 0, which avoids the division and fails the
    // size test.
    const float scale = rect.GetRect().height > 0 ? rect.GetScreenBounds().height / rect.GetRect().height : 0;
    // A hair of slack for the rounding of the canvas's scale at the window's edges.
    constexpr float k_slack = 0.01f;
    return box.x >= -k_slack && box.y >= -k_slack && box.Max().x <= screen.x + k_slack &&
           box.Max().y <= screen.y + k_slack && label->GetFontSize() * scale >= 12;
}

std::string ReadShownTexts(engine::Engine& engine) {
    std::string texts;
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
        if (!object.IsActiveInHierarchy())
            return;
        if (const auto* label = object.GetComponent<engine::Label>())
            texts.append(label->GetText()).push_back('\n');
        for (int child = 0; child < object.GetChildCount(); ++child)
            visit(*object.GetChild(child));
    };
    const engine::Scene& scene = engine.GetScenes().GetActiveScene();
    for (int root = 0; root < scene.GetRootCount(); ++root)
        visit(*scene.GetRoot(root));
    return texts;
}

std::vector<ScreenWidget> OfKind(const std::vector<ScreenWidget>& widgets, WidgetKind kind) {
    std::vector<ScreenWidget> matches;
    // Copies in the given order, so the scene's order is kept.
    std::ranges::copy_if(widgets, std::back_inserter(matches),
                         [kind](const ScreenWidget& widget) { return widget.kind == kind; });
    return matches;
}

bool HitsObject(engine::Engine& engine, engine::Vector2 point, const engine::SceneObject& object) {
    const engine::PointerHit hit = engine.GetServices().Get<engine::CanvasSystem>().HitTest(point);
    // The hit may be a part of the object, such as the text on a button, so descendants count as
    // well. A point that hits nothing gives false.
    return hit.object && (hit.object.Get() == &object || hit.object->IsDescendantOf(object));
}

const char* GetWidgetKindName(WidgetKind kind) {
    // There is no default case, so that a compiler can warn when a new kind lacks a name. The
    // question mark after the switch is left for values outside the enumeration.
    switch (kind) {
    case WidgetKind::Card: return "card";
    case WidgetKind::Country: return "country";
    case WidgetKind::Token: return "token";
    case WidgetKind::Button: return "button";
    case WidgetKind::HandOver: return "hand-over";
    case WidgetKind::Banner: return "banner";
    case WidgetKind::Undo: return "undo";
    case WidgetKind::Tray: return "tray";
    case WidgetKind::Magnify: return "magnify";
    case WidgetKind::Region: return "region";
    case WidgetKind::TutorialConfirm: return "tutorial-confirm";
    case WidgetKind::TutorialPrevious: return "tutorial-previous";
    }
    return "?";
}

} // namespace player
