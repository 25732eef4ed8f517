#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "windows/ZoomLevels.h"

namespace {

// What the store may hold under "zoom", damaged or not, and the level the view shows for it.
TEST(ZoomLevelsTest, AStoredValueBecomesOneOfTheFiveLevels) {
    struct Case {
        double stored;
        double level;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {.stored = 1.5, .level = 1.5},
        {.stored = 0.75, .level = 0.75},
        {.stored = 1.75, .level = 1.75},
        {.stored = 1.3, .level = 1.25},
        {.stored = 1.12, .level = 1.0},
        {.stored = 9.0, .level = 1.75},
        {.stored = -1.0, .level = 0.75},
        {.stored = 0.0, .level = 0.75},
        {.stored = inf, .level = 1.5},
        {.stored = -inf, .level = 1.5},
        {.stored = std::numeric_limits<double>::quiet_NaN(), .level = 1.5},
    };
    for (const Case& c : cases) EXPECT_EQ(ZoomLevels::fromStored(c.stored), c.level) << "stored " << c.stored;
}

// The buttons step one level and stop at either end.
TEST(ZoomLevelsTest, SteppingStopsAtTheEnds) {
    std::vector<double> in = {ZoomLevels::MIN};
    while (ZoomLevels::zoomedIn(in.back()) != in.back()) in.push_back(ZoomLevels::zoomedIn(in.back()));
    EXPECT_EQ(in, (std::vector<double>{0.75, 1.0, 1.25, 1.5, 1.75}));
    EXPECT_EQ(ZoomLevels::zoomedOut(ZoomLevels::MIN), ZoomLevels::MIN);
    EXPECT_EQ(ZoomLevels::zoomedOut(ZoomLevels::FIRST), 1.25);
}

}  // namespace
