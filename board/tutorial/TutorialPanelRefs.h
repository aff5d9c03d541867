#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <cstddef>
#include <vector>

namespace engine {
class Button;
class RichLabel;
} // namespace engine

namespace kestrovan {

class UILocalizedText;

/// The tutorial's panel, its buttons, its magnify place and its callouts, as the in-game scene builds them. Each may be
/// missing, and a step then skips it.
struct TutorialPanelRefs {
    /// The scripts name fixed callouts up to this type and templates up to this index.
    static constexpr std::size_t k_calloutTypeCount = 96;
    static constexpr std::size_t k_calloutTemplateCount = 8;

    engine::Handle<engine::SceneObject> m_TutorialRoot, m_TutorialPanel;
    engine::Handle<UILocalizedText> m_TutorialPanelText_Label, m_TutorialPanelPrompt, m_TutorialPanelPrompt_Button,
        m_TutorialPanelPrompt_DoubleButton;
    engine::Handle<engine::RichLabel> m_TutorialPanelStepIndex;
    engine::Handle<engine::SceneObject> m_TutorialPanelText_ButtonConfirm;
    engine::Handle<engine::Button> m_TutorialPanelButton;
    /// The pair of Previous and confirm.
    engine::Handle<engine::SceneObject> m_TutorialPanelDoubleButton;
    engine::Handle<engine::SceneObject> m_TutorialPanelContinueButton, m_TutorialPanelExitButton;
    engine::Handle<engine::SceneObject> m_TutorialMagnifyCardLocator, m_TutorialMagnifyCardPanel;
    /// By callout type; a type that no script shows has an empty slot.
    std::vector<engine::Handle<engine::SceneObject>> m_TutorialInterfaceCallouts;
    /// By callout index; slot 0 is empty, so that a callout with index 0 shows the fixed callout of its type.
    std::vector<engine::ObjectTemplate> m_TutorialInterfaceCalloutTemplates;
};

} // namespace kestrovan
