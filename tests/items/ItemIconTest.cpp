/*
 * Checks how an item's icon is put together and how the scroll list's version extends it. The
 * plain icon stacks an optional background, the item's cell of a shared picture sheet and a count;
 * the scroll icon picks which of the item's counts to show and adds a caption with the name. Most
 * tests build icons straight from a catalogue and read positions in icon units, before the icon's
 * own scale applies. The tap test needs a stage to send events through, and the last test measures
 * text with the font library at many window scales.
 */
#include "windows/ItemIcon.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/AssetLibrary.h"
#include "core/GameItems.h"
#include "core/global.h"
#include "platform/FontLibrary.h"
#include "support/TestStage.h"
#include "windows/ItemScrollIcon.h"

namespace {

class ItemIconTest : public ::testing::Test {
protected:
    // Each test gets a catalogue of its own, while the asset library is shared by the whole
    // process. That sharing lets the tests compare bitmaps with the library's.
    GameItems items;
    assets::AssetLibrary& library = assets::AssetLibrary::instance();

    Ptr<Item> ordinary() const { return items.find(ITEM_WEAPON, 1); }
    Ptr<Item> artifact() const { return items.find(ITEM_WEAPON, 4); }
};

TEST_F(ItemIconTest, BackgroundTellsArtifactsAndIsLeftOutOnRequest) {
    ASSERT_FALSE(ordinary()->star);
    ASSERT_TRUE(artifact()->star);
    // The third icon is an artifact too, so its missing background can come only from the false
    // passed to it.
    ItemIcon plain(ordinary()), gold(artifact()), bare(artifact(), false);
    ASSERT_TRUE(plain.backgroundPicture() && gold.backgroundPicture());
    EXPECT_EQ(plain.backgroundPicture()->bitmapData(), library.bitmapData("itembacknormal"));
    EXPECT_EQ(gold.backgroundPicture()->bitmapData(), library.bitmapData("itembackgold"));
    EXPECT_EQ(gold.getChildIndex(gold.backgroundPicture().get()), 0) << "the background lies under the picture";
    EXPECT_FALSE(bare.backgroundPicture());
    // The one child left is the picture: neither a background nor a count was added.
    EXPECT_EQ(bare.numChildren(), 1u);
    for (const ItemIcon* icon : {&plain, &gold, &bare}) {
        EXPECT_DOUBLE_EQ(icon->scaleX, global::itemScale);
        EXPECT_DOUBLE_EQ(icon->scaleY, global::itemScale);
    }
}

// A cell is 24 by 24 and its column is the id less one: weapon 23 starts at 22 * 24 = 528. The row
// depends on the type, so an eye at y 240 lies in row 10, counting from 0.
TEST_F(ItemIconTest, PictureIsTheItemsCellOfTheSheet) {
    // clang-format off
    const struct {
        int type;
        int id;
        pf::Rect cell;
    } cases[] = {
        {.type = ITEM_CONSUMABLE, .id = 1, .cell = {0, 0, 24, 24}},
        {.type = ITEM_WEAPON, .id = 23, .cell = {528, 24, 24, 24}},
        {.type = ITEM_EYE, .id = 3, .cell = {48, 240, 24, 24}},
        {.type = ITEM_WINGS, .id = 1, .cell = {0, 264, 24, 24}},
    };
    // clang-format on
    for (const auto& c : cases) {
        ItemIcon icon(items.find(c.type, c.id));
        const auto& picture = icon.picture();
        EXPECT_EQ(picture->bitmapData(), library.bitmapData("allitems"));
        // Has to stop the test on failure, since the next line dereferences the rectangle.
        ASSERT_TRUE(picture->scrollRect) << "type " << c.type << " id " << c.id;
        const pf::Rect& shown = *picture->scrollRect;
        EXPECT_EQ(std::vector<double>({shown.x, shown.y, shown.width, shown.height}),
                  std::vector<double>({c.cell.x, c.cell.y, c.cell.width, c.cell.height}))
            << "type " << c.type << " id " << c.id;
        // The picture sits 2 units in from the icon's corner. With 24 units of picture and the
        // same margin opposite, the middle falls at 14, the point used for taps and for centring
        // the caption.
        EXPECT_DOUBLE_EQ(picture->x, 2);
        EXPECT_DOUBLE_EQ(picture->y, 2);
    }
}

TEST_F(ItemIconTest, CountShowsFromTwoUpEndingAtTwentySix) {
    // One unit needs no number, and zero or a negative count is treated the same way.
    for (int count : {1, 0, -3}) EXPECT_FALSE(ItemIcon(ordinary(), true, count).countLabel()) << "count " << count;
    for (int count : {2, 10, 1234}) {
        ItemIcon icon(ordinary(), true, count);
        const auto& label = icon.countLabel();
        ASSERT_TRUE(label) << "count " << count;
        EXPECT_EQ(label->text(), std::to_string(count));
        EXPECT_EQ(label->format().font, "fixed");
        EXPECT_EQ(label->format().color, 0xFFFFFFu);
        // The label is placed by its right end, so x moves left as digits are added; 26 is also
        // the picture's right edge, 2 + 24.
        EXPECT_DOUBLE_EQ(label->x + label->textWidth(), 26.0);
        EXPECT_DOUBLE_EQ(label->y, 16.0);
        // A label that took the pointer would become the tap's target in place of the icon, which
        // the lists do not expect.
        EXPECT_FALSE(label->mouseEnabled);
    }
}

// The lists and pickers listen on the icon and read its item from the tap's target.
TEST_F(ItemIconTest, TapsOnThePictureOrTheCaptionTargetTheIcon) {
    hdtest::TestStage device;
    // The count of 5 is needed so that a label exists for the second tap to land on.
    auto icon = std::make_shared<ItemScrollIcon>(ordinary(), true, false, false, false, 5);
    icon->x = 100;
    icon->y = 100;
    device.stage().addChild(icon);
    std::vector<pf::DisplayObject*> targets;
    icon->addEventListener(pf::PointerEventType::Click, [&](pf::PointerEvent& e) { targets.push_back(e.target); });
    // Positions inside the icon are multiplied by its scale of 1.5 before the offset is added: 14
    // units become 21, so this tap lands at 121, 121.
    device.tap(100 + 14 * 1.5, 100 + 14 * 1.5);  // the picture
    device.tap(100 + 20 * 1.5, 100 + 22 * 1.5);  // the count
    device.tap(100 + 14 * 1.5, 100 + 30 * 1.5);  // the caption's first line
    // Expects exactly three entries, so a tap that missed and a click delivered twice both fail.
    EXPECT_EQ(targets, std::vector<pf::DisplayObject*>(3, icon.get()));
}

TEST_F(ItemIconTest, ScrollIconPicksTheCountOfItsList) {
    Item item;
    // Four different numbers, so the result tells which field was read.
    item.amount = 5;
    item.shop_amount = 6;
    item.junk_amount = 7;
    item.found = 8;
    // clang-format off
    const struct {
        bool shop, junk, found;
        int count;
        int shown;
    } cases[] = {
        {.shop = false, .junk = false, .found = false, .count = -1, .shown = 5},
        {.shop = true, .junk = false, .found = false, .count = -1, .shown = 6},
        {.shop = true, .junk = true, .found = false, .count = -1, .shown = 7},  // the quick sale: junk wins
        {.shop = false, .junk = false, .found = true, .count = -1, .shown = 8},
        {.shop = true, .junk = true, .found = true, .count = 0, .shown = 0},    // an explicit count beats every mode
        {.shop = true, .junk = false, .found = true, .count = 1, .shown = 1},
        {.shop = false, .junk = false, .found = false, .count = 3, .shown = 3},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(ItemScrollIcon::countFor(item, c.shop, c.junk, c.found, c.count), c.shown)
            << "shop " << c.shop << " junk " << c.junk << " found " << c.found << " count " << c.count;

    auto pack = std::make_shared<Item>(item);
    // The item has 5 in the pack, but the explicit 1 replaces that, and a count of 1 gets no
    // label.
    EXPECT_EQ(ItemScrollIcon(pack, true, false, false, false, 1).countLabel(), nullptr);
    ItemScrollIcon junk(pack, true, true, true);
    ASSERT_TRUE(junk.countLabel());
    EXPECT_EQ(junk.countLabel()->text(), "7");
    EXPECT_TRUE(junk.backgroundPicture());
    EXPECT_FALSE(ItemScrollIcon(pack).backgroundPicture()) << "lists ask for their background themselves";
}

TEST_F(ItemIconTest, CaptionWrapsCentredUnderThePicture) {
    // The name is changed on a copy, so the catalogue's item keeps its own.
    auto longName = std::make_shared<Item>(*ordinary());
    longName->item_name = "Greatsword of the Hundred Deep Caverns";
    ItemScrollIcon icon(longName);
    const auto& caption = icon.caption();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), longName->item_name);
    EXPECT_EQ(caption->format().align, pf::TextAlign::Center);
    EXPECT_EQ(caption->format().color, 0xDDDDDDu);
    EXPECT_DOUBLE_EQ(caption->format().leading, -2);
    EXPECT_DOUBLE_EQ(caption->x, -10);
    EXPECT_DOUBLE_EQ(caption->y, 26);
    EXPECT_DOUBLE_EQ(caption->width(), 48);
    // Without a second line the checks below would say little about wrapping.
    EXPECT_GT(caption->numLines(), 1);
    // Every line stays inside the box and is centred on the picture's middle (x 14).
    for (std::size_t i = 0; i < caption->lines().size(); ++i) {
        // Line positions are relative to the caption, so its x is added first. The box runs from
        // -10 to -10 + 48 = 38, whose middle is 14.
        double left = caption->x + caption->lineX(i), right = left + caption->lineWidth(i);
        EXPECT_GE(left, -10);
        EXPECT_LE(right, 38);
        EXPECT_NEAR((left + right) / 2, 14, 1.0) << caption->lines()[i];
    }
}

// Every name of the catalogue, drawn as the renderer draws it at any window from half the
// design size to four times it: two lines at most, so it ends inside the list's box (the
// inventory's box ends 81 units below its list, the tightest of the lists), and no line
// reaching past the list's left edge when its item is the first entry (the picture's middle
// stands 31 units inside). A pixel is left for the renderer's rounding of where a line starts.
TEST_F(ItemIconTest, EveryNameFitsItsListBoxAtEveryWindowSize) {
    constexpr double ENTRY_Y = 3;
    constexpr double BOX_BOTTOM = 81;
    constexpr double HALF_ROOM = 31;
    pf::FontLibrary& fonts = pf::FontLibrary::shared();
    for (const auto& table : items.all_items) {
        for (const Ptr<Item>& item : table) {
            // Tables may hold empty entries, which have no icon to measure.
            if (!item) continue;
            ItemScrollIcon icon(item);
            const pf::TextField& caption = *icon.caption();
            const pf::TextFormat& format = caption.format();
            const std::size_t last = caption.lines().size() - 1;
            // Caption measures are in icon units and must be scaled before the entry's offset is
            // added. At a scale of 1.5 the caption starts at 3 + 1.5 * 26 = 42, which leaves 39
            // units for its lines.
            const double bottom = ENTRY_Y + icon.scaleY * (caption.y + caption.lineY(last) + caption.lineHeight());
            EXPECT_LE(bottom, BOX_BOTTOM) << item->item_name << ": " << caption.numLines() << " lines at size " << format.size;
            for (const std::string& line : caption.lines()) {
                for (double scale = 0.5; scale <= 4.0; scale += 0.05) {
                    // The width is measured anew at each drawn size instead of being multiplied
                    // up, because glyph widths need not grow evenly with the font size.
                    const double drawn = fonts.lineWidth(format.font, format.size * icon.scaleY * scale, format.bold, line);
                    // Half the line counts because it is centred: at window scale 2 each side has
                    // 2 * 31 + 1 = 63 pixels.
                    EXPECT_LE(drawn / 2, HALF_ROOM * scale + 1)
                        << item->item_name << ": '" << line << "' at size " << format.size << ", window scale " << scale;
                }
            }
        }
    }
}

}  // namespace
