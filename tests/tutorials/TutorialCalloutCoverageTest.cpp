#include "board/tutorial/TutorialCalloutTargets.h"
#include "board/tutorial/TutorialPanelRefs.h"
#include "tutorials/scripts/TutorialScriptTable.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kestrovan {
namespace {

// The scene's callouts are checked in tests/board against this table; here the table is checked against the scripts,
// so that a script that shows a callout the scene lacks fails.
TEST(TutorialCalloutCoverage, GivesEveryCalloutOfTheScriptsASceneElement) {
    std::set<int> rows;
    for (const TutorialCalloutTarget& target : GetTutorialCalloutTargets()) {
        EXPECT_TRUE(rows.insert(target.type).second) << "two rows for fixed callout " << target.type;
        EXPECT_FALSE(target.paths.empty()) << target.type;
        EXPECT_FALSE(target.what.empty()) << target.type;
    }
    for (const TutorialScriptTable* table :
         {&TutorialSteps0::m_TutorialSteps, &TutorialSteps1::m_TutorialSteps, &TutorialSteps2::m_TutorialSteps,
          &TutorialSteps3::m_TutorialSteps, &TutorialSteps_StrategyUS3::m_TutorialSteps}) {
        for (const TutorialStep& step : table->Steps()) {
            for (const TutorialCallout& callout : step.m_Callouts) {
                SCOPED_TRACE(fmt::format("callout ({} {} {})", callout.m_CalloutType, callout.m_CalloutIndex,
                                         callout.m_CalloutInstanceType));
                if (callout.m_CalloutIndex > 0)
                    EXPECT_LT(static_cast<std::size_t>(callout.m_CalloutIndex),
                              TutorialPanelRefs::k_calloutTemplateCount);
                else
                    EXPECT_TRUE(rows.contains(callout.m_CalloutType));
            }
        }
    }
    EXPECT_LT(static_cast<std::size_t>(*rows.rbegin()), TutorialPanelRefs::k_calloutTypeCount);
}

} // namespace
} // namespace kestrovan
