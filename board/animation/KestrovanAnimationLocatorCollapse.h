#pragma once

#include "board/animation/KestrovanAnimationLocator.h"

#include <optional>

namespace engine {
class Label;
}

namespace kestrovan {

/// A locator that shows many tokens as one counted copy. What is placed here goes to the override place locator; once
/// that holds the threshold or more, it hides and a copy of its first child stands for all of them with its count.
class KestrovanAnimationLocatorCollapse final : public KestrovanAnimationLocator {
public:
    // Scene data.
    /// Count face-down and face-up tokens apart, each with its own copy.
    bool m_bSplitBasedOnTokenFacing = false;
    std::uint32_t m_CollapseThreshold = 5;
    engine::Handle<engine::SceneObject> m_RootObject;
    engine::Handle<KestrovanAnimationLocator> m_ObjectLocator;
    engine::Handle<engine::Label> m_TextField;
    engine::Handle<engine::SceneObject> m_RootObjectSplit;
    engine::Handle<KestrovanAnimationLocator> m_ObjectLocatorSplit;
    engine::Handle<engine::Label> m_TextFieldSplit;

    bool IsCollapsed() const { return m_lastKnownChildCount >= static_cast<std::int32_t>(m_CollapseThreshold); }

protected:
    void OnFirstFrame() override;
    void FrameStep() override;

private:
    void Collapse(engine::SceneObject& place);
    void Expand(engine::SceneObject& place);
    void UpdateCounts(const engine::SceneObject& place);
    /// A copy of the place's first child, placed on the locator, and facing as asked when it is a token.
    engine::SceneObject* MakeCopy(const engine::SceneObject& place, KestrovanAnimationLocator& locator,
                                  std::optional<bool> bFacedown);

    engine::Handle<engine::SceneObject> m_CreatedObject;
    engine::Handle<engine::SceneObject> m_CreatedObjectSplit;
    std::int32_t m_lastKnownChildCount = -1;
};

} // namespace kestrovan
