/*
 * Turns what a tutorial shows on the screen into pointer events, one gesture at a time, at the end
 * of the engine's frames. OnFrameEnd takes the first of these that applies: post a queued event,
 * carry on a held drag, sit out the pause, finish a check that a gesture changed nothing, and only
 * then call Decide for a new gesture. Click and BeginDrag merely fill m_pending, so a gesture
 * spans many frames and Decide does not run halfway through one. The strings and sets of texts and
 * widget names remember what was already tried, which keeps the player from repeating a gesture
 * that led nowhere.
 */
#include "tests/player/TutorialPlayer.h"

#include "board/KestrovanGame.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/events/PointerSystem.h"
#include "engine/ui/widgets/RichLabel.h"
#include "framework/localization/UILocalizedText.h"

#include <fmt/format.h>

#include <algorithm>

namespace player {
namespace {

using kestrovan::KestrovanGame;

/// The pointer moves this far in each step of a drag, well past the drag threshold.
constexpr int k_dragSteps = 6;
/// A held card whose banners do not show within this many frames is let go where it is.
constexpr int k_bannerWaitFrames = 20;
/// The headless frame's fixed length.
constexpr float k_frameSeconds = 1.0f / 60;
/// The name of the ring that a step's callout puts on a card.
constexpr std::string_view k_cardCalloutName = "Callout Card";
// Looked up by name among the widgets of kind Magnify; while none has it, MagnifyMarkedCard closes
// nothing.
constexpr std::string_view k_magnifyCloseName = "Magnify Close";

// Searches depth first below the object, whose own name is not tested. An inactive child is
// skipped with all that hangs under it, so a callout that exists but is hidden does not count.
bool HasShownDescendant(const engine::SceneObject& object, std::string_view name) {
    for (int child = 0; child < object.GetChildCount(); ++child) {
        const engine::SceneObject& each = *object.GetChild(child);
        if (!each.IsActiveInHierarchy())
            continue;
        if (each.GetName() == name || HasShownDescendant(each, name))
            return true;
    }
    return false;
}

std::string NameOf(const ScreenWidget& widget) {
    return std::string(GetWidgetKindName(widget.kind)) + ':' + widget.name;
}

/// With the points, a counter that has moved on to the next slot of its track counts as a change too.
std::string NameLit(const std::vector<ScreenWidget>& widgets, bool bWithPoints = false) {
    std::string names;
    for (const ScreenWidget& widget : widgets) {
        names += NameOf(widget);
        if (bWithPoints)
            names += fmt::format("@{:.0f},{:.0f}", widget.point.x, widget.point.y);
        names += ' ';
    }
    return names;
}

} // namespace

void TutorialCounts::Print(std::ostream& out) const {
    out << "confirms " << confirms << ", Previous " << previous << ", drags " << drags << ", clicks " << clicks
        << ", magnifies " << magnifies << ", unlit clicks " << unlitClicks;
}

TutorialPlayer::TutorialPlayer(engine::Engine& engine, TutorialPlayerSettings settings)
    : m_engine(engine), m_settings(std::move(settings)) {
    // The callback holds this, so the destructor must remove it before the object goes.
    m_hook = engine.GetPhase(engine::FramePhase::End).Add([this] { OnFrameEnd(); });
}

TutorialPlayer::~TutorialPlayer() {
    m_engine.GetPhase(engine::FramePhase::End).Remove(m_hook);
}

// Empty both without a game and without a tutorial step, so a tutorial that ends during a still
// check counts as a changed step.
std::optional<std::size_t> TutorialPlayer::ReadStep() const {
    const KestrovanGame* game = KestrovanGame::Find(m_engine);
    const auto step = game ? game->GetTutorialStep() : std::nullopt;
    return step ? std::optional(step->index) : std::nullopt;
}

// An empty result stands for no visible panel, and Decide relies on that. The text of the
// RichLabel comes first; the key's text is used only where the object has no such component.
std::string TutorialPlayer::ReadPanelText() const {
    const KestrovanGame* game = KestrovanGame::Find(m_engine);
    if (!game)
        return {};
    const kestrovan::TutorialPanelRefs& panel = game->GetRefs().m_Tutorial;
    if (!panel.m_TutorialPanel || !panel.m_TutorialPanel->IsActiveInHierarchy() || !panel.m_TutorialPanelText_Label)
        return {};
    const auto* label = panel.m_TutorialPanelText_Label->GetObject().GetComponent<engine::RichLabel>();
    return label ? label->GetText() : panel.m_TutorialPanelText_Label->GetKeyText();
}

void TutorialPlayer::OnFrameEnd() {
    // Cleared even while inactive, so each flag holds only for the frame in which Decide or
    // UseLitWidget set it.
    m_bShowingText = m_bShowingAction = false;
    if (!m_bActive)
        return;
    // The queue goes before the pause and the still check, so their frames are counted only once
    // the last event of the gesture has been posted.
    if (!m_pending.empty()) {
        m_engine.GetServices().Get<engine::Input>().Post(std::move(m_pending.front()));
        m_pending.pop_front();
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
    // With settleFrames at 30, the first 29 passes return and the 30th finishes the check and
    // decides in the same frame.
    if (m_stillCheck) {
        if (++m_stillCheck->frames < m_settings.settleFrames)
            return;
        FinishStillCheck();
    }
    Decide();
}

void TutorialPlayer::Decide() {
    const KestrovanGame* game = KestrovanGame::Find(m_engine);
    if (!game || !game->IsInitialized())
        return;
    const std::vector<ScreenWidget> widgets = FindScreenWidgets(m_engine);
    const std::string text = ReadPanelText();
    const auto previous = OfKind(widgets, WidgetKind::TutorialPrevious);
    const auto confirm = OfKind(widgets, WidgetKind::TutorialConfirm);
    // Each text has Previous pressed once. With texts A, B and C, where A has no such button, C
    // goes back to B, B was already tried on the way and is confirmed, and C is then confirmed
    // too. Without the set the player would go back and forth forever.
    if (!text.empty() && !previous.empty() && !m_previousTexts.contains(text)) {
        m_bShowingText = true;
        m_previousTexts.insert(text);
        ++m_counts.previous;
        Click(previous.front().point);
        return;
    }
    if (!text.empty() && !confirm.empty()) {
        m_bShowingText = true;
        // The first test is needed because an unset holdStep would equal a missing step. The time
        // adds up by 1/60 s a frame, so 6 s takes about 360 frames.
        if (m_settings.holdStep && ReadStep() == m_settings.holdStep && m_heldSeconds < m_settings.holdSeconds) {
            m_heldSeconds += k_frameSeconds;
            return;
        }
        m_heldSeconds = 0;
        ++m_counts.confirms;
        Click(confirm.front().point);
        return;
    }
    // Without the panel, the tutorial shows what the opponent or the library does, and asks for nothing.
    if (text.empty() || MagnifyMarkedCard(widgets))
        return;
    UseLitWidget(widgets);
}

bool TutorialPlayer::MagnifyMarkedCard(const std::vector<ScreenWidget>& widgets) {
    const std::string text = ReadPanelText();
    // The card that was magnified to see that the step stays goes back first.
    if (const auto magnify = OfKind(widgets, WidgetKind::Magnify); !magnify.empty()) {
        // The bare text means that an unmarked card was opened for this step. After the marked
        // card the string ends in " (done)", so that card is left open and Decide goes on to the
        // lit widgets.
        if (m_magnifyTriedText != text)
            return false;
        const auto close = std::ranges::find(magnify, k_magnifyCloseName, &ScreenWidget::name);
        if (close == magnify.end())
            return false;
        Click(close->point);
        m_magnifyTriedText += " (closed)";
        return true;
    }
    std::vector<ScreenWidget> marked, others;
    for (ScreenWidget& card : FindShownCards(m_engine))
        (HasShownDescendant(*card.object, k_cardCalloutName) ? marked : others).push_back(std::move(card));
    if (marked.empty())
        return false;
    // The prefix test accepts the text with " (closed)" behind it, so the unmarked card is tried
    // once and the next call goes for the marked one. Without an unmarked card the marked one is
    // clicked at once.
    if (!m_magnifyTriedText.starts_with(text) && !others.empty()) {
        m_magnifyTriedText = text;
        ++m_counts.unlitClicks;
        Click(others.front().point);
        BeginStillCheck("magnifying " + others.front().name + ", which no callout marks");
        return true;
    }
    m_magnifyTriedText = text + " (done)";
    ++m_counts.magnifies;
    Click(marked.front().point);
    return true;
}

void TutorialPlayer::UseLitWidget(const std::vector<ScreenWidget>& widgets) {
    std::vector<ScreenWidget> lit;
    // The order of the kinds is the order of preference: a lit card is tried before a lit country,
    // and a button last.
    for (WidgetKind kind : {WidgetKind::Card, WidgetKind::Country, WidgetKind::Token, WidgetKind::Button})
        std::ranges::copy(OfKind(widgets, kind), std::back_inserter(lit));
    if (lit.empty())
        return;
    m_bShowingAction = true;
    if (const std::string names = NameLit(lit); names != m_unlitTriedFor) {
        // Stored before the attempt, so that a screen with no unlit country is not searched again
        // for the same lit widgets.
        m_unlitTriedFor = names;
        if (ClickUnlit(lit))
            return;
    }
    // A gesture that left the screen as it was did nothing, so the next one tries another lit widget, as a person who
    // clicked a country that the overlay already shows goes on to its Commit.
    const std::string screen = NameLit(lit, true) + ReadShownTexts(m_engine);
    if (screen != m_litScreen) {
        m_litScreen = screen;
        m_usedOnScreen.clear();
    }
    auto untried =
        std::ranges::find_if(lit, [&](const ScreenWidget& each) { return !m_usedOnScreen.contains(NameOf(each)); });
    // All lit widgets were used and the screen is still the same, so the round starts again from
    // the first.
    if (untried == lit.end()) {
        m_usedOnScreen.clear();
        untried = lit.begin();
    }
    const ScreenWidget& widget = *untried;
    m_usedOnScreen.insert(NameOf(widget));
    if (widget.kind == WidgetKind::Card) {
        ++m_counts.drags;
        BeginDrag(widget);
        return;
    }
    ++m_counts.clicks;
    Click(widget.point);
}

// Lit and unlit are told apart by the scene object rather than the name. At most one country is
// clicked in a call.
bool TutorialPlayer::ClickUnlit(const std::vector<ScreenWidget>& lit) {
    for (const ScreenWidget& country : FindShownCountries(m_engine)) {
        if (std::ranges::any_of(lit, [&](const ScreenWidget& each) { return each.object == country.object; }))
            continue;
        ++m_counts.unlitClicks;
        Click(country.point);
        // The step and the call count are read after Click but still before the click happens,
        // since Click has only queued its events.
        BeginStillCheck("a click on " + country.name + ", which was not lit");
        return true;
    }
    return false;
}

void TutorialPlayer::BeginStillCheck(std::string what) {
    m_stillCheck = StillCheck{.what = std::move(what),
                              .step = ReadStep(),
                              .decisionCalls = m_settings.countDecisionCalls ? m_settings.countDecisionCalls() : 0};
}

void TutorialPlayer::FinishStillCheck() {
    // Needs a check in progress. Emptying the member here lets Decide, which runs next, begin
    // another.
    const StillCheck check = *std::exchange(m_stillCheck, std::nullopt);
    const std::optional<std::size_t> step = ReadStep();
    const std::size_t calls = m_settings.countDecisionCalls ? m_settings.countDecisionCalls() : 0;
    if (step != check.step)
        m_failures.push_back(fmt::format("{} moved the tutorial from step {} to {}", check.what, check.step.value_or(0),
                                         step.value_or(0)));
    if (calls != check.decisionCalls)
        m_failures.push_back(
            fmt::format("{} reached the library with {} decisions", check.what, calls - check.decisionCalls));
}

void TutorialPlayer::Click(engine::Vector2 point) {
    // This is the frame that queues the gesture; its first event is posted at the end of the next
    // one.
    m_lastGestureFrame = m_engine.GetClock().GetFrameCount();
    m_pending.push_back(engine::MouseMoveEvent{point});
    m_pending.push_back(engine::MouseButtonEvent{point, engine::PointerButton::Left, true});
    m_pending.push_back(engine::MouseButtonEvent{point, engine::PointerButton::Left, false});
    // Two clicks on one spot in a row would be a double click.
    m_waitFrames =
        std::max<int>(m_settings.pauseFrames, static_cast<int>(engine::PointerSystem::k_multiClickTime / 16'667) + 1);
}

// Queues a move, a press and six moves that end 48 units along y from the card, but no release.
// The button stays down until ContinueDrag has found a banner or given up.
void TutorialPlayer::BeginDrag(const ScreenWidget& card) {
    m_lastGestureFrame = m_engine.GetClock().GetFrameCount();
    m_pending.push_back(engine::MouseMoveEvent{card.point});
    m_pending.push_back(engine::MouseButtonEvent{card.point, engine::PointerButton::Left, true});
    for (int step = 1; step <= k_dragSteps; ++step)
        m_pending.push_back(engine::MouseMoveEvent{card.point + engine::Vector2{0, 8.0f * static_cast<float>(step)}});
    m_heldCard = card;
    m_heldFrames = 0;
}

void TutorialPlayer::ContinueDrag() {
    const std::vector<ScreenWidget> banners = OfKind(FindScreenWidgets(m_engine), WidgetKind::Banner);
    // Without a banner this returns 19 times and goes on at the 20th. The card is then released
    // where the pointer is, because from and to are the same point.
    if (banners.empty() && ++m_heldFrames < k_bannerWaitFrames)
        return;
    const engine::Vector2 from = m_engine.GetServices().Get<engine::Input>().GetPointerPosition();
    const engine::Vector2 to = banners.empty() ? from : banners.front().point;
    for (int step = 1; step <= k_dragSteps; ++step)
        m_pending.push_back(engine::MouseMoveEvent{from + (to - from) * (static_cast<float>(step) / k_dragSteps)});
    m_pending.push_back(engine::MouseButtonEvent{to, engine::PointerButton::Left, false});
    // Lets OnFrameEnd reach the pause once the moves and the release have been posted.
    m_heldCard.reset();
    m_waitFrames = m_settings.pauseFrames;
}

} // namespace player
