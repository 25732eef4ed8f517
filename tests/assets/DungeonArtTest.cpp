#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "assets/dungeon/HeroLook.h"

namespace {

using assets::AssetLibrary;

constexpr int CELL = 35;
constexpr std::uint32_t MAGENTA = 0xFFFF00FF;

struct AreaNames {
    std::string key;
    std::vector<std::string> ground;  // wall faces, floors, floor and wall details
    std::vector<std::string> tops;    // by neighbours: RLDU, RLD, RLU, RL, RDU, RD, RU, R, LDU, LU, LD, L, DU, U, D, none
    std::string stairs;
};

// Written out in full rather than built, so a misspelt name in the art is caught.
const std::vector<AreaNames> AREAS = {
    {.key = "one",
     .ground = {"one_wall", "one_wallleft", "one_wallright", "one_wallend", "one_floor", "onewalldetail1", "onewalldetail2",
                "onewalldetail3"},
     .tops = {"one_walltop_RLDU", "one_walltop_RLD", "one_walltop_RLU", "one_walltop_RL", "one_walltop_RUD", "one_walltop_RD",
              "one_walltop_RU", "one_walltop_R", "one_walltop_LUD", "one_walltop_LU", "one_walltop_LD", "one_walltop_L",
              "one_walltop_UD", "one_walltop_U", "one_walltop_D", "one_walltop_NONE"},
     .stairs = "one_stairs"},
    {.key = "twenty",
     .ground = {"twenty_wall", "twenty_wall_left", "twenty_wall_right", "twenty_wall_end", "twenty_floor", "twenty_wall_detail1",
                "twenty_wall_detail2"},
     .tops = {"twenty_top_RLDU", "twenty_top_RLD", "twenty_top_RLU", "twenty_top_RL", "twenty_top_RUD", "twenty_top_RD",
              "twenty_top_RU", "twenty_top_R", "twenty_top_LUD", "twenty_top_LU", "twenty_top_LD", "twenty_top_L",
              "twenty_top_UD", "twenty_top_U", "twenty_top_D", "twenty_top_NONE"},
     .stairs = "twenty_stairs"},
    {.key = "forty",
     .ground = {"forty_wall",          "forty_wall_left",     "forty_wall_right",    "forty_wall_end",     "forty_floor",
                "forty_floor_detail1", "forty_floor_detail2", "forty_floor_detail3", "forty_wall_detail1", "forty_wall_detail2",
                "forty_wall_detail3",  "forty_wall_detail4",  "grassbottom",         "grasstop",           "grassright",
                "grassleft",           "grassbottomright",    "grasstopright",       "grassbottomleft",    "grasstopleft"},
     .tops = {"forty_walltop_RLUD", "forty_walltop_RLD", "forty_walltop_RLU", "forty_walltop_RL", "forty_walltop_RUD",
              "forty_walltop_RD", "forty_walltop_UR", "forty_walltop_R", "forty_walltop_LUD", "forty_walltop_LU",
              "forty_walltop_LD", "forty_walltop_L", "forty_walltop_UD", "forty_walltop_U", "forty_walltop_D",
              "forty_walltop_NONE"},
     .stairs = "fortystairs"},
    {.key = "sixty",
     .ground = {"sixty_wall", "sixty_wall_left", "sixty_wall_right", "sixty_wall_end", "sixty_floor", "sixty_floor_detail1",
                "sixty_floor_detail2", "sixty_floor_detail3", "sixty_wall_detail1", "sixty_wall_detail2", "sixty_wall_detail3",
                "sixty_wall_detail4", "sixty_wall_detail5", "sixty_wall_detail6"},
     .tops = {"sixty_walltop_RLUD", "sixty_walltop_RLD", "sixty_walltop_RLU", "sixty_walltop_RL", "sixty_walltop_RUD",
              "sixty_walltop_RD", "sixty_walltop_RU", "sixty_walltop_R", "sixty_walltop_LDU", "sixty_walltop_LU",
              "sixty_walltop_LD", "sixty_walltop_L", "sixty_walltop_UD", "sixty_walltop_U", "sixty_walltop_D",
              "sixty_walltop_NONE"},
     .stairs = "sixty_stairs"},
    {.key = "eighty",
     .ground = {"eighty_wall", "eighty_wall_left", "eighty_wall_right", "eighty_wall_end", "eighty_floor", "eighty_floor_detail1",
                "eighty_floor_detail2", "eighty_floor_detail3", "eighty_floor_b", "eighty_floor_c", "eighty_floor_d",
                "eighty_wall_detail1", "eighty_wall_detail2", "eighty_wall_detail3"},
     .tops = {"eighty_walltop_RLDU", "eighty_walltop_RLD", "eighty_walltop_RLU", "eighty_walltop_RL", "eighty_walltop_RDU",
              "eighty_walltop_RD", "eighty_walltop_RU", "eighty_walltop_R", "eighty_walltop_LDU", "eighty_walltop_LU",
              "eighty_walltop_LD", "eighty_walltop_L", "eighty_walltop_DU", "eighty_walltop_U", "eighty_walltop_D",
              "eighty_walltop_NONE"},
     .stairs = "eighty_stairs"},
};

// Which neighbours are walls for each entry of `tops`.
struct Sides {
    bool right, left, below, above;
};
const Sides TOP_SIDES[16] = {
    {true, true, true, true},   {true, true, true, false},   {true, true, false, true},   {true, true, false, false},
    {true, false, true, true},  {true, false, true, false},  {true, false, false, true},  {true, false, false, false},
    {false, true, true, true},  {false, true, false, true},  {false, true, true, false},  {false, true, false, false},
    {false, false, true, true}, {false, false, false, true}, {false, false, true, false}, {false, false, false, false},
};
int topIndex(Sides s) {
    for (int i = 0; i < 16; ++i)
        if (TOP_SIDES[i].right == s.right && TOP_SIDES[i].left == s.left && TOP_SIDES[i].below == s.below &&
            TOP_SIDES[i].above == s.above)
            return i;
    return -1;
}

Ptr<pf::BitmapData> picture(const std::string& name) { return AssetLibrary::instance().bitmapData(name); }
bool opaque(const pf::BitmapData& p, int x, int y) { return (p.getPixel32(x, y) >> 24) == 0xFF; }
bool samePixels(const pf::BitmapData& a, const pf::BitmapData& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
    return true;
}
std::uint32_t commonestColour(const pf::BitmapData& p) {
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (opaque(p, x, y)) ++counts[p.getPixel32(x, y)];
    std::uint32_t best = 0;
    int most = 0;
    for (auto [colour, n] : counts)
        if (n > most) best = colour, most = n;
    return best;
}

TEST(DungeonArtTest, EveryPieceIsRegisteredAsOneDrawnCell) {
    std::vector<std::string> names = {"shop"};
    for (const auto& area : AREAS) {
        names.insert(names.end(), area.ground.begin(), area.ground.end());
        names.insert(names.end(), area.tops.begin(), area.tops.end());
        names.push_back(area.stairs);
    }
    for (const auto& name : names) {
        ASSERT_TRUE(AssetLibrary::instance().hasBitmap(name)) << name;
        auto p = picture(name);
        ASSERT_EQ(p->width(), CELL) << name;
        ASSERT_EQ(p->height(), CELL) << name;
        int drawn = 0;
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) {
                ASSERT_NE(p->getPixel32(x, y), MAGENTA) << name << " has an unknown sprite key at " << x << "," << y;
                drawn += opaque(*p, x, y);
            }
        EXPECT_GE(drawn, 20) << name << " is nearly empty";
    }
}

TEST(DungeonArtTest, GroundPiecesOfWallsAndFloorsCoverTheirWholeCell) {
    for (const auto& area : AREAS)
        for (int i = 0; i < 5; ++i) {  // the four wall faces and the floor
            auto p = picture(area.ground[i]);
            for (int y = 0; y < CELL; ++y)
                for (int x = 0; x < CELL; ++x) ASSERT_TRUE(opaque(*p, x, y)) << area.ground[i] << " at " << x << "," << y;
        }
}

TEST(DungeonArtTest, TheSixteenTopsOfAnAreaAreAllDifferent) {
    for (const auto& area : AREAS)
        for (int i = 0; i < 16; ++i)
            for (int j = i + 1; j < 16; ++j)
                EXPECT_FALSE(samePixels(*picture(area.tops[i]), *picture(area.tops[j])))
                    << area.tops[i] << " and " << area.tops[j];
}

TEST(DungeonArtTest, AreasHaveTheirOwnFloorsWallsAndStairs) {
    for (std::size_t a = 0; a < AREAS.size(); ++a)
        for (std::size_t b = a + 1; b < AREAS.size(); ++b) {
            const auto &one = AREAS[a], &other = AREAS[b];
            EXPECT_NE(commonestColour(*picture(one.ground[4])), commonestColour(*picture(other.ground[4])))
                << one.key << " and " << other.key << " floors";
            EXPECT_NE(commonestColour(*picture(one.tops[0])), commonestColour(*picture(other.tops[0])))
                << one.key << " and " << other.key << " tops";
            EXPECT_NE(commonestColour(*picture(one.ground[0])), commonestColour(*picture(other.ground[0])))
                << one.key << " and " << other.key << " walls";
            EXPECT_FALSE(samePixels(*picture(one.stairs), *picture(other.stairs)))
                << one.key << " and " << other.key << " stairs";
        }
}

// The house limit: an area's ground, walls and tops share at most 16 colours.
TEST(DungeonArtTest, AnAreaPaintsItsGroundWallsAndTopsFromSixteenColours) {
    for (const auto& area : AREAS) {
        std::set<std::uint32_t> colours;
        std::vector<std::string> names = area.ground;
        names.insert(names.end(), area.tops.begin(), area.tops.end());
        for (const auto& name : names) {
            auto p = picture(name);
            for (int y = 0; y < CELL; ++y)
                for (int x = 0; x < CELL; ++x)
                    if (opaque(*p, x, y)) colours.insert(p->getPixel32(x, y));
        }
        EXPECT_LE(colours.size(), 16u) << area.key;
    }
}

// A wall is drawn like the floor builder does it: ground pieces at 35r + 26, tops copied over
// one another (not blended) at 35r - 2, or 11 lower with no wall above. `grid` is rows of
// '#' walls and '.' floor; the faces are all plain walls, which is enough to see the joins.
Ptr<pf::BitmapData> buildTops(const AreaNames& area, const std::vector<std::string>& grid) {
    int rows = static_cast<int>(grid.size()), columns = static_cast<int>(grid[0].size());
    auto wall = [&](int r, int c) { return r >= 0 && r < rows && c >= 0 && c < columns && grid[r][c] == '#'; };
    auto out = std::make_shared<pf::BitmapData>(columns * CELL, rows * CELL + 30);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (!wall(r, c)) continue;
            Sides s{.right = wall(r, c + 1), .left = wall(r, c - 1), .below = wall(r + 1, c), .above = wall(r - 1, c)};
            auto top = picture(area.tops[topIndex(s)]);
            out->copyPixels(*top, {0, 0, CELL, CELL},
                            {static_cast<double>(c * CELL), static_cast<double>(r * CELL - 2 + (s.above ? 0 : 11) + 11)});
        }
    return out;
}

TEST(DungeonArtTest, StackedAndSideBySideTopsFormOneSolidSlab) {
    // A 3 by 3 block of wall: its tops must cover, without a hole, everything from the back edge
    // of the first row (11 below its cell's top, here shifted down 11 more) to the front lip
    // 7 units into the last row's ground cell.
    const std::vector<std::string> block = {"###", "###", "###"};
    for (const auto& area : AREAS) {
        auto tops = buildTops(area, block);
        const int firstRow = 11 + 9, lastRow = 2 * CELL + 26 + 7 + 11 - 1;
        for (int y = firstRow + 1; y < lastRow; ++y)
            for (int x = 1; x < 3 * CELL - 1; ++x) ASSERT_TRUE(opaque(*tops, x, y)) << area.key << " hole at " << x << "," << y;
        // Nothing hangs below the lip, where the faces show.
        for (int x = 0; x < 3 * CELL; ++x) EXPECT_FALSE(opaque(*tops, x, lastRow + 1)) << area.key << " at " << x;
    }
}

TEST(DungeonArtTest, TopsEndInTheirLipAtTheSameHeightWhateverLiesAbove) {
    // With no wall below, a top's last solid row lands 7 units into its own ground cell both
    // when it is the only wall (drawn 11 lower) and when it ends a column of walls.
    for (const auto& area : AREAS) {
        auto lone = picture(area.tops[topIndex({false, false, false, false})]);
        auto ending = picture(area.tops[topIndex({false, false, false, true})]);
        auto lastSolid = [](const pf::BitmapData& p) {
            int last = -1;
            for (int y = 0; y < CELL; ++y)
                if (opaque(p, CELL / 2, y)) last = y;
            return last;
        };
        EXPECT_EQ(lastSolid(*lone) + 9, 26 + 6) << area.key;
        EXPECT_EQ(lastSolid(*ending) - 2, 26 + 6) << area.key;
    }
}

TEST(DungeonArtTest, FaceEndsShowOnlyOnTheSidesTheCodeNames) {
    for (const auto& area : AREAS) {
        auto plain = picture(area.ground[0]), left = picture(area.ground[1]), right = picture(area.ground[2]),
             end = picture(area.ground[3]);
        auto column = [](const pf::BitmapData& p, int x) {
            std::vector<std::uint32_t> out;
            for (int y = 7; y < CELL - 1; ++y) out.push_back(p.getPixel32(x, y));
            return out;
        };
        EXPECT_NE(column(*left, 0), column(*plain, 0)) << area.key;
        EXPECT_EQ(column(*left, CELL - 1), column(*plain, CELL - 1)) << area.key;
        EXPECT_NE(column(*right, CELL - 1), column(*plain, CELL - 1)) << area.key;
        EXPECT_EQ(column(*right, 0), column(*plain, 0)) << area.key;
        EXPECT_EQ(column(*end, 0), column(*left, 0)) << area.key;
        EXPECT_EQ(column(*end, CELL - 1), column(*right, CELL - 1)) << area.key;
    }
}

// The volcano's plain floor is drawn four ways: the same plates and cracks (so any two lie
// side by side without a seam: each starts on the plain piece's own first row and column),
// the heat glowing through different cracks inside.
TEST(DungeonArtTest, TheVolcanoFloorsDrawingsJoinTheirNeighboursAndGlowElsewhere) {
    const std::vector<std::string> names = {"eighty_floor", "eighty_floor_b", "eighty_floor_c", "eighty_floor_d"};
    auto plain = picture(names[0]);
    for (std::size_t a = 0; a < names.size(); ++a) {
        auto p = picture(names[a]);
        for (int i = 0; i < CELL; ++i) {
            ASSERT_EQ(p->getPixel32(i, 0), plain->getPixel32(i, 0)) << names[a] << " first row, unit " << i;
            ASSERT_EQ(p->getPixel32(0, i), plain->getPixel32(0, i)) << names[a] << " first column, unit " << i;
        }
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            auto q = picture(names[b]);
            int differ = 0;
            for (int y = 0; y < CELL; ++y)
                for (int x = 0; x < CELL; ++x) differ += p->getPixel32(x, y) != q->getPixel32(x, y);
            EXPECT_GE(differ, 40) << names[a] << " and " << names[b] << " glow alike";
        }
    }
}

// Walking toward or away from the player, a stride swings a leg: its knee goes out to the
// side, so some row of the legs sits off the line the standing leg keeps, not just shortened.
// Each half of the cell holds one leg (the middle column in both, where a foot swings in); its
// middle per row is where its trousers and boot are.
TEST(DungeonArtTest, FrontAndBackStridesSwingALeg) {
    // From below the swinging hands to the feet.
    constexpr int W = 21, H = 34, HIP = 26, FOOT = 31;
    using namespace assets::dungeon;
    const std::set<std::uint32_t> legInks = {PANTS.light, PANTS.mid, PANTS.dark, BOOTS.light, BOOTS.mid, BOOTS.dark};
    auto sheet = picture("herowalkframes");
    auto middle = [&](int column, int row, int y, bool rightHalf) {
        int sum = 0, count = 0;
        for (int x = rightHalf ? W / 2 : 0; x <= (rightHalf ? W - 1 : W / 2); ++x)
            if (legInks.count(sheet->getPixel32(column * W + x, row * H + y))) sum += x, ++count;
        return count ? 2 * sum / count : -1;  // in half units
    };
    for (int row : {0, 3}) {
        for (int stride : {1, 3}) {
            SCOPED_TRACE(testing::Message() << (row == 0 ? "facing down" : "facing up") << ", stride in column " << stride);
            int off = 0;
            for (bool rightHalf : {false, true}) {
                const int standing = middle(0, row, FOOT - 3, rightHalf);
                for (int y = HIP; y <= FOOT; ++y) {
                    const int m = middle(stride, row, y, rightHalf);
                    off += m >= 0 && std::abs(m - standing) >= 2;
                }
            }
            EXPECT_GE(off, 2) << "no row of the legs leaves the standing line";
        }
    }
}

TEST(DungeonArtTest, WalkSheetHasATwentyOneByThirtyFourCellForEveryFacingAndStep) {
    auto sheet = picture("herowalkframes");
    ASSERT_EQ(sheet->width(), 105);
    ASSERT_EQ(sheet->height(), 136);
    auto cell = [&](int column, int row) {
        pf::BitmapData out(21, 34);
        out.copyPixels(*sheet, {column * 21.0, row * 34.0, 21, 34}, {0, 0});
        return out;
    };
    for (int row = 0; row < 4; ++row) {
        auto stand = cell(0, row);
        int feet = 0;
        for (int x = 0; x < 21; ++x) feet += opaque(stand, x, 32);
        EXPECT_GT(feet, 3) << "row " << row << ": standing on the cell's bottom";
        for (int column = 1; column < 5; ++column)
            EXPECT_FALSE(samePixels(cell(column, row), stand)) << "row " << row << " column " << column;
        EXPECT_FALSE(samePixels(cell(1, row), cell(3, row))) << "row " << row << ": the two steps lead with different legs";
    }
    // Left (row 1) is right (row 2) seen in a mirror.
    for (int column = 0; column < 5; ++column) {
        auto left = cell(column, 1), right = cell(column, 2);
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 21; ++x) ASSERT_EQ(left.getPixel32(x, y), right.getPixel32(20 - x, y)) << "column " << column;
    }
    EXPECT_FALSE(samePixels(cell(0, 0), cell(0, 3))) << "front and back";
}

}  // namespace
