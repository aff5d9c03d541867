#pragma once

#include "engine/math/Color.h"
#include "engine/ui/events/PointerHandlers.h"

#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
}

namespace kestrovan {

/// A drop zone, such as an action banner. While it offers a hint it is lit: its glow object and its activate list are
/// shown. A dragged object that hovers over it or is dropped on it takes its hint.
class DragTargetZone final : public engine::Component, public engine::HoverHandler, public engine::DropHandler {
public:
    /// Lit while the hint is not 0. A non-zero override id goes to the object dropped here.
    void SetDragSelectionHint(std::uint16_t hint, engine::Color color, std::uint16_t overrideID);
    std::uint16_t GetDragSelectionHint() const { return m_DragSelectionHint; }
    std::uint16_t GetDragSelectionOverrideID() const { return m_DragSelectionOverrideID; }

    void SetTargetGlowObject(engine::SceneObject* glow);
    void AddToActivateList(engine::SceneObject& object);

    void OnHoverEnter(engine::PointerEvent& event) override;
    void OnHoverExit(engine::PointerEvent& event) override;
    void OnDropped(engine::PointerEvent& event) override;

private:
    /// Applies the hint and the override id that the scene gave the zone.
    void OnCreate() override;

    std::uint16_t m_DragSelectionHint = 0;
    std::uint16_t m_DragSelectionOverrideID = 0;
    engine::Handle<engine::SceneObject> m_TargetGlowObject;
    std::vector<engine::Handle<engine::SceneObject>> m_ActivateList;
};

} // namespace kestrovan
