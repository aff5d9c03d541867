/*
 * Checks in one table how the closing delay of an operation is chosen from a tutorial's flag, if
 * there is one, and otherwise from the announce setting.
 */
#include "decisions/operations/OperationsCloseDelay.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace kestrovan {
namespace {

struct CloseDelayCase {
    std::optional<bool> tutorialAutoAdvance;
    std::int32_t opsAnnounce;
    OperationsCloseDelay expected;
};

TEST(OperationsCloseDelay, ATutorialSetsThePaceAndOtherwiseTheSettingDoes) {
    // With the flag false the delay is 5 for setting 1 as for setting 2, so the setting has no
    // say. Without a flag, 0 gives 5, 1 gives 2, and the rest give -1.
    const CloseDelayCase cases[] = {
        {true, 2, {0.5f, true, true}},        {false, 2, {5, true, true}},
        {false, 1, {5, true, true}},          {std::nullopt, 0, {5, true, true}},
        {std::nullopt, 1, {2, true, true}},   {std::nullopt, 2, {-1, false, false}},
        {std::nullopt, 3, {-1, false, true}}, {std::nullopt, -1, {-1, false, true}},
    };
    for (const CloseDelayCase& test : cases)
        EXPECT_EQ(OperationsCloseDelay::Choose(test.tutorialAutoAdvance, test.opsAnnounce), test.expected)
            << fmt::format("tutorial {} setting {}", test.tutorialAutoAdvance ? int(*test.tutorialAutoAdvance) : -1,
                           test.opsAnnounce);
}

} // namespace
} // namespace kestrovan
