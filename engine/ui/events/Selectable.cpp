/*
 * Keeps the state of a control and shows it as a tint. The pointer handlers only set flags;
 * `LateFrameStep` combines them with usability and focus each frame and fades the graphic towards
 * the resulting colour. The focus is held by the `KeyboardFocus` service, so it is asked for there
 * and not stored here. `FindNeighbor` looks through the usable controls under the outermost
 * canvas.
 */
#include "engine/ui/events/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/events/KeyboardFocus.h"

namespace engine {
namespace {

KeyboardFocus& GetKeyboardFocus(const Component& component) {
    return component.GetEngine().GetServices().Get<KeyboardFocus>();
}

void CollectUsableControls(const SceneObject& object, std::vector<Selectable*>& controls) {
    if (!object.IsActiveSelf())
        return;
    // A control that cannot be used is left out, but its children are still searched. An inactive
    // object ends the search for its whole branch.
    if (Selectable* control = object.GetComponent<Selectable>(); control && control->CanBeUsed())
        controls.push_back(control);
    for (int i = 0; i < object.GetChildCount(); ++i)
        CollectUsableControls(*object.GetChild(i), controls);
}

Vector2 GetScreenCenter(const Selectable& control) {
    return RectTransform::Of(control.GetObject()).GetScreenBounds().Center();
}

} // namespace

bool Selectable::CanBeUsed() const {
    return m_bInteractable && IsActiveAndEnabled() && CanvasGroupState::Of(GetObject()).bInteractable;
}

Graphic* Selectable::GetTargetGraphic() const {
    return m_targetGraphic ? m_targetGraphic.Get() : GetObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic gets white back while it is still the target. Clearing `m_bTintShown` then
    // makes the next `LateFrameStep` tint the new one, even if the state has not changed.
    ShowTint(Color::White());
    m_targetGraphic = graphic;
    m_bTintShown = false;
}

bool Selectable::HasFocus() const {
    return GetKeyboardFocus(*this).GetFocused() == this;
}

void Selectable::Focus() {
    GetKeyboardFocus(*this).SetFocused(this);
}

Selectable* Selectable::FindNeighbor(Direction direction) const {
    std::vector<Selectable*> controls;
    if (const Canvas* canvas = GetObject().FindInParents<Canvas>())
        CollectUsableControls(canvas->GetOutermost().GetObject(), controls);

    // The score falls with the distance and with the angle away from the direction.
    const Vector2 center = GetScreenCenter(*this);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* control : controls) {
        const Vector2 way = GetScreenCenter(*control) - center;
        const float ahead = direction == Direction::Up ? way.y : -way.y;
        // This also skips the control itself, whose distance of zero would make the division below
        // invalid.
        if (ahead <= 0)
            continue;
        // A control 100 straight ahead scores 100 / 10000 = 0.01, and one 100 ahead and 100 aside
        // 100 / 20000 = 0.005. On a tie the one found first stays.
        if (const float score = ahead / (way.x * way.x + way.y * way.y); score > bestScore) {
            best = control;
            bestScore = score;
        }
    }
    return best;
}

void Selectable::OnPress(PointerEvent& event) {
    // A press that is not accepted stays unhandled, so it travels on to the ancestors.
    if (Accepts(event)) {
        m_bPressed = true;
        event.bHandled = true;
    }
}

void Selectable::OnRelease(PointerEvent& event) {
    // Usability is not asked here, so a control switched off during a press still drops its
    // pressed state.
    if (event.button == PointerButton::Left)
        m_bPressed = false;
}

// A clone comes with the state of its original, and a control that was hidden has missed its release and its exit.
void Selectable::OnActivate() {
    m_bHovered = false;
    m_bPressed = false;
    m_bTintShown = false;
}

void Selectable::OnDeactivate() {
    DropFocus();
    ShowTint(Color::White());
}

// The state is polled, because it also depends on every canvas group above the control.
void Selectable::LateFrameStep() {
    if (HasFocus() && !CanBeUsed())
        DropFocus();

    const Color tint = GetStateTint();
    if (!std::exchange(m_bTintShown, true)) {
        m_fadeFrom = tint;
        m_fadeTo = tint;
    } else if (tint != m_fadeTo) {
        // A fade that is interrupted goes on from the colour it had reached, so the old progress
        // has to be used before it is reset.
        m_fadeFrom = Lerp(m_fadeFrom, std::exchange(m_fadeTo, tint), m_fadeProgress);
        m_fadeProgress = 0;
    } else if (m_fadeProgress == 1) {
        return;
    }
    // Without a fade time the step is 1, which finishes at once and avoids dividing by zero.
    const float step = m_colors.fadeSeconds > 0 ? GetEngine().GetClock().GetDeltaTime() / m_colors.fadeSeconds : 1;
    m_fadeProgress = Clamp01(m_fadeProgress + step);
    ShowTint(m_fadeProgress == 1 ? m_fadeTo : Lerp(m_fadeFrom, m_fadeTo, m_fadeProgress));
}

void Selectable::DropFocus() {
    if (HasFocus())
        GetKeyboardFocus(*this).SetFocused(nullptr);
}

Color Selectable::GetStateTint() const {
    Color tint = m_colors.normal;
    // The first match wins: disabled, pressed, hovered, then focused.
    if (!CanBeUsed())
        tint = m_colors.disabled;
    else if (m_bPressed)
        tint = m_colors.pressed;
    else if (m_bHovered)
        tint = m_colors.highlighted;
    else if (HasFocus())
        tint = m_colors.selected;
    // The multiplier changes the colour only; the alpha of the chosen tint is kept.
    return (tint * m_colors.multiplier).WithAlpha(tint.a);
}

void Selectable::ShowTint(Color tint) const {
    if (Graphic* graphic = GetTargetGraphic())
        graphic->SetStateTint(tint);
}

} // namespace engine
