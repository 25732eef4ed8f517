// Floor pictures that read at a glance: walls stand off the ground by value without outshining
// it, and the heal effect glows rather than tints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/AssetLibrary.h"
#include "support/ColourDifference.h"

namespace {

using assets::AssetLibrary;

int luminance(std::uint32_t argb) {
    return static_cast<int>((((argb >> 16) & 0xFF) * 299 + ((argb >> 8) & 0xFF) * 587 + (argb & 0xFF) * 114) / 1000);
}

// The mean luminance of a picture's solid pixels.
double meanLuminance(const std::string& symbol) {
    const auto picture = AssetLibrary::instance().bitmapData(symbol);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) {
            const std::uint32_t p = picture->getPixel32(x, y);
            if ((p >> 24) != 0xFF) continue;
            sum += luminance(p);
            ++count;
        }
    return count ? sum / count : 0;
}

}  // namespace

// A wall top seen from above must stand off the floor beside it by value, and not so far
// that the walls glare over the ground: each area by the bounds its look calls for.
TEST(SceneryContrastTest, WallTopsStandOffTheGroundWithoutOutshiningIt) {
    struct Case {
        const char* floor;
        const char* top;
        double least;
        double most;
    };
    const Case cases[] = {
        {.floor = "one_floor", .top = "one_walltop_RLDU", .least = 20, .most = 38},  // sandstone on sand: the tops must not glare
        {.floor = "twenty_floor", .top = "twenty_top_RLDU", .least = 25, .most = 60},
        {.floor = "forty_floor", .top = "forty_walltop_RLUD", .least = 48, .most = 70},  // green on green: value must do the work
        {.floor = "sixty_floor", .top = "sixty_walltop_RLUD", .least = 25, .most = 70},
        {.floor = "eighty_floor", .top = "eighty_walltop_RLDU", .least = 15, .most = 60},  // dark glass on dark basalt
    };
    for (const Case& c : cases) {
        const double gap = meanLuminance(c.top) - meanLuminance(c.floor);
        EXPECT_GE(gap, c.least) << c.top << " over " << c.floor;
        EXPECT_LE(gap, c.most) << c.top << " over " << c.floor;
    }
}

namespace {

// The mean colour of a picture's solid pixels, in Lab.
hdtest::Lab meanLab(const std::string& symbol) {
    const auto picture = AssetLibrary::instance().bitmapData(symbol);
    hdtest::Lab sum{0, 0, 0};
    int count = 0;
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) {
            const std::uint32_t p = picture->getPixel32(x, y);
            if ((p >> 24) != 0xFF) continue;
            const hdtest::Lab lab = hdtest::toLab(p);
            sum = {sum.l + lab.l, sum.a + lab.a, sum.b + lab.b};
            ++count;
        }
    return count ? hdtest::Lab{sum.l / count, sum.a / count, sum.b / count} : sum;
}

}  // namespace

// The earth cave's walls seen from above are rock on soil, both brown: besides value they
// must part in colour, or a top reads as more ground. Every one of its sixteen tops, the lone
// pillar (all rim) too.
TEST(SceneryContrastTest, EarthCaveTopsPartFromTheSoilInColour) {
    const hdtest::Lab soil = meanLab("twenty_floor");
    for (const char* sides :
         {"RLDU", "RLD", "RLU", "RL", "RUD", "RD", "RU", "R", "LUD", "LU", "LD", "L", "UD", "U", "D", "NONE"}) {
        const std::string top = std::string("twenty_top_") + sides;
        EXPECT_GE(hdtest::deltaE(meanLab(top), soil), 10.0) << top;
    }
}

// At its height the heal's light is bright: a good patch of near-opaque, light green pixels.
TEST(SceneryContrastTest, TheHealGlowsBrightAtItsHeight) {
    const auto sheet = AssetLibrary::instance().bitmapData("healframes");
    int best = 0;
    for (int cell = 0; cell < 45; ++cell) {
        const int x0 = (cell % 5) * 45, y0 = (cell / 5) * 45;
        if (y0 + 45 > sheet->height()) break;
        int bright = 0;
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x) {
                const std::uint32_t p = sheet->getPixel32(x0 + x, y0 + y);
                bright += (p >> 24) >= 150 && ((p >> 8) & 0xFF) >= 200;
            }
        best = std::max(best, bright);
    }
    EXPECT_GE(best, 150);
}
