#pragma once

#include "board/animation/BoardDisplayTypes.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/events/PointerHandlers.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kestrovan {

class AnimateObject;
class AnimationLocator;
class ColorByFaction;
class DragObject;
class KestrovanTokenManager;

/// A counter of the board: a cell, troop, plot, cadre or marker of the library, or a display token. It shows its face
/// or its back, a plot's value, a backlash marker and a glow, and turns clicks into the options it stands for.
class KestrovanToken : public engine::Component, public engine::ClickHandler {
public:
    using Family = KestrovanToken;

    static constexpr float k_DoubleClickWaitTime = 0.4f;
    /// The travel colour indices: a piece about to leave, and the place where one arrives.
    static constexpr std::uint32_t k_travelLeaving = 1;
    static constexpr std::uint32_t k_travelArriving = 2;

    void SetTokenManager(KestrovanTokenManager* manager);
    KestrovanTokenManager* GetTokenManager() const;
    std::int32_t GetTokenType() const { return m_TokenType; }
    void SetTokenType(std::int32_t type) { m_TokenType = type; }
    bool IsTokenFacedown() const { return m_bFacedown; }
    std::int32_t GetTokenInstanceID() const { return m_TokenInstanceID; }
    std::int32_t GetOwnerInstanceID() const { return m_OwnerInstanceID; }
    void SetOwner(std::int32_t ownerInstanceID) { m_OwnerInstanceID = ownerInstanceID; }
    bool IsSelectable() const { return m_bSelectable; }
    bool IsCurrentlyDragging() const { return m_bCurrentlyDragging; }
    bool IsDoubleClickPending() const { return m_bDoubleClickPending; }

    /// A marker that carries a card fetches the card here.
    virtual void SetTokenInstanceID(std::int32_t instanceID);
    /// Shows face object i and hides the others.
    void SetTokenVisibleFace(std::int32_t face);
    /// The first face object that is shown, or 0.
    std::int32_t GetTokenVisibleFace() const;
    void SetTokenFacedown(bool bFacedown);
    void SetPlotBacklashVisible(bool bVisible);
    bool GetPlotBacklashVisible() const;
    /// Marks the token in the travel colour of that index; 0 takes the mark off.
    void SetTravelColor(std::uint32_t colorIndex);
    /// A copy that holds the token's place at the end of its coming move: it becomes the placeholder of the token's
    /// animation, so that the token travels into it. It is a display token of the same manager, type and facing. Null
    /// without an animation companion.
    engine::SceneObject* GenerateDuplicatePlaceholder();
    /// Hides the glow, or tints it and shows it; the selectable flag follows.
    void SetSelectable(bool bSelectable, engine::Color highlightColor);
    /// The glow alone.
    void SetGlowOverride(bool bOn, engine::Color highlightColor);
    /// Selectable in the hint's colour when an option is open for the token, red for a cadre while one may be removed.
    void UpdateSelectionState(bool bHighlight);
    /// The colour in which the options light the token, or nothing when none does.
    std::optional<engine::Color> FindHighlightColor(bool bHighlight) const;
    /// Whether a click is taken by an option.
    bool SelectToken();
    /// Hands the plot to the active US overlay as the target of an Alert. False when no overlay takes it.
    bool OfferAlertTarget();
    void SetDragType(ECardDragType type);
    ECardDragType GetDragType() const { return m_DragType; }
    void SetTargetScale(float scale);

    void OnClick(engine::PointerEvent& event) override;

    // Scene data, set by the templates.
    engine::Handle<engine::SceneObject> m_TokenImage;
    engine::Handle<engine::SceneObject> m_TokenImageFacedown;
    std::vector<engine::Handle<engine::SceneObject>> m_TokenFaces;
    engine::Handle<engine::SceneObject> m_WorkerGlow;
    engine::Handle<ColorByFaction> m_TravelColorizer;
    std::vector<engine::Handle<engine::SceneObject>> m_PlotBacklashNodes;

protected:
    void OnCreate() override;

    AnimateObject* GetAnimateObject() const;

private:
    engine::Task ClearDoubleClickAfterWait();
    void BeginAnimationCallback(AnimateObject& object, AnimationLocator* source, AnimationLocator* destination);
    void EndAnimationCallback(AnimateObject& object, AnimationLocator* source, AnimationLocator* destination);
    void BeginDragCallback(DragObject& drag, engine::PointerEvent* event);
    /// Tints the token in the colour of the zone under it, while it is dragged.
    void DragHintCallback(DragObject& drag, engine::PointerEvent* event);
    /// Chooses the option of the lit zone that took the drop; a drop that chooses nothing puts back what was picked up.
    void EndDragCallback(DragObject& drag, engine::PointerEvent* event);

    std::int32_t m_TokenInstanceID = 0;
    std::int32_t m_OwnerInstanceID = 0;
    bool m_bFacedown = false;
    bool m_bSelectable = false;
    std::int32_t m_TokenType = 0;
    ECardDragType m_DragType = ECardDragType::Always;
    bool m_bCurrentlyDragging = false;
    bool m_bDoubleClickPending = false;
    engine::Handle<KestrovanTokenManager> m_TokenManager;
};

} // namespace kestrovan
