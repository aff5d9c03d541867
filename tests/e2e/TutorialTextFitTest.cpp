#include "board/BoardRefs.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "framework/localization/UILocalizedText.h"
#include "tests/board/support/InGameSceneFixture.h"
#include "tutorials/scripts/TutorialScriptTable.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kestrovan {
namespace {

using engine::Vector2;

/// The five scripts' tables, as the program parses them.
constexpr const TutorialScriptTable* k_scripts[] = {&TutorialSteps0::m_TutorialSteps, &TutorialSteps1::m_TutorialSteps,
                                                    &TutorialSteps2::m_TutorialSteps, &TutorialSteps3::m_TutorialSteps,
                                                    &TutorialSteps_StrategyUS3::m_TutorialSteps};

/// Where a step's prompt shows: on the label in place of a button, on the confirm button or on the double button's
/// confirm, which is narrower for the Previous beside it.
enum class PromptPlace { Label, Confirm, DoubleConfirm };

bool Has(const TutorialStep& step, std::uint32_t flag) {
    return (step.m_StepFlags & flag) != 0;
}

/// The part of the panel that the step shows its prompt on, as the tutorial's host picks it.
PromptPlace FindPromptPlace(const TutorialStep& step) {
    const bool bConfirm = step.m_StepType == TutorialStepType::TextPopup;
    if (bConfirm && Has(step, TutorialStep::ShowTutorialPreviousButton))
        return PromptPlace::DoubleConfirm;
    if (bConfirm && !Has(step, TutorialStep::HideTutorialButtonCheck))
        return PromptPlace::Confirm;
    return PromptPlace::Label;
}

/// The in-game scene of a game of the stand-in's own rules, at a screen size, with the shipped texts.
class TutorialPanelScene : public InGameSceneFixture {
public:
    explicit TutorialPanelScene(Vector2 screen) : InGameSceneFixture(standin::TestMode::Game, screen) {
        m_engine.GetServices().Get<engine::Backend>().SetPresenting(false);
        OpenGame();
        // Shown, so that its labels take their language's fonts; each prompt place at once, as only its text counts.
        const TutorialPanelRefs& refs = Refs();
        refs.m_TutorialRoot->SetActive(true);
        refs.m_TutorialPanelPrompt->GetObject().SetActive(true);
        refs.m_TutorialPanelButton->GetObject().SetActive(true);
        refs.m_TutorialPanelDoubleButton->SetActive(true);
        m_engine.Step(2);
    }
    void TestBody() override {}

    const TutorialPanelRefs& Refs() { return m_game->GetRefs().m_Tutorial; }
};

/// How far the markup's lines reach below their area, laid out by the label as the panel shows them; none when they
/// fit. Only the height counts: a line's width includes the white space that may hang over the edge.
std::optional<std::string> FindSpill(UILocalizedText& text, const std::string& markup) {
    text.SetKeyText(markup);
    auto* label = text.GetObject().GetComponent<engine::Label>();
    if (!label)
        return "no label";
    const Vector2 room = engine::RectTransform::Of(text.GetObject()).GetSize();
    const engine::Rect lines = label->GetLayout().GetGlyphs().bounds;
    constexpr float k_slack = 0.01f;
    if (lines.height <= room.y + k_slack)
        return std::nullopt;
    return fmt::format("takes {:.1f} of {:.0f} units in height", lines.height, room.y);
}

struct ScreenSize {
    Vector2 size;
    const char* name;
};

class TutorialPanelTexts : public testing::TestWithParam<ScreenSize> {};

TEST_P(TutorialPanelTexts, FitTheTextAndPromptAreasOfTheButtonShapeThatTheirStepShows) {
    TutorialPanelScene scene(GetParam().size);
    const TutorialPanelRefs& refs = scene.Refs();
    ASSERT_TRUE(refs.m_TutorialPanelText_Label && refs.m_TutorialPanelPrompt && refs.m_TutorialPanelPrompt_Button &&
                refs.m_TutorialPanelPrompt_DoubleButton);
    UILocalizedText* const prompts[] = {refs.m_TutorialPanelPrompt.Get(), refs.m_TutorialPanelPrompt_Button.Get(),
                                        refs.m_TutorialPanelPrompt_DoubleButton.Get()};
    constexpr const char* k_placeNames[] = {"prompt label", "confirm button", "double button's confirm"};

    std::vector<std::string> spills;
    std::size_t measured = 0;
    for (const TutorialScriptTable* table : k_scripts) {
        const LoadedTutorialScript& script = table->Get();
        for (std::size_t index = 0; index < script.steps.size(); ++index) {
            const TutorialStep& step = script.steps[index];
            if (step.m_StepType != TutorialStepType::TextPopup && step.m_StepType != TutorialStepType::UserAction)
                continue;
            const auto where = [&](std::string_view what, const std::string& markup, const std::string& spill) {
                return fmt::format("{}:{} step {}: the {} {} {}", script.file, script.sources[index].line, index, what,
                                   markup, spill);
            };
            // The text's area is the same whichever controls the panel's foot shows.
            if (const std::optional<std::string> spill =
                    FindSpill(*refs.m_TutorialPanelText_Label, step.m_TutorialText))
                spills.push_back(where("text", step.m_TutorialText, *spill));
            const auto place = static_cast<std::size_t>(FindPromptPlace(step));
            if (const std::optional<std::string> spill = FindSpill(*prompts[place], step.m_TutorialPrompt))
                spills.push_back(
                    where(fmt::format("prompt on the {}", k_placeNames[place]), step.m_TutorialPrompt, *spill));
            ++measured;
        }
    }
    // A gathering that found no steps would pass.
    EXPECT_GT(measured, 400u);
    EXPECT_THAT(spills, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, TutorialPanelTexts,
                         testing::Values(ScreenSize{{1280, 720}, "1280x720"}, ScreenSize{{1920, 1080}, "1920x1080"}),
                         [](const testing::TestParamInfo<ScreenSize>& tested) {
                             return std::string(tested.param.name);
                         });

} // namespace
} // namespace kestrovan
