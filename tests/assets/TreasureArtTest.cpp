/*
 * Checks the treasure sheets pixel by pixel as the asset library delivers them. The helper cell
 * cuts one picture out of a sheet, and the tests compare such pictures or read the alpha in the
 * top byte of each pixel. They hold the layout that drawing code can rely on: cell sizes, chest
 * cells 4 and 5 as a matching pair, and clear columns in the sparkle.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"

namespace {

using assets::AssetLibrary;

// Returns the pixels row by row, so index i lies at column i % w and row i / w: in a cell 35 wide,
// 600 is column 5, row 17.
std::vector<std::uint32_t> cell(const pf::BitmapData& sheet, int column, int row, int w, int h) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.push_back(sheet.getPixel32(column * w + x, row * h + y));
    return out;
}

int solidCount(const std::vector<std::uint32_t>& pixels) {
    int n = 0;
    for (auto p : pixels) n += (p >> 24) == 0xFF;
    return n;
}

TEST(TreasureArtTest, SheetsHaveTheirCellsAllDrawnAndDistinct) {
    const struct {
        const char* name;
        int cellSize, columns, rows;
    } sheets[] = {
        {.name = "redchest", .cellSize = 35, .columns = 6, .rows = 1},
        {.name = "artifactchest", .cellSize = 35, .columns = 6, .rows = 1},
        {.name = "goldbag", .cellSize = 35, .columns = 5, .rows = 1},
        {.name = "statgems", .cellSize = 35, .columns = 4, .rows = 6},
        {.name = "itemglow", .cellSize = 32, .columns = 5, .rows = 1},
    };
    auto& library = AssetLibrary::instance();
    for (const auto& s : sheets) {
        ASSERT_TRUE(library.hasBitmap(s.name)) << s.name;
        auto data = library.bitmapData(s.name);
        ASSERT_EQ(data->width(), s.cellSize * s.columns) << s.name;
        ASSERT_EQ(data->height(), s.cellSize * s.rows) << s.name;
        // The set starts empty for each sheet, so a picture may recur in another sheet but not
        // within its own.
        std::set<std::vector<std::uint32_t>> seen;
        for (int row = 0; row < s.rows; ++row)
            for (int column = 0; column < s.columns; ++column) {
                auto pixels = cell(*data, column, row, s.cellSize, s.cellSize);
                for (auto p : pixels) ASSERT_NE(p, 0xFFFF00FFu) << s.name << " has a sprite key without a colour";
                int visible = 0;
                for (auto p : pixels) visible += (p >> 24) != 0;
                EXPECT_GT(visible, 40) << s.name << " cell " << column << "," << row << " is nearly empty";
                EXPECT_TRUE(seen.insert(pixels).second) << s.name << " cell " << column << "," << row << " repeats another";
            }
    }
}

// The front is laid over the open chest while the find rises out of it, so wherever it is
// solid it must be the open chest's own pixels, and it must leave the inside uncovered.
TEST(TreasureArtTest, ChestFrontMatchesTheOpenChest) {
    for (const char* name : {"redchest", "artifactchest"}) {
        auto data = AssetLibrary::instance().bitmapData(name);
        auto open = cell(*data, 4, 0, 35, 35), front = cell(*data, 5, 0, 35, 35);
        int solid = 0;
        for (std::size_t i = 0; i < front.size(); ++i) {
            // Pixels that are partly transparent are skipped, since they blend with what lies
            // below; only solid ones must equal the open chest.
            if ((front[i] >> 24) != 0xFF) continue;
            ++solid;
            EXPECT_EQ(front[i], open[i]) << name << " at " << i % 35 << "," << i / 35;
        }
        EXPECT_GT(solid, 200) << name;
        // Multiplying before dividing matters in integers, as 2 / 3 alone would be 0.
        EXPECT_LT(solid, solidCount(open) * 2 / 3) << name << ": the front must not hide the whole chest";
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 35; ++x)
                EXPECT_EQ(front[static_cast<std::size_t>(y * 35 + x)] >> 24, 0u) << name << " front covers the top";
    }
}

// The sparkle is first seen through a 35-unit window, 3 units wider than its cells.
TEST(TreasureArtTest, SparkleCellsLeaveTheirFirstColumnsClear) {
    // A window from x = 0 to 34 over cells 32 wide also shows columns 32 to 34, the first three of
    // cell 1. Anything drawn there would appear beside cell 0.
    auto data = AssetLibrary::instance().bitmapData("itemglow");
    for (int c = 0; c < 5; ++c)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(data->getPixel32(c * 32 + x, y) >> 24, 0u) << "cell " << c << " at " << x << "," << y;
}

}  // namespace
