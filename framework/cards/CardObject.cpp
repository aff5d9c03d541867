/*
 * Keeps a card view's selectable and magnified state and sets its highlight from the options the
 * game offers. Magnifying goes through the manager given to SetupCallbacks to its MagnifyManager,
 * which flies the card, while the DragObject on the same object supplies the placeholder that
 * keeps the slot. m_bMagnified and m_bMagnifying change separately: the first covers the whole
 * time away, the second only a flight.
 */
#include "framework/cards/CardObject.h"

#include "engine/core/Engine.h"
#include "engine/ui/widgets/Image.h"
#include "framework/cards/CardManager.h"
#include "framework/cards/MagnifyManager.h"
#include "framework/dragdrop/DragObject.h"
#include "framework/dragdrop/InterfaceSelectionHints.h"
#include "library/GameOptions.h"

namespace kestrovan {

void CardObject::SetupCallbacks(CardManager& manager) {
    m_CardManager = manager;
}

void CardObject::SetSelectable(bool bSelectable, engine::Color highlightColor) {
    m_bSelectable = bSelectable;
    // The flag is already stored, so a card without a highlight object still answers IsSelectable.
    if (!m_CardHighlight)
        return;
    if (bSelectable) {
        if (auto* image = m_CardHighlight->GetComponent<engine::Image>())
            image->SetColor(highlightColor);
    }
    m_CardHighlight->SetActive(bSelectable);
}

bool CardObject::Magnify(bool bAllowShowingCardBack, bool bTutorialMagnify) {
    auto* drag = GetObject().GetComponent<DragObject>();
    if (!CanMagnify(bAllowShowingCardBack) || !drag)
        return false;
    m_bMagnified = true;
    engine::SceneObject& object = GetObject();
    // Slot, position and scale are read before the flight starts, because the flight may move the
    // card and the placeholder must get the old values.
    engine::SceneObject* const parent = object.GetParent();
    const int siblingIndex = object.GetSiblingIndex();
    const engine::Vector3 position = object.GetTransform().GetPosition();
    const engine::Vector3 scale = object.GetTransform().GetLocalScale();

    if (MagnifyManager* magnify = m_CardManager ? m_CardManager->GetMagnifyManager() : nullptr) {
        m_bMagnifying = true;
        // Callbacks run inside this call and already find the flag set. The result then replaces
        // it, so a card that could not fly is magnified but not in flight, and Magnify still
        // returns true.
        m_bMagnifying = magnify->StartMagnifyCard(*this, bTutorialMagnify);
    }

    // The placeholder holds the card's slot while the card is away.
    if (engine::SceneObject* placeholder = drag->GetReturnPlaceholder(true)) {
        placeholder->SetParent(parent);
        placeholder->SetSiblingIndex(siblingIndex);
        placeholder->GetTransform().SetPosition(position);
        placeholder->GetTransform().SetLocalScale(scale);
    }
    return true;
}

bool CardObject::Unmagnify(bool, bool) {
    m_bMagnified = false;
    m_bMagnifying = true;
    if (MagnifyManager* magnify = m_CardManager ? m_CardManager->GetMagnifyManager() : nullptr)
        magnify->RemoveMagnifiedCard(*this);
    return true;
}

void CardObject::SetCardInstanceID(std::int32_t instanceID) {
    m_CardInstanceID = instanceID;
    if (auto* drag = GetObject().GetComponent<DragObject>())
        drag->SetDragSelectionID(static_cast<std::uint16_t>(instanceID));
}

// With hints A and B where only B has a row, the card takes B's colour. A moving card that is
// skipped keeps its former state, and id 0 comes out unselectable.
void CardObject::UpdateSelectionState(bool bHighlight, bool bExcludeIfAnimating) {
    if (const auto* drag = GetObject().GetComponent<DragObject>();
        bExcludeIfAnimating && drag && (drag->IsAnimating() || drag->IsDragging()))
        return;
    if (bHighlight && m_CardInstanceID != 0) {
        if (const auto* options = GetEngine().GetServices().Find<GameOptions>()) {
            for (const SelectionHint hint : options->GetSelectionHints(static_cast<std::uint16_t>(m_CardInstanceID))) {
                if (const auto* row = InterfaceSelectionHints::FindSelectionHintDefinition(static_cast<int>(hint))) {
                    SetSelectable(true, row->m_HighlightColor);
                    return;
                }
            }
        }
    }
    SetSelectable(false, engine::Color::White());
}

CardManager* CardObject::GetCardManager() const {
    return m_CardManager.Get();
}

} // namespace kestrovan
