#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/events/PointerHandlers.h"

namespace kestrovan {

class UI_DragSource;

/// A drop area of the front end. It announces a colour while a row is dragged over it, and hands a row dropped on it
/// to the handlers that the scene binds.
class UI_DropTarget final : public engine::Component, public engine::HoverHandler, public engine::DropHandler {
public:
    using DropObjectEvent = engine::CallbackList<UI_DragSource&, UI_DropTarget&>;
    using TargetColorChangeEvent = engine::CallbackList<UI_DropTarget&, engine::Color>;
    using PointerEnterEvent = engine::CallbackList<UI_DropTarget&>;
    using PointerExitEvent = engine::CallbackList<UI_DropTarget&>;

    /// The row of an item drag under way in this event; none for a list gesture, which drops nothing.
    static UI_DragSource* FindDraggedSource(const engine::PointerEvent& event);

    void OnDropped(engine::PointerEvent& event) override;
    void OnHoverEnter(engine::PointerEvent& event) override;
    void OnHoverExit(engine::PointerEvent& event) override;

    // Scene data.

    engine::Color normalColor = engine::Color::White();
    engine::Color highlightColor = engine::Color::FromBytes(255, 235, 4, 255);
    DropObjectEvent m_OnDropEvent;
    TargetColorChangeEvent m_OnColorChangeEvent;
    PointerEnterEvent m_OnPointerEnterEvent;
    PointerExitEvent m_OnPointerExitEvent;
};

} // namespace kestrovan
