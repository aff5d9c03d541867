/*
 * Keeps the available tokens as children of the section locators, with no list of its own, so the
 * scene tree is the record of what stands on the track. Adding fills the first section with room,
 * while lookup starts from the last one. Empty section handles are skipped, as are children
 * without a KestrovanToken when tokens are looked up, recoloured or sent to limbo.
 */
#include "board/tracks/KestrovanAvailableUnitTrack.h"

#include "board/animation/KestrovanAnimationLocator.h"
#include "board/tokens/KestrovanToken.h"
#include "board/tokens/KestrovanTokenManager.h"
#include "engine/core/SceneObject.h"
#include "framework/animation/AnimateObject.h"

namespace kestrovan {

KestrovanAnimationLocator* KestrovanAvailableUnitTrack::GetLocatorTrackSection(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_LocatorsTrackSections.size())
        return nullptr;
    return m_LocatorsTrackSections[static_cast<std::size_t>(index)].Get();
}

// When every section is full, or the token has no AnimateObject, the token is left exactly as it
// was, not even activated.
void KestrovanAvailableUnitTrack::AddAvailableTrackToken(KestrovanToken& token) {
    if (m_LocatorsTrackSections.empty())
        return;
    KestrovanAnimationLocator* target = nullptr;
    // Placeholders of tokens on their way count, so that two tokens never head for the last free place.
    for (const auto& section : m_LocatorsTrackSections) {
        if (section && section->GetObject().GetChildCount() < m_MaxUnitsPerSection) {
            target = section.Get();
            break;
        }
    }
    AnimateObject* animate = token.GetObject().GetComponent<AnimateObject>();
    if (!target || !animate)
        return;
    if (animate->IsAnimating()) {
        // A token already on its way to this section has its placeholder there, so it is left to
        // arrive and its travel isn't started again.
        const engine::SceneObject* placeholder = animate->GetPlaceholder(false);
        if (placeholder && placeholder->GetParent() == &target->GetObject())
            return;
    }
    token.GetObject().SetActive(true);
    if (token.GetObject().GetParent() != &target->GetObject())
        target->PlaceAnimateObject(animate, true, true, false);
    // The parent is checked again after the placing, because the index counts among the siblings
    // of whatever parent the token has now. Only a child of this section may be moved to its
    // front.
    if (token.GetObject().GetParent() == &target->GetObject())
        token.GetObject().SetSiblingIndex(0);
}

void KestrovanAvailableUnitTrack::PlaceAllTokensInTokenLimbo(KestrovanTokenManager* manager) {
    if (!manager)
        return;
    for (const auto& section : m_LocatorsTrackSections) {
        if (!section)
            continue;
        for (const auto& child : section->GetObject().GetChildren()) {
            if (auto* token = child ? child->GetComponent<KestrovanToken>() : nullptr)
                manager->PlaceTokenInTokenLimbo(token);
        }
    }
}

// With 5 tokens in the first of two sections and 2 in the last, offsets 0 and 1 give the last
// section's tokens, 2 gives the first child of the first section, and 7 gives null. A negative
// offset also gives null. Children without a KestrovanToken don't advance the count.
KestrovanToken* KestrovanAvailableUnitTrack::GetLeftmostAvailableCell(std::int32_t offset) const {
    std::int32_t seen = 0;
    for (auto section = m_LocatorsTrackSections.rbegin(); section != m_LocatorsTrackSections.rend(); ++section) {
        if (!*section)
            continue;
        const engine::SceneObject& object = (*section)->GetObject();
        for (int i = 0; i < object.GetChildCount(); ++i) {
            if (auto* token = object.GetChild(i)->GetComponent<KestrovanToken>(); token && seen++ == offset)
                return token;
        }
    }
    return nullptr;
}

void KestrovanAvailableUnitTrack::ResetAllTokenColors() {
    for (const auto& section : m_LocatorsTrackSections) {
        if (!section)
            continue;
        for (const auto& child : section->GetObject().GetChildren()) {
            if (auto* token = child ? child->GetComponent<KestrovanToken>() : nullptr)
                token->SetTravelColor(0);
        }
    }
}

} // namespace kestrovan
