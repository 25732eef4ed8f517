// Every map sprite must read on every floor it walks: its edge, the ring of solid pixels the
// eye follows, has to differ from the ground behind it. Measured at real size as CIE76 colour
// difference (Lab from sRGB, D65) between each edge pixel and the floor pixel it covers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "core/MonsterData.h"
#include "dungeon/AreaStyle.h"
#include "support/ColourDifference.h"

namespace {

using assets::AssetLibrary;
using hdtest::deltaE;

constexpr int CELL = 35;
constexpr int IDLE_CELLS = 4;
constexpr int LAST_FLOOR = 100;
// An edge pixel reads when it differs from its ground by this much ...
constexpr double READS = 20.0;
// ... and a sprite reads when this share of its edge does.
constexpr double LEAST_SHARE = 0.70;

// Solid as the pictures count it: a glow or a shadow under half cover is not part of the shape.
bool solid(const pf::BitmapData& picture, int x, int y) {
    return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && (picture.getPixel32(x, y) >> 24) >= 0x80;
}

// A pixel as the player sees it over the ground.
std::uint32_t over(std::uint32_t ground, std::uint32_t pixel) {
    const std::uint32_t a = pixel >> 24;
    auto channel = [&](int shift) {
        return ((((pixel >> shift) & 0xFF) * a + ((ground >> shift) & 0xFF) * (255 - a)) / 255) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

// One cell of a sprite laid on a floor piece: where the cell's top-left falls in the floor's
// 35-unit repeat, as the map places it.
struct Placement {
    int x0, y0, width, height;  // the cell in its sheet
    int floorX, floorY;         // the floor unit under the cell's top-left
};

struct Reading {
    int edge = 0;
    int reading = 0;
    double share() const { return edge ? static_cast<double>(reading) / edge : 0.0; }
};

// The edge is every solid pixel with a non-solid neighbour (or the cell's border) beside it.
Reading readOn(const pf::BitmapData& sheet, const pf::BitmapData& floor, const Placement& at) {
    Reading out;
    for (int y = 0; y < at.height; ++y)
        for (int x = 0; x < at.width; ++x) {
            const int sx = at.x0 + x, sy = at.y0 + y;
            if (!solid(sheet, sx, sy)) continue;
            const bool edge = x == 0 || y == 0 || x == at.width - 1 || y == at.height - 1 || !solid(sheet, sx - 1, sy) ||
                              !solid(sheet, sx + 1, sy) || !solid(sheet, sx, sy - 1) || !solid(sheet, sx, sy + 1);
            if (!edge) continue;
            const int fx = ((at.floorX + x) % CELL + CELL) % CELL, fy = ((at.floorY + y) % CELL + CELL) % CELL;
            ++out.edge;
            const std::uint32_t ground = floor.getPixel32(fx, fy);
            out.reading += deltaE(over(ground, sheet.getPixel32(sx, sy)), ground) >= READS;
        }
    return out;
}

// The areas a band of floors passes through.
std::vector<int> areasOfBand(int first, int last) {
    std::vector<int> areas;
    for (int floor = std::max(first, 1); floor <= std::min(last, LAST_FLOOR); ++floor) {
        const int area = areaOfFloor(floor);
        if (areas.empty() || areas.back() != area) areas.push_back(area);
    }
    return areas;
}

const char* AREA_NAMES[AREA_COUNT] = {"temple", "earth cave", "swamp", "catacombs", "volcano"};

}  // namespace

// Each kind, every idle cell, on the plain floor of every area its band reaches; the final
// boss on the floor it waits on.
TEST(SpriteContrastTest, EveryKindStandsOffTheFloorsOfItsBand) {
    static const MonsterData bestiary;
    auto& library = AssetLibrary::instance();
    for (std::size_t id = 1; id < bestiary.monster.size(); ++id) {
        const Enemy& kind = *bestiary.monster[id];
        const bool boss = kind.min_floor > LAST_FLOOR;
        const auto areas = boss ? std::vector<int>{areaOfFloor(LAST_FLOOR)} : areasOfBand(kind.min_floor, kind.max_floor);
        ASSERT_FALSE(areas.empty()) << kind.enemy_name;
        const auto sheet = library.bitmapData(kind.map_symbol);
        for (int area : areas) {
            const auto floor = library.bitmapData(areaStyles()[static_cast<std::size_t>(area)].floor);
            for (int cell = 0; cell < IDLE_CELLS; ++cell) {
                // A map object stands 4 units above its ground cell.
                const Reading r =
                    readOn(*sheet, *floor,
                           {.x0 = CELL * cell, .y0 = 0, .width = CELL, .height = kind.frame_height, .floorX = 0, .floorY = -4});
                EXPECT_GE(r.share(), LEAST_SHARE) << kind.enemy_name << " on the " << AREA_NAMES[area] << ", idle cell " << cell
                                                  << ": " << r.reading << " of " << r.edge << " edge pixels read";
            }
        }
    }
}

// The hero walks every area: every frame of his walk, on every area's floor.
TEST(SpriteContrastTest, TheHeroStandsOffEveryAreasFloor) {
    constexpr int HERO_W = 21, HERO_H = 34, COLUMNS = 5, ROWS = 4;
    auto& library = AssetLibrary::instance();
    const auto sheet = library.bitmapData("herowalkframes");
    for (int area = 0; area < AREA_COUNT; ++area) {
        const auto floor = library.bitmapData(areaStyles()[static_cast<std::size_t>(area)].floor);
        for (int row = 0; row < ROWS; ++row)
            for (int column = 0; column < COLUMNS; ++column) {
                // The hero stands 6 units in from his cell's left and 6 above its ground.
                const Reading r = readOn(
                    *sheet, *floor,
                    {.x0 = HERO_W * column, .y0 = HERO_H * row, .width = HERO_W, .height = HERO_H, .floorX = 6, .floorY = -6});
                EXPECT_GE(r.share(), LEAST_SHARE) << "hero on the " << AREA_NAMES[area] << ", frame " << column << " of row "
                                                  << row << ": " << r.reading << " of " << r.edge;
            }
    }
}
