/*
 * Watches how many children the override place holds and swaps between showing them and showing a
 * counted copy. FrameStep compares the count with that of the frame before: crossing the threshold
 * upwards runs Collapse, crossing it downwards runs Expand, and UpdateCounts fills the labels
 * while collapsed. The real tokens stay children of the hidden place, so the counts are still read
 * from there.
 */
#include "board/animation/KestrovanAnimationLocatorCollapse.h"

#include "board/tokens/KestrovanToken.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/Label.h"
#include "framework/animation/AnimateObject.h"

namespace kestrovan {

void KestrovanAnimationLocatorCollapse::OnFirstFrame() {
    if (!GetOverridePlaceLocator()) {
        GetEngine().GetLog().Error("KestrovanAnimationLocatorCollapse requires an Override Place Locator!");
        SetEnabled(false);
    }
}

void KestrovanAnimationLocatorCollapse::FrameStep() {
    AnimationLocator* place = GetOverridePlaceLocator();
    if (!place || !m_RootObject || !m_ObjectLocator || !m_TextField)
        return;
    // Splitting needs all three split references. If one is missing the flag is cleared for good,
    // which is why the code below may use them unchecked whenever the flag is set.
    if (m_bSplitBasedOnTokenFacing && (!m_RootObjectSplit || !m_ObjectLocatorSplit || !m_TextFieldSplit))
        m_bSplitBasedOnTokenFacing = false;
    engine::SceneObject& placeObject = place->GetObject();
    const std::int32_t count = placeObject.GetChildCount();
    const auto threshold = static_cast<std::int32_t>(m_CollapseThreshold);
    if (count != m_lastKnownChildCount) {
        // With a threshold of 5, going from 4 to 5 children collapses, 5 to 6 only renews the
        // counts, and 6 to 4 expands. The initial count of -1 differs from any real count, so the
        // first step handles whatever the place already holds.
        const bool bWasCollapsed = m_lastKnownChildCount >= threshold;
        if (count >= threshold && !bWasCollapsed)
            Collapse(placeObject);
        else if (count < threshold && bWasCollapsed)
            Expand(placeObject);
        m_lastKnownChildCount = count;
        if (count >= threshold)
            UpdateCounts(placeObject);
    } else if (m_bSplitBasedOnTokenFacing && count >= threshold) {
        // Tokens may turn over without the count changing.
        UpdateCounts(placeObject);
    }
}

engine::SceneObject* KestrovanAnimationLocatorCollapse::MakeCopy(const engine::SceneObject& place,
                                                                 KestrovanAnimationLocator& locator,
                                                                 std::optional<bool> bFacedown) {
    const engine::SceneObject* first = place.GetChild(0);
    if (!first)
        return nullptr;
    engine::SceneObject& copy = locator.GetObject().AddChild(first->Clone());
    copy.SetActive(true);
    if (auto* token = copy.GetComponent<KestrovanToken>(); token && bFacedown)
        token->SetTokenFacedown(*bFacedown);
    if (auto* animate = copy.GetComponent<AnimateObject>())
        locator.PlaceAnimateObject(animate, true, true, false);
    return &copy;
}

void KestrovanAnimationLocatorCollapse::Collapse(engine::SceneObject& place) {
    place.SetActive(false);
    // The main copy shows the face-down side when split, and the split copy the face-up side.
    // Without a split, nullopt leaves the copy facing as the first child does.
    const std::optional<bool> facing = m_bSplitBasedOnTokenFacing ? std::optional(true) : std::nullopt;
    m_CreatedObject = MakeCopy(place, *m_ObjectLocator, facing);
    if (m_bSplitBasedOnTokenFacing)
        m_CreatedObjectSplit = MakeCopy(place, *m_ObjectLocatorSplit, false);
}

void KestrovanAnimationLocatorCollapse::Expand(engine::SceneObject& place) {
    place.SetActive(true);
    for (engine::Handle<engine::SceneObject>* copy : {&m_CreatedObject, &m_CreatedObjectSplit}) {
        if (*copy)
            (*copy)->DestroyNow();
        *copy = nullptr;
    }
    m_RootObject->SetActive(false);
    if (m_bSplitBasedOnTokenFacing)
        m_RootObjectSplit->SetActive(false);
}

void KestrovanAnimationLocatorCollapse::UpdateCounts(const engine::SceneObject& place) {
    std::int32_t facedown = 0;
    std::int32_t faceup = 0;
    for (int i = 0; i < place.GetChildCount(); ++i) {
        // Only children with a KestrovanToken count. Four face-down and two face-up tokens give "x
        // 4" and "x 2" when split, else "x 6"; a side with none hides its root.
        if (const auto* token = place.GetChild(i)->GetComponent<KestrovanToken>())
            ++(token->IsTokenFacedown() ? facedown : faceup);
    }
    const auto show = [](engine::SceneObject& root, engine::Label& label, std::int32_t count) {
        root.SetActive(count > 0);
        if (count > 0)
            label.SetText("x " + std::to_string(count));
    };
    if (m_bSplitBasedOnTokenFacing) {
        show(*m_RootObject, *m_TextField, facedown);
        show(*m_RootObjectSplit, *m_TextFieldSplit, faceup);
    } else {
        show(*m_RootObject, *m_TextField, facedown + faceup);
    }
}

} // namespace kestrovan
