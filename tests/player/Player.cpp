#include "tests/player/Player.h"

#include "board/KestrovanGame.h"
#include "board/countries/KestrovanCountry.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/TokenArt.h"
#include "decisions/operations/OperationsOverlayJihadist.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/events/PointerSystem.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/widgets/Tooltip_Location.h"
#include "framework/widgets/Tooltip_Object.h"
#include "library/GameOptions.h"
#include "tests/player/SdlEventQueue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace player {
namespace {

using kestrovan::KestrovanGame;

/// The pointer moves this far in each step of a drag, well past the drag threshold.
constexpr int k_dragSteps = 6;
/// A held card whose banners do not show within this many frames is let go where it is.
constexpr int k_bannerWaitFrames = 20;
/// A magnified card that has not come to rest within this many frames is used as it is.
constexpr int k_magnifyFlightFrames = 120;
/// The frames that the player looks for a lit widget before it zooms the map out to find one off the screen.
constexpr int k_lookAroundFrames = 20;
/// How long the player looks into a tray that it opened before it closes it again.
constexpr int k_trayLookFrames = 30;
/// Half a second of rest shows a tooltip; this is the longest that the player waits for one, with room for a counter
/// that flies in under the pointer and makes it start again.
constexpr int k_tooltipWaitFrames = 90;
/// The decisions after a click on a Jihad's cell within which its ring must go for the click to have chosen it.
constexpr int k_jihadCellFrames = 3;
/// How far a pan drags the map, in pixels.
constexpr float k_shortestPan = 120;
constexpr float k_longestPan = 420;

/// The text that the prompt shows once the game is over.
constexpr std::string_view k_gameOverText = "The game is over.";

bool IsShown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}

std::string GetPromptText(KestrovanGame& game) {
    return IsShown(game.GetRefs().m_DecisionBar.m_OptionPrompt) && game.GetRefs().m_DecisionBar.m_OptionPromptText
               ? game.GetRefs().m_DecisionBar.m_OptionPromptText->GetText()
               : std::string();
}

} // namespace

Player::Player(engine::Engine& engine, PlayerSettings settings)
    : m_engine(engine), m_settings(settings), m_random(settings.seed) {
    m_hook = engine.GetPhase(engine::FramePhase::End).Add([this] { OnFrameEnd(); });
}

Player::~Player() {
    m_engine.GetPhase(engine::FramePhase::End).Remove(m_hook);
}

void Player::OnFrameEnd() {
    Observe();
    if (m_bGameOver)
        return;
    if (!m_pending.empty()) {
        auto& input = m_engine.GetServices().Get<engine::Input>();
        if (m_settings.bThroughSdlQueue)
            PushToSdlQueue(m_pending.front(), input.GetScreenSize());
        else
            input.Post(std::move(m_pending.front()));
        m_pending.pop_front();
        return;
    }
    if (m_hover) {
        ContinueHover();
        return;
    }
    if (m_heldCard) {
        ContinueDrag();
        return;
    }
    if (m_waitFrames > 0) {
        --m_waitFrames;
        return;
    }
    Decide();
}

void Player::Observe() {
    KestrovanGame* game = KestrovanGame::Find(m_engine);
    if (!game || !game->IsInitialized())
        return;
    if (const auto& popups = game->GetPopupManager()) {
        const int active = static_cast<int>(popups->GetActivePopup());
        if (active != m_lastPopup && active != 0)
            ++m_counts.popups[active];
        m_lastPopup = active;
        if (active == static_cast<int>(kestrovan::EPopups::GAME_OVER))
            m_bGameOver = true;
    }
    if (const auto& overlay = game->GetOperationsOverlayJihadist(); overlay && overlay->IsOverlayActive())
        ++m_counts.overlays["jihadist"];
    if (const auto& overlay = game->GetOperationsOverlayUS(); overlay && overlay->IsOverlayActive())
        ++m_counts.overlays["us"];
    if (GetPromptText(*game) == k_gameOverText)
        m_bGameOver = true;
}

bool Player::IsLibraryWaiting() const {
    // Only the stall check asks the library's side; what the player chooses comes from the screen alone.
    const KestrovanGame* game = KestrovanGame::Find(m_engine);
    if (!game || !game->IsInitialized())
        return false;
    const auto& options = m_engine.GetServices().Get<kestrovan::GameOptions>();
    return options.GetOptionCount() > 0 || kestrovan::IsPlayerGate(game->GetPumpGate());
}

void Player::Decide() {
    CheckJihadCell();
    const std::vector<ScreenWidget> widgets = FindScreenWidgets(m_engine);
    // The magnify covers everything else until it is closed.
    if (const auto magnify = OfKind(widgets, WidgetKind::Magnify); !magnify.empty()) {
        m_idleFrames = 0;
        UseMagnify(magnify);
        return;
    }
    m_magnifyFlightFrames = 0;
    if (m_openTray) {
        // The tray that the player looked into is closed before anything else, once its switch shows again.
        const auto trays = OfKind(widgets, WidgetKind::Tray);
        if (const auto tray = std::ranges::find(trays, *m_openTray, &ScreenWidget::name); tray != trays.end()) {
            m_openTray.reset();
            Click(tray->point);
            return;
        }
    }
    std::vector<ScreenWidget> decisions;
    for (WidgetKind kind :
         {WidgetKind::Card, WidgetKind::Country, WidgetKind::Token, WidgetKind::Button, WidgetKind::HandOver})
        std::ranges::copy(OfKind(widgets, kind), std::back_inserter(decisions));

    if (decisions.empty()) {
        if (!IsLibraryWaiting()) {
            m_idleFrames = 0;
            return;
        }
        ++m_idleFrames;
        // What is lit may lie off the zoomed-in map, so a person zooms out to look for it.
        if (m_idleFrames >= k_lookAroundFrames && IsMapZoomedIn(m_engine) && Zoom(false))
            return;
        // With nothing lit but Undo, a person takes the move back after a while and tries another.
        if (const auto undo = OfKind(widgets, WidgetKind::Undo);
            !undo.empty() && m_idleFrames == m_settings.deadEndFrames) {
            KestrovanGame* game = KestrovanGame::Find(m_engine);
            ++m_counts.deadEnds[game ? GetPromptText(*game) : std::string()];
            if (m_firstDeadEnd.empty())
                m_firstDeadEnd = DescribeScreen(widgets);
            ++m_counts.undos;
            m_idleFrames = 0;
            Click(undo.front().point);
            return;
        }
        if (m_idleFrames == m_settings.stallFrames)
            m_stall = fmt::format("no lit widget for {} frames while the library waits; {}", m_settings.stallFrames,
                                  DescribeScreen(widgets));
        return;
    }
    m_idleFrames = 0;

    if (const auto undo = OfKind(widgets, WidgetKind::Undo); !undo.empty() && Chance(m_settings.undoChance)) {
        ++m_counts.undos;
        Click(undo.front().point);
        return;
    }
    if (const auto trays = OfKind(widgets, WidgetKind::Tray);
        !m_openTray && !trays.empty() && Chance(m_settings.trayChance)) {
        const ScreenWidget& tray = PickFrom(trays);
        ++m_counts.trays[tray.name];
        m_openTray = tray.name;
        Click(tray.point);
        m_waitFrames = k_trayLookFrames;
        return;
    }
    if (const auto cards = OfKind(widgets, WidgetKind::Card); !cards.empty() && Chance(m_settings.magnifyChance)) {
        // Pressed and let go without moving, a card is magnified rather than dragged.
        ++m_counts.magnifies;
        Click(PickFrom(cards).point);
        return;
    }
    const bool bZoomedIn = IsMapZoomedIn(m_engine);
    if (Chance(m_settings.zoomChance) && Zoom(!bZoomedIn || Chance(0.4)))
        return;
    if (bZoomedIn && Chance(m_settings.panChance) && Pan())
        return;
    if (Chance(m_settings.hoverChance)) {
        if (const std::vector<ScreenWidget> countries = FindShownCountries(m_engine); !countries.empty()) {
            Hover(PickFrom(countries), false);
            return;
        }
    }
    if (const auto regions = OfKind(widgets, WidgetKind::Region); !regions.empty() && Chance(m_settings.regionChance)) {
        const ScreenWidget& region = PickFrom(regions);
        ++m_counts.regions[region.name];
        Click(region.point);
        return;
    }
    Choose(decisions);
}

void Player::UseMagnify(const std::vector<ScreenWidget>& buttons) {
    // The card flies to its place first; until its shadow shows, the buttons would do nothing to it.
    if (!IsMagnifiedCardAtRest(m_engine) && ++m_magnifyFlightFrames < k_magnifyFlightFrames)
        return;
    m_magnifyFlightFrames = 0;
    std::vector<ScreenWidget> pages, actions, closes;
    for (const ScreenWidget& button : buttons) {
        if (button.name == "Magnify Previous" || button.name == "Magnify Next")
            pages.push_back(button);
        else if (button.name.starts_with("Action "))
            actions.push_back(button);
        else if (button.name == "Magnify Close")
            closes.push_back(button);
    }
    const ScreenWidget& pressed = !pages.empty() && Chance(m_settings.magnifyPageChance)       ? PickFrom(pages)
                                  : !actions.empty() && Chance(m_settings.magnifyActionChance) ? PickFrom(actions)
                                  : !closes.empty()                                            ? closes.front()
                                                    // A press beside the card puts it back too.
                                                    : buttons.front();
    ++m_counts.magnifyButtons[pressed.name];
    Click(pressed.point);
}

bool Player::Zoom(bool bIn) {
    const std::vector<engine::Vector2> points = FindOpenMap(m_engine);
    if (points.empty())
        return false;
    ++(bIn ? m_counts.zoomIns : m_counts.zoomOuts);
    // The map zooms about the pointer, with either the wheel or the keys.
    Queue(engine::MouseMoveEvent{PickFrom(points)});
    if (Chance(0.5)) {
        Queue(engine::WheelEvent{{0, bIn ? 1.0f : -1.0f}});
    } else {
        const engine::KeyCode key = bIn ? engine::KeyCode::KeypadPlus : engine::KeyCode::KeypadMinus;
        Queue(engine::KeyEvent{key, true});
        Queue(engine::KeyEvent{key, false});
    }
    m_waitFrames = m_settings.pauseFrames;
    return true;
}

bool Player::Pan() {
    const std::vector<engine::Vector2> points = FindOpenMap(m_engine);
    if (points.empty())
        return false;
    ++m_counts.pans;
    const engine::Vector2 from = PickFrom(points);
    const float angle = std::uniform_real_distribution<float>(0, 2 * std::numbers::pi_v<float>)(m_random);
    const float length = std::uniform_real_distribution<float>(k_shortestPan, k_longestPan)(m_random);
    const engine::Vector2 screen = m_engine.GetServices().Get<engine::Input>().GetScreenSize();
    const engine::Vector2 to{std::clamp(from.x + length * std::cos(angle), 0.0f, screen.x - 1),
                             std::clamp(from.y + length * std::sin(angle), 0.0f, screen.y - 1)};
    Drag(from, to);
    return true;
}

void Player::Drag(engine::Vector2 from, engine::Vector2 to) {
    Queue(engine::MouseMoveEvent{from});
    Queue(engine::MouseButtonEvent{from, engine::PointerButton::Left, true});
    for (int step = 1; step <= k_dragSteps; ++step)
        Queue(engine::MouseMoveEvent{from + (to - from) * (static_cast<float>(step) / k_dragSteps)});
    Queue(engine::MouseButtonEvent{to, engine::PointerButton::Left, false});
    m_waitFrames = m_settings.pauseFrames;
}

void Player::Choose(const std::vector<ScreenWidget>& widgets) {
    const ScreenWidget& widget = PickFrom(widgets);
    ++m_counts.selected[std::string(GetWidgetKindName(widget.kind)) + ':' + widget.name];
    if (widget.kind == WidgetKind::HandOver)
        ++m_counts.handOvers;
    if (widget.kind == WidgetKind::Card) {
        BeginDrag(widget);
    } else if (widget.kind == WidgetKind::Country) {
        Hover(widget, true);
    } else if (widget.kind != WidgetKind::Token || !Chance(m_settings.tokenDragChance) || !DragToken(widget)) {
        if (widget.kind == WidgetKind::Token && IsJihadCell(widget)) {
            m_jihadCell = widget.object;
            m_jihadCellFrames = 0;
        }
        Click(widget.point);
    }
}

void Player::Hover(const ScreenWidget& country, bool bClickAfter) {
    Queue(engine::MouseMoveEvent{country.point});
    m_hover = HoverCheck{.country = country, .bClickAfter = bClickAfter};
}

void Player::ContinueHover() {
    HoverCheck& hover = *m_hover;
    const auto* tooltip = FindTooltip(m_engine);
    const auto* country =
        hover.country.object ? hover.country.object->GetComponent<kestrovan::KestrovanCountry>() : nullptr;
    // A country that went away, or that something now covers, was never passed over.
    const bool bGone = !country || !country->GetObject().IsActiveInHierarchy() ||
                       !HitsObject(m_engine, hover.country.point, country->GetObject());
    const bool bShown = tooltip && tooltip->IsDisplaying() && tooltip->GetCurrentLocation() &&
                        &tooltip->GetCurrentLocation()->GetObject() == &country->GetObject();
    if (!bGone && !bShown && ++hover.frames < k_tooltipWaitFrames)
        return;
    if (bShown && IsTooltipReadable(m_engine, *tooltip, country->GetCountryName()))
        ++m_counts.tooltips;
    else if (!bGone)
        ++m_counts.tooltipMisses[country->GetCountryName()];
    const bool bClick = hover.bClickAfter && !bGone;
    const engine::Vector2 point = hover.country.point;
    m_hover.reset();
    if (bClick)
        Click(point);
}

bool Player::IsJihadCell(const ScreenWidget& token) const {
    const KestrovanGame* game = KestrovanGame::Find(m_engine);
    const auto* overlay =
        game ? dynamic_cast<const kestrovan::OperationsOverlayJihadist*>(game->GetOperationsOverlayJihadist().Get())
             : nullptr;
    const auto* cell = token.object ? token.object->GetComponent<kestrovan::KestrovanToken>() : nullptr;
    return overlay && overlay->IsOverlayActive() &&
           overlay->GetActiveDisplayType() == static_cast<std::int32_t>(kestrovan::SelectionHint::Jihad) && cell &&
           cell->GetTokenType() == kestrovan::token_art::k_cell;
}

void Player::CheckJihadCell() {
    if (!m_jihadCell)
        return;
    const auto* cell = m_jihadCell->GetComponent<kestrovan::KestrovanToken>();
    if (!cell || !cell->m_WorkerGlow || !cell->m_WorkerGlow->IsActiveInHierarchy()) {
        ++m_counts.jihadCells;
        m_jihadCell = {};
    } else if (++m_jihadCellFrames > k_jihadCellFrames) {
        m_jihadCell = {};
    }
}

void Player::Click(engine::Vector2 point) {
    Queue(engine::MouseMoveEvent{point});
    Queue(engine::MouseButtonEvent{point, engine::PointerButton::Left, true});
    Queue(engine::MouseButtonEvent{point, engine::PointerButton::Left, false});
    // Two clicks on one spot in a row would be a double click.
    m_waitFrames =
        std::max<int>(m_settings.pauseFrames, static_cast<int>(engine::PointerSystem::k_multiClickTime / 16'667) + 1);
}

void Player::BeginDrag(const ScreenWidget& card) {
    Queue(engine::MouseMoveEvent{card.point});
    Queue(engine::MouseButtonEvent{card.point, engine::PointerButton::Left, true});
    for (int step = 1; step <= k_dragSteps; ++step)
        Queue(engine::MouseMoveEvent{card.point + engine::Vector2{0, 8.0f * static_cast<float>(step)}});
    m_heldCard = card;
    m_heldFrames = 0;
}

bool Player::DragToken(const ScreenWidget& token) {
    const auto* counter = token.object ? token.object->GetComponent<kestrovan::KestrovanToken>() : nullptr;
    if (!counter || !token.object->GetComponent<kestrovan::DragObject>())
        return false;
    using kestrovan::ECardDragType;
    if (counter->GetDragType() == ECardDragType::Never ||
        (counter->GetDragType() == ECardDragType::Selectable && !counter->IsSelectable()))
        return false;
    ++m_counts.tokenDrags;
    // Whatever the counter's options light; a short way over the board otherwise, after which the counter comes back.
    const std::vector<ScreenWidget> banners = OfKind(FindScreenWidgets(m_engine), WidgetKind::Banner);
    const engine::Vector2 screen = m_engine.GetServices().Get<engine::Input>().GetScreenSize();
    const engine::Vector2 to = !banners.empty()
                                   ? PickFrom(banners).point
                                   : engine::Vector2{std::clamp(token.point.x + 40, 0.0f, screen.x - 1), token.point.y};
    Drag(token.point, to);
    return true;
}

void Player::ContinueDrag() {
    const std::vector<ScreenWidget> banners = OfKind(FindScreenWidgets(m_engine), WidgetKind::Banner);
    if (banners.empty() && ++m_heldFrames < k_bannerWaitFrames)
        return;
    const engine::Vector2 from = m_engine.GetServices().Get<engine::Input>().GetPointerPosition();
    engine::Vector2 to = from;
    if (!banners.empty()) {
        const ScreenWidget& banner = PickFrom(banners);
        ++m_counts.banners[banner.name];
        to = banner.point;
    }
    for (int step = 1; step <= k_dragSteps; ++step)
        Queue(engine::MouseMoveEvent{from + (to - from) * (static_cast<float>(step) / k_dragSteps)});
    Queue(engine::MouseButtonEvent{to, engine::PointerButton::Left, false});
    m_heldCard.reset();
    m_waitFrames = m_settings.pauseFrames;
}

std::string Player::DescribeScreen() const {
    return DescribeScreen(FindScreenWidgets(m_engine));
}

std::string Player::DescribeScreen(const std::vector<ScreenWidget>& widgets) const {
    std::ostringstream text;
    if (KestrovanGame* game = KestrovanGame::Find(m_engine)) {
        text << "gate " << kestrovan::GetPumpGateName(game->GetPumpGate()) << "; prompt \"" << GetPromptText(*game)
             << '"';
        if (const auto& popups = game->GetPopupManager())
            text << "; popup slot " << static_cast<int>(popups->GetActivePopup());
        if (const auto& overlay = game->GetOperationsOverlayUS(); overlay && overlay->IsOverlayActive())
            text << fmt::format("; US overlay {:#x}", overlay->GetActiveDisplayType());
        if (const auto& overlay = game->GetOperationsOverlayJihadist(); overlay && overlay->IsOverlayActive())
            text << "; Jihadist overlay";
    }
    text << "; shown:";
    for (const ScreenWidget& widget : widgets)
        text << ' ' << GetWidgetKindName(widget.kind) << ':' << widget.name;
    text << "; covered:";
    for (const std::string& covered : FindCoveredWidgets(m_engine))
        text << ' ' << covered << ';';
    // Only the one who reads the report learns what the library offered: the player never looks.
    text << "; offered:";
    for (const kestrovan::GameOption& option : m_engine.GetServices().Get<kestrovan::GameOptions>().GetOptions())
        text << fmt::format(" {:#x}@{}{}", static_cast<std::uint32_t>(option.selectionHint), option.selectionID,
                            option.isHidden != 0 ? "(hidden)" : "");
    return text.str();
}

} // namespace player
