#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/ColorBlock.h"
#include "engine/ui/events/PointerHandlers.h"

#include <string_view>

namespace engine {

class Graphic;

/// Whether a setter tells the control's subscribers. A screen that fills in its own controls says No.
enum class Notify { No, Yes };

/// The base of the controls: it can be switched off, takes the keyboard focus, and tints a graphic to show its state.
///
/// A class that overrides one of the hooks or pointer handlers here calls the inherited one too.
class Selectable : public Component, public PressHandler, public HoverHandler {
public:
    using Family = Selectable;

    enum class Direction { Up, Down };

    /// The control's own switch.
    bool IsInteractable() const { return m_bInteractable; }
    void SetInteractable(bool bInteractable) { m_bInteractable = bInteractable; }
    /// It is active, enabled and interactable, and no canvas group has switched it off.
    bool CanBeUsed() const;

    const ColorBlock& GetColors() const { return m_colors; }
    void SetColors(const ColorBlock& colors) { m_colors = colors; }
    /// The graphic that is tinted. Unless one is set, it is the one on the control's own object.
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    bool HasFocus() const;
    void Focus();
    /// The nearest usable control in that direction under the same outermost canvas.
    Selectable* FindNeighbor(Direction direction) const;

    void OnPress(PointerEvent& event) override;
    void OnRelease(PointerEvent& event) override;
    void OnHoverEnter(PointerEvent&) override { m_bHovered = true; }
    void OnHoverExit(PointerEvent&) override { m_bHovered = false; }

protected:
    /// True for the left button or a finger on a control that can be used.
    bool Accepts(const PointerEvent& event) const { return event.button == PointerButton::Left && CanBeUsed(); }

    void DropFocus();

    virtual void OnFocusGained() {}
    /// Also when the control is deactivated or switched off while it has the focus.
    virtual void OnFocusLost() {}
    /// A key has gone down, or has been repeated, while the control has the focus.
    virtual void OnKey(KeyCode) {}
    virtual void OnText(std::string_view /*utf8*/) {}

    void OnActivate() override;
    void OnDeactivate() override;
    void LateFrameStep() override;

private:
    friend class KeyboardFocus;

    Color GetStateTint() const;
    void ShowTint(Color tint) const;

    ColorBlock m_colors;
    Handle<Graphic> m_targetGraphic;
    bool m_bInteractable = true;
    bool m_bHovered = false;
    bool m_bPressed = false;

    Color m_fadeFrom;
    Color m_fadeTo;
    /// From 0 to 1.
    float m_fadeProgress = 1;
    /// The first tint after an activation is shown without a fade.
    bool m_bTintShown = false;
};

} // namespace engine
