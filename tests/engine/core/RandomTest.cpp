/*
 * Draws a thousand numbers of either kind from one seeded generator and checks that they spread
 * over their range, with the upper bound left out for integers.
 */
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace engine {
namespace {

TEST(Random, NumbersFillTheirRangeAndStayInIt) {
    Random random(1);
    std::set<int> integers;
    std::set<float> floats;
    for (int i = 0; i < 1000; ++i) {
        integers.insert(random.NextInt(-2, 2));
        floats.insert(random.NextFloat(5, 6));
    }
    EXPECT_THAT(integers, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_NEAR(*floats.begin(), 5.01f, 0.01f);
    EXPECT_NEAR(*floats.rbegin(), 5.99f, 0.01f);

    EXPECT_EQ(random.NextInt(3, 3), 3);
    EXPECT_EQ(random.NextFloat(3, 3), 3);
    // The width of this range does not fit into an int, so computing it as one would overflow.
    EXPECT_LT(random.NextInt(INT_MIN, INT_MAX), INT_MAX);
}

} // namespace
} // namespace engine
