#pragma once

#include "board/tutorial/TutorialCalloutTargets.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <optional>

namespace kestrovan {

/// A fixed callout of the tutorials: a ring that lies around the board element its step talks about, wherever the map,
/// a tray or an overlay has put that element this frame. It stands in the tutorial's canvas, in front of the popups and
/// the magnified card that it may mark, and it lets the pointer through to what it marks.
class TutorialCalloutFrame final : public engine::Component {
public:
    /// The ring's width and its dark edge outside it, in reference units: at least 3 pixels at 1280 x 720.
    static constexpr float k_ringWidth = 6;
    static constexpr float k_edgeWidth = 2;
    /// Between the element and the ring, so that the ring covers none of it.
    static constexpr float k_gap = 3;
    static constexpr engine::Color k_color{1.0f, 0.74f, 0.05f, 1};

    explicit TutorialCalloutFrame(const TutorialCalloutTarget& target) : m_target(target) {}

    const TutorialCalloutTarget& GetTarget() const { return m_target; }
    /// The first of the target's elements that shows, or null.
    engine::SceneObject* FindTarget() const;
    /// Where the marked part of that element lies on the screen, in pixels; none when it does not show.
    std::optional<engine::Rect> FindMarkedBounds() const;

    /// Puts a ring of the callouts' look around the object's rectangle, outside it.
    static void AddRing(engine::SceneObject& object, engine::Color color);

private:
    // Shown during a frame's steps, it is placed before that frame is laid out and drawn.
    void LateFrameStep() override { Follow(); }
    void Follow();

    const TutorialCalloutTarget& m_target;
};

} // namespace kestrovan
