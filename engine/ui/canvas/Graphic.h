#pragma once

#include "engine/math/Color.h"
#include "engine/ui/canvas/Drawable.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

/// A drawable that fills its object's rectangle in one colour and takes the pointer there, such as an image or a label.
///
/// A class that overrides one of the hooks here calls the inherited one too.
class Graphic : public Drawable {
public:
    using RequiredComponent = RectTransform;

    RectTransform& GetRectTransform() const;

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    /// Multiplies the colour. It belongs to the control that shows its state on this graphic.
    void SetStateTint(Color tint) { m_stateTint = tint; }

    /// A graphic takes rays however transparent it is.
    bool TakesRays() const { return m_bTakesRays; }
    void SetTakesRays(bool bTakesRays) { m_bTakesRays = bTakesRays; }

    /// A one-sided graphic is neither drawn nor hit while it is turned over. Two of them back to back make a card.
    void SetOneSided(bool bOneSided) { m_bOneSided = bOneSided; }

    void Draw(DrawList& list, float opacity) final;
    bool IsHit(const Projection& projection, Vector2 screenPoint) const final;

protected:
    /// Adds the commands of a graphic that can be seen. `color` already has the state tint and the opacity in it.
    virtual void Paint(DrawList& list, const Matrix& transform, Color color) = 0;
    /// Everything that Paint draws lies in here, so a graphic that has been scrolled out of sight is not painted.
    virtual Rect GetPaintedBounds() { return GetRectTransform().GetRect(); }

    void MarkLayoutDirty() const;

    void OnActivate() override { MarkLayoutDirty(); }
    void OnDeactivate() override { MarkLayoutDirty(); }

private:
    bool IsTurnedAway(const Projection& projection) const;

    Color m_color = Color::White();
    Color m_stateTint = Color::White();
    bool m_bTakesRays = true;
    bool m_bOneSided = false;
};

} // namespace engine
