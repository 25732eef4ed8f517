/*
 * Reads item art back pixel by pixel and holds it to the item tables. On the "allitems" sheet the
 * row is the type and the column is the id minus one, so cells count from 0 while ids count from
 * 1. The tests share COUNTS for the items per type and cellPixels to lift out a cell for counting
 * or comparing. Later tests leave the sheet and check how a family answers a missing id, the icon
 * backgrounds and the direct drawing of single items.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assets/AssetLibrary.h"
#include "assets/items/ItemFamilies.h"
#include "assets/items/ItemPictures.h"
#include "core/GameItems.h"
#include "support/LogCapture.h"

namespace {

using assets::AssetLibrary;
namespace items = assets::items;
namespace pixel = assets::pixel;

constexpr int CELL = 24;
// Indexed by type. A new item needs its type's entry raised, and a row longer than 23 also needs
// the literal 23s below changed, since the longest row sets the sheet's width.
constexpr int COUNTS[] = {6, 23, 15, 16, 13, 15, 13, 13, 20, 20, 10, 1};

// Returns the 576 values row by row with alpha included, so two results are equal only when every
// pixel matches.
std::vector<std::uint32_t> cellPixels(const pf::BitmapData& sheet, int column, int row) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x) out.push_back(sheet.getPixel32(column * CELL + x, row * CELL + y));
    return out;
}

// Only partly transparent gold counts: 0x80FFD040 is glow, while the opaque 0xFFFFD040 is taken
// for part of the item itself.
bool hasGoldGlow(const std::vector<std::uint32_t>& pixels) {
    for (auto p : pixels)
        if ((p & 0xFFFFFF) == 0xFFD040 && (p >> 24) > 0 && (p >> 24) < 0xFF) return true;
    return false;
}

TEST(ItemArtTest, SheetHoldsOneCellPerItemInTypeRows) {
    auto sheet = AssetLibrary::instance().bitmapData("allitems");
    ASSERT_EQ(sheet->width(), 23 * CELL);
    ASSERT_EQ(sheet->height(), 12 * CELL);
    for (int type = 0; type < 12; ++type) {
        ASSERT_EQ(items::itemCount(type), COUNTS[type]) << "type " << type;
        for (int column = 0; column < 23; ++column) {
            auto pixels = cellPixels(*sheet, column, type);
            int solid = 0;
            for (auto p : pixels) {
                ASSERT_NE(p, 0xFFFF00FFu) << "a sprite key without a colour in type " << type << " id " << column + 1;
                if ((p >> 24) == 0xFF) ++solid;
            }
            // For type 11, with a count of 1, column 0 needs more than 40 solid pixels and columns
            // 1 to 22 must have none.
            if (column < COUNTS[type])
                EXPECT_GT(solid, 40) << "type " << type << " id " << column + 1 << " is nearly empty";
            else
                EXPECT_EQ(solid, 0) << "type " << type << " column " << column << " should be empty";
        }
    }
}

TEST(ItemArtTest, NoTwoItemsOfOneTableLookAlike) {
    auto sheet = AssetLibrary::instance().bitmapData("allitems");
    for (int type = 0; type < 12; ++type)
        for (int a = 0; a < COUNTS[type]; ++a)
            for (int b = a + 1; b < COUNTS[type]; ++b)
                EXPECT_NE(cellPixels(*sheet, a, type), cellPixels(*sheet, b, type))
                    << "type " << type << ": ids " << a + 1 << " and " << b + 1;
}

// Which items are artifacts is the item tables' to say; the art keeps its own flag only to draw
// the glow, and this is where the two are held together.
TEST(ItemArtTest, OnlyTheTablesArtifactsWearTheGoldGlow) {
    auto sheet = AssetLibrary::instance().bitmapData("allitems");
    const GameItems tables;
    for (int type = 0; type < 12; ++type)
        for (int id = 1; id <= COUNTS[type]; ++id) {
            const Ptr<Item> record = tables.find(type, id);
            // Fatal, because the record is dereferenced on the next line.
            ASSERT_TRUE(record) << "type " << type << " id " << id << " has a picture but no record";
            const bool artifact = record->star;
            EXPECT_EQ(items::isArtifact(type, id), artifact) << "type " << type << " id " << id;
            EXPECT_EQ(hasGoldGlow(cellPixels(*sheet, id - 1, type)), artifact) << "type " << type << " id " << id;
        }
    // Just past the edges: types end at 11, ids start at 1 and type 1 ends at 23.
    EXPECT_FALSE(items::isArtifact(12, 1));
    EXPECT_FALSE(items::isArtifact(1, 0));
    EXPECT_FALSE(items::isArtifact(1, 24));
}

TEST(ItemArtTest, ALookAskedForAnIdItsFamilyLacksIsLoggedOnce) {
    hdtest::LogCapture log;
    const items::ItemFamily weapons = items::weaponFamily();
    const pixel::Canvas first = weapons.draw(1);
    const pixel::Canvas stray = weapons.draw(weapons.count + 1);
    // The repeated id must add no line, while id 0 below, asked through another method, gets its
    // own: two lines in all.
    weapons.draw(weapons.count + 1);
    weapons.artifact(0);
    EXPECT_EQ(cellPixels(*stray.data(), 0, 0), cellPixels(*first.data(), 0, 0)) << "the first look stands in";
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "no item look for id 24 in a family of 23; its first look stands in");
    EXPECT_EQ(log.lines[1], "no item look for id 0 in a family of 23; its first look stands in");
}

TEST(ItemArtTest, BackgroundsAreIconSizedAndTellArtifactsApart) {
    auto& library = AssetLibrary::instance();
    auto normal = library.bitmapData("itembacknormal");
    auto gold = library.bitmapData("itembackgold");
    ASSERT_EQ(normal->width(), 28);
    ASSERT_EQ(normal->height(), 28);
    ASSERT_EQ(gold->width(), 28);
    ASSERT_EQ(gold->height(), 28);
    // The 24-unit picture sits at (2, 2): the whole area under it is backed.
    for (int y = 2; y < 26; ++y)
        for (int x = 2; x < 26; ++x) {
            ASSERT_EQ(normal->getPixel32(x, y) >> 24, 0xFFu);
            ASSERT_EQ(gold->getPixel32(x, y) >> 24, 0xFFu);
        }
    // One pixel at the centre is enough to tell the two backgrounds apart.
    EXPECT_NE(normal->getPixel32(14, 14), gold->getPixel32(14, 14));
}

TEST(ItemArtTest, DrawingIsDeterministicAndUnknownItemsDrawNothing) {
    auto first = items::drawItem(8, 20), second = items::drawItem(8, 20);
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x) ASSERT_EQ(first.get(x, y), second.get(x, y));
    // In turn: an id below the first, one past type 0's six, one past type 11's single item, then
    // a type on either side of the range.
    for (auto [type, id] : {std::pair{0, 0}, {0, 7}, {11, 2}, {-1, 1}, {12, 1}}) {
        auto none = items::drawItem(type, id);
        ASSERT_EQ(none.width(), CELL);
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) ASSERT_TRUE(none.clear(x, y)) << type << "/" << id;
    }
}

}  // namespace
