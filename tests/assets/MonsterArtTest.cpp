#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "assets/monsters/Pose.h"
#include "core/MonsterData.h"

namespace {

using assets::AssetLibrary;

constexpr int MAP_CELL = 35;
constexpr int COLUMNS = 5;
// Fewer solid pixels than this and a cell would read as empty at 35 units.
constexpr int LEAST_SOLID = 60;

using Pixels = std::vector<std::uint32_t>;

Pixels cellPixels(const pf::BitmapData& sheet, int x0, int y0, int w, int h) {
    Pixels out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.push_back(sheet.getPixel32(x0 + x, y0 + y));
    return out;
}

Pixels mapCell(const Enemy& kind, int cell) {
    auto picture = AssetLibrary::instance().bitmapData(kind.map_symbol);
    return cellPixels(*picture, cell * MAP_CELL, 0, MAP_CELL, kind.frame_height);
}

Pixels sheetCell(const Enemy& kind, int cell) {
    auto sheet = AssetLibrary::instance().bitmapData(kind.battle_mc_symbol);
    return cellPixels(*sheet, (cell % COLUMNS) * kind.cellWidth(), (cell / COLUMNS) * kind.frame_height, kind.cellWidth(),
                      kind.frame_height);
}

int solidCount(const Pixels& pixels) {
    int solid = 0;
    for (auto p : pixels) solid += (p >> 24) == 0xFF;
    return solid;
}

bool hasMissingInk(const Pixels& pixels) {
    for (auto p : pixels)
        if (p == 0xFFFF00FFu) return true;
    return false;
}

std::vector<Ptr<const Enemy>> everyKind() {
    static const MonsterData bestiary;
    return {bestiary.monster.begin() + 1, bestiary.monster.end()};
}

TEST(MonsterArtTest, EveryKindHasBothPicturesInTheRecordsLayout) {
    auto& library = AssetLibrary::instance();
    for (const auto& kind : everyKind()) {
        SCOPED_TRACE(kind->enemy_name);
        ASSERT_TRUE(library.hasBitmap(kind->map_symbol));
        ASSERT_TRUE(library.hasBitmap(kind->battle_mc_symbol));
        auto map = library.bitmapData(kind->map_symbol);
        EXPECT_EQ(map->width(), 4 * MAP_CELL);
        EXPECT_EQ(map->height(), kind->frame_height);
        auto sheet = library.bitmapData(kind->battle_mc_symbol);
        int rows = (kind->attack_frames + COLUMNS - 1) / COLUMNS;
        EXPECT_EQ(sheet->width(), kind->battle_mc_width);
        EXPECT_EQ(sheet->height(), rows * kind->frame_height);
    }
}

TEST(MonsterArtTest, EveryCellTheGameShowsIsDrawnWithKnownInks) {
    for (const auto& kind : everyKind()) {
        SCOPED_TRACE(kind->enemy_name);
        for (int cell = 0; cell < 4; ++cell) {
            Pixels pixels = mapCell(*kind, cell);
            EXPECT_GT(solidCount(pixels), LEAST_SOLID) << "map cell " << cell;
            EXPECT_FALSE(hasMissingInk(pixels)) << "map cell " << cell;
        }
        for (int cell = 0; cell < kind->attack_frames; ++cell) {
            Pixels pixels = sheetCell(*kind, cell);
            EXPECT_GT(solidCount(pixels), LEAST_SOLID) << "sheet cell " << cell;
            EXPECT_FALSE(hasMissingInk(pixels)) << "sheet cell " << cell;
        }
    }
}

TEST(MonsterArtTest, IdleCellsAndWingBeatsAllDiffer) {
    for (const auto& kind : everyKind()) {
        SCOPED_TRACE(kind->enemy_name);
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                EXPECT_NE(mapCell(*kind, a), mapCell(*kind, b)) << "map cells " << a << " and " << b;
                // A flying kind waits in battle on the first four cells of its sheet.
                if (kind->flying) {
                    EXPECT_NE(sheetCell(*kind, a), sheetCell(*kind, b)) << "wing beats " << a << " and " << b;
                }
            }
    }
}

TEST(MonsterArtTest, TheHitFrameDiffersFromTheStandingPose) {
    for (const auto& kind : everyKind()) {
        SCOPED_TRACE(kind->enemy_name);
        EXPECT_NE(sheetCell(*kind, kind->damage_frame - 1), sheetCell(*kind, kind->flying ? 4 : 0));
    }
}

TEST(MonsterArtTest, NoTwoKindsLookAlikeOnTheMap) {
    auto kinds = everyKind();
    for (std::size_t a = 0; a < kinds.size(); ++a)
        for (std::size_t b = a + 1; b < kinds.size(); ++b)
            if (kinds[a]->frame_height == kinds[b]->frame_height) {
                EXPECT_NE(mapCell(*kinds[a], 0), mapCell(*kinds[b], 0))
                    << kinds[a]->enemy_name << " and " << kinds[b]->enemy_name;
            }
}

// The timing of an attack, for every kind's frame counts: rest at the start, the peak on the
// damage frame and nowhere else, wound up before it, at rest again on the last cell.
TEST(MonsterArtTest, AttackPosesPeakOnTheDamageFrame) {
    using assets::monsters::attackPose;
    for (const auto& kind : everyKind()) {
        SCOPED_TRACE(kind->enemy_name);
        int first = kind->flying ? 4 : 0, hit = kind->damage_frame - 1;
        for (int cell = 0; cell < kind->attack_frames; ++cell) {
            auto pose = attackPose(cell, kind->attack_frames, kind->damage_frame, kind->flying);
            EXPECT_EQ(pose.peak, cell == hit) << "cell " << cell;
            if (cell == hit) {
                EXPECT_DOUBLE_EQ(pose.act, 1.0);
            }
            if (cell <= first) {
                EXPECT_DOUBLE_EQ(pose.act, 0.0) << "cell " << cell;
            }
            if (kind->flying) {
                EXPECT_EQ(pose.wing, cell % 4) << "cell " << cell;
            }
        }
        EXPECT_NEAR(attackPose(kind->attack_frames - 1, kind->attack_frames, kind->damage_frame, kind->flying).act, 0.0, 1e-9);
        double deepest = 0;
        for (int cell = first; cell < hit; ++cell)
            deepest = std::max(deepest, attackPose(cell, kind->attack_frames, kind->damage_frame, kind->flying).windup());
        EXPECT_DOUBLE_EQ(deepest, 1.0) << "no full wind-up before the strike";
    }
}

// How many pixels are solid in one cell and not the other: the silhouette's change, which a
// shift of a unit or two barely moves.
int reshaped(const Pixels& a, const Pixels& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) count += ((a[i] >> 24) == 0xFF) != ((b[i] >> 24) == 0xFF);
    return count;
}

// Solid pixels per occupied column: how much body a kind has, whatever its length.
double mass(const Pixels& pixels, int width) {
    int columns = 0;
    for (int x = 0; x < width; ++x) {
        bool any = false;
        for (std::size_t i = static_cast<std::size_t>(x); i < pixels.size(); i += static_cast<std::size_t>(width))
            any = any || (pixels[i] >> 24) == 0xFF;
        columns += any;
    }
    return columns > 0 ? static_cast<double>(solidCount(pixels)) / columns : 0.0;
}

// Every kind must have body enough to stand out at 35 units: a long low strip (a lizard
// drawn as a line of legs and tail) disappears among the floor's details.
TEST(MonsterArtTest, EveryKindHasBodyEnoughToReadOnTheMap) {
    for (const auto& kind : everyKind()) {
        EXPECT_GE(mass(mapCell(*kind, 0), MAP_CELL), 10.0) << kind->enemy_name;
    }
}

// An attack reads by its wind-up: the deepest wind-up cell must change a fair share of the
// silhouette, not nudge the whole body a unit (which leaves the outline almost as it was).
TEST(MonsterArtTest, EveryAttackWindsUpVisibly) {
    using assets::monsters::attackPose;
    for (const auto& kind : everyKind()) {
        const int rest = kind->flying ? 4 : 0;
        int deepest = rest;
        for (int cell = rest; cell < kind->damage_frame - 1; ++cell)
            if (attackPose(cell, kind->attack_frames, kind->damage_frame, kind->flying).windup() >
                attackPose(deepest, kind->attack_frames, kind->damage_frame, kind->flying).windup())
                deepest = cell;
        const Pixels standing = sheetCell(*kind, rest);
        const double share = static_cast<double>(reshaped(standing, sheetCell(*kind, deepest))) / solidCount(standing);
        EXPECT_GE(share, 0.18) << kind->enemy_name;
    }
}

// The deeper a kind lives, the more it is worked: more materials, shading steps, texture and
// kit, which shows as more distinct colours on its map picture. Every kind that lives mostly
// on floors 60 to 100 shows more than the typical kind of the first twenty floors, and the
// deep kinds together show clearly more (three quarters as many again) than the shallow ones.
TEST(MonsterArtTest, DeepKindsCarryMoreDetailThanShallowOnes) {
    auto colours = [](const Enemy& kind) {
        std::set<std::uint32_t> seen;
        for (auto p : mapCell(kind, 0))
            if ((p >> 24) == 0xFF) seen.insert(p);
        return static_cast<double>(seen.size());
    };
    std::vector<double> shallow;
    std::vector<std::pair<std::string, double>> deep;
    for (const auto& kind : everyKind()) {
        const double middle = (kind->min_floor + kind->max_floor) / 2.0;
        if (kind->max_floor > 100) continue;  // the final boss has a band of its own
        if (middle <= 20) shallow.push_back(colours(*kind));
        if (middle >= 60) deep.emplace_back(kind->enemy_name, colours(*kind));
    }
    ASSERT_FALSE(shallow.empty());
    ASSERT_FALSE(deep.empty());
    std::sort(shallow.begin(), shallow.end());
    const double typical = shallow[shallow.size() / 2];
    double shallowSum = 0, deepSum = 0;
    for (double c : shallow) shallowSum += c;
    for (const auto& [name, c] : deep) {
        EXPECT_GT(c, typical) << name;
        deepSum += c;
    }
    EXPECT_GE(deepSum / deep.size(), 1.75 * shallowSum / shallow.size());
}

// Where a cell's body is: its rear (the rightmost solid column; the kinds face left) and the
// top of its back, the highest solid row over the rear quarter of the cell's width, clear of
// the tongues, jaws and sparks at the front.
struct Extent {
    int rear = -1, backTop = 1 << 20;
};

Extent extentOf(const Pixels& pixels, int width) {
    Extent e;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if ((pixels[i] >> 24) == 0xFF) e.rear = std::max(e.rear, static_cast<int>(i) % width);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
        if ((pixels[i] >> 24) == 0xFF && x >= e.rear - width / 4) e.backTop = std::min(e.backTop, y);
    }
    return e;
}

// The heavy kinds attack with the whole body: on the hit the body has come at least five
// units toward the hero (its rear with it, so it is not just a neck or a tongue reaching)
// and it lands squashed, lower than it stood.
TEST(MonsterArtTest, HeavyKindsLungeWithTheirWholeBodyAndSquash) {
    const std::set<std::string> heavy = {"Giant Frog", "Tortoise", "Sludge Beast", "Golem"};
    int checked = 0;
    for (const auto& kind : everyKind()) {
        if (!heavy.count(kind->enemy_name)) continue;
        ++checked;
        const Extent standing = extentOf(sheetCell(*kind, 0), kind->cellWidth());
        const Extent hit = extentOf(sheetCell(*kind, kind->damage_frame - 1), kind->cellWidth());
        EXPECT_GE(standing.rear - hit.rear, 5) << kind->enemy_name << " rear " << standing.rear << " to " << hit.rear;
        EXPECT_GT(hit.backTop, standing.backTop) << kind->enemy_name << " back " << standing.backTop << " to " << hit.backTop;
    }
    EXPECT_EQ(checked, static_cast<int>(heavy.size())) << "a heavy kind was renamed";
}

}  // namespace
