/*
 * Gives the five script tables short, hard-coded scripts, so that code reading the tables can run
 * without parsing any text. Each table holds a function that builds its script on the first call
 * and returns the same one afterwards. The scripts have the same seven kinds of steps and differ
 * in file name, entry, game type and the values of the scenario step.
 */
#include "tutorials/scripts/TutorialScriptTable.h"

#include <vector>

namespace kestrovan {
namespace {

using Type = TutorialStepType;

TutorialStep Step(Type type, std::uint32_t flags = 0, std::uint16_t hint = 0, std::uint16_t id = 0,
                  std::int32_t instanceType = 0, std::string name = {}) {
    // The fixed values are data 0, an empty text and prompt, layout 1, zoom 0 and no callouts.
    return {type, flags, hint, id, 0, instanceType, std::move(name), "", "", 1, 0, {}};
}

template <std::int32_t k_entry, std::uint16_t k_gameType>
const TutorialScript& Stub(std::string_view file) {
    static const std::vector<TutorialStep> steps{
        Step(Type::ScenarioParameters, TutorialStep::ScenarioPlayer, k_entry == 2 || k_entry == 13 ? 1 : 0, 0, 1,
             k_entry == 2 ? "USA" : "Jihadist"),
        Step(Type::DrawCardFromDeck, 0, 0, 175),
        Step(Type::DrawCardFromDeck, 0, 0, 104),
        Step(Type::DieRollResult, 0, 4, 3),
        Step(Type::OpponentAction, 0, 0xA044, 0, 2, "Afghanistan"),
        Step(Type::TextPopup),
        Step(Type::ExitTutorial),
    };
    // Sized from steps, so it must come after them; step and source pair up by index.
    static const std::vector<TutorialStepSource> sources(steps.size(), TutorialStepSource{file, 1});
    static const TutorialScript script{file, k_entry, k_gameType, 5, steps, sources};
    return script;
}

} // namespace

const TutorialScriptTable TutorialSteps0::m_TutorialSteps{
    []() -> const TutorialScript& { return Stub<0, 1>("TutorialSteps0.tut"); }};
const TutorialScriptTable TutorialSteps1::m_TutorialSteps{
    []() -> const TutorialScript& { return Stub<1, 1>("TutorialSteps1.tut"); }};
const TutorialScriptTable TutorialSteps2::m_TutorialSteps{
    []() -> const TutorialScript& { return Stub<2, 1>("TutorialSteps2.tut"); }};
const TutorialScriptTable TutorialSteps3::m_TutorialSteps{
    []() -> const TutorialScript& { return Stub<3, 1>("TutorialSteps3.tut"); }};
const TutorialScriptTable TutorialSteps_StrategyUS3::m_TutorialSteps{
    []() -> const TutorialScript& { return Stub<13, 4>("TutorialSteps_StrategyUS3.tut"); }};

} // namespace kestrovan
