/*
 * Feeds items to the details panel and checks where its values, icons, price and background end
 * up. Setting an item fills a row for each group of bonuses that has something to show, places the
 * price under the last row and sizes the back to match. The panel is reused from item to item, so
 * each call must also hide what the previous item left visible. When a window gives a limited
 * height, the rows first move up under a short description and then close up.
 */
#include "items/ItemInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Item.h"
#include "support/TestStage.h"

namespace {

// Coordinates are compared exactly, which works because the layout puts the texts on whole units.
struct Placed {
    double x;
    double y;
    std::string text;
    bool operator==(const Placed&) const = default;
};

// Lets gtest print readable places on a failure. It has to stay in the namespace of Placed, where
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "(" << p.x << ", " << p.y << ") '" << p.text << "'";
}

// What the panel shows: every visible value text with its place, in field order.
std::vector<Placed> shownValues(const ItemInfo& info) {
    // The order of the additions is the order the expected lists must use: base, elemental attack,
    // elemental defence, then the two maximums.
    std::vector<Placed> out;
    auto add = [&](const Ptr<pf::TextField>& text) {
        if (text->visible) out.push_back({text->x, text->y, text->text()});
    };
    for (const auto* group : {&info.baseBonuses, &info.elemAttBonuses, &info.elemDefBonuses})
        for (const auto& bonus : *group) {
            // An icon must never show without its value or the other way round, so each caller of
            // this function checks the pairing too.
            EXPECT_EQ(bonus.icon->visible, bonus.text->visible);
            add(bonus.text);
        }
    add(info.item_maxHP);
    add(info.item_maxMP);
    return out;
}

class ItemInfoTest : public ::testing::Test {
protected:
    // Declared before the panel because members are built in order, and the panel needs the fonts
    // and assets when it is constructed.
    hdtest::TestStage stage;  // the fonts and the asset library, headless
    ItemInfo info;
};

TEST_F(ItemInfoTest, RowsStackOnlyAsUsed) {
    // Used values close up from the left, 34 units apart, whichever ones they are: water and earth
    // alone stand at 19 and 53. Intelligence comes before agility on the panel, although the Item
    // initialiser names them the other way round. MaxHP and MaxMP share one row, so the fullest
    // item has four.
    const struct {
        const char* name;
        Item item;
        std::vector<Placed> values;
        int rows;
    } cases[] = {
        {.name = "no bonus", .item = {.item_name = "", .gold = 5, .desc = ""}, .values = {}, .rows = 0},
        {.name = "four base bonuses",
         .item = {.item_name = "", .att = 1, .def = 2, .agi = 4, .intel = 3, .gold = 5, .desc = ""},
         .values = {{11, 30, "1"}, {45, 30, "2"}, {79, 30, "3"}, {113, 30, "4"}},
         .rows = 1},
        {.name = "elemental defence only",
         .item = {.item_name = "", .elemDef = {.water = 10, .earth = 5}, .gold = 5, .desc = ""},
         .values = {{19, 30, "10"}, {53, 30, "5"}},
         .rows = 1},
        {.name = "every group",
         .item = {.item_name = "",
                  .att = 2,
                  .maxHP = 50,
                  .maxMP = 5,
                  .elemAtt = {.air = 7},
                  .elemDef = {.fire = 3},
                  .gold = 5,
                  .desc = ""},
         .values = {{11, 30, "2"}, {19, 40, "7"}, {19, 50, "3"}, {3, 60, "MaxHP + 50"}, {73, 60, "MaxMP + 5"}},
         .rows = 4},
        {.name = "MaxMP alone",
         .item = {.item_name = "", .maxMP = 8, .gold = 5, .desc = ""},
         .values = {{3, 30, "MaxMP + 8"}},
         .rows = 1},
    };
    // One panel goes through all the cases, so values left over from an earlier item would show up
    // in a later list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        info.setItem(c.item);
        EXPECT_EQ(shownValues(info), c.values);
        EXPECT_EQ(info.rows, c.rows);
        // The price takes the place of the next row: after four rows it stands at 30 + 40 = 70,
        // and the back ends 14 units further down, at 84.
        EXPECT_DOUBLE_EQ(info.gold_text->y, 30 + 10 * c.rows);
        EXPECT_DOUBLE_EQ(info.gold_icon->y, 31 + 10 * c.rows);
        EXPECT_DOUBLE_EQ(info.info_back->height(), 44 + 10 * c.rows);
    }
}

TEST_F(ItemInfoTest, IconsSitBesideTheirValues) {
    info.setItem({.item_name = "", .def = 4, .agi = 9, .elemAtt = {.fire = 2, .earth = 6}, .desc = ""});
    // Base entries: icon 8 left of the text and a unit lower; elemental ones 16 left, level.
    EXPECT_DOUBLE_EQ(info.baseBonuses[1].icon->x, 3);
    // Defence is the second base entry but the first one used, so it takes the first place on the
    // row; agility, the fourth, takes the second, with its icon at 37.
    EXPECT_DOUBLE_EQ(info.baseBonuses[1].icon->y, 31);
    EXPECT_DOUBLE_EQ(info.baseBonuses[3].icon->x, 37);
    EXPECT_DOUBLE_EQ(info.elemAttBonuses[0].icon->x, 3);
    EXPECT_DOUBLE_EQ(info.elemAttBonuses[3].icon->x, 37);
    EXPECT_DOUBLE_EQ(info.elemAttBonuses[3].icon->y, 40);
    // These count the entries shown in each group, not the sum of their values.
    EXPECT_EQ(info.stats, 2);
    EXPECT_EQ(info.elem_stats, 2);
    EXPECT_EQ(info.elem_def_stats, 0);
}

// Each further digit moves the price 5 units left, from 136 for one digit to 116 for five. It
// moves no further after that, so 250000 starts where 10000 does.
TEST_F(ItemInfoTest, PriceEndsNearTheRightEdgeWhateverItsLength) {
    const struct {
        int gold;
        double textX;
    } cases[] = {{9, 136}, {10, 131}, {99, 131}, {999, 126}, {1000, 121}, {10000, 116}, {250000, 116}};
    for (const auto& c : cases) {
        info.setItem({.item_name = "", .gold = c.gold, .desc = ""});
        EXPECT_EQ(info.gold_text->text(), std::to_string(c.gold));
        EXPECT_DOUBLE_EQ(info.gold_text->x, c.textX) << c.gold;
        EXPECT_DOUBLE_EQ(info.gold_icon->x, c.textX - 10) << c.gold;
    }
}

TEST_F(ItemInfoTest, NextItemHidesTheLastOnesExtrasAndShrinksTheBack) {
    info.setItem({.item_name = "Big",
                  .att = 2,
                  .maxHP = 50,
                  .elemAtt = {.air = 7},
                  .elemDef = {.fire = 3},
                  .gold = 5,
                  .desc = "All of it."});
    // Makes sure the first item really filled four rows, 44 + 4 * 10; otherwise the shrinking
    // below would prove nothing.
    ASSERT_DOUBLE_EQ(info.info_back->height(), 84);
    info.setItem({.item_name = "Small", .def = 1, .gold = 5, .desc = "A little."});
    EXPECT_EQ(shownValues(info), (std::vector<Placed>{{11, 30, "1"}}));
    EXPECT_DOUBLE_EQ(info.info_back->height(), 54);
    EXPECT_EQ(info.item_name->text(), "Small");
    EXPECT_EQ(info.item_desc->text(), "A little.");
    // The maximum HP of the first item must not be counted for the second, which has none.
    EXPECT_EQ(info.hpmp_stats, 0);
}

TEST_F(ItemInfoTest, HiddenDetailsLeaveTheBareBackAndShowingFillsIt) {
    const Item big{
        .item_name = "Big", .att = 2, .maxHP = 50, .elemAtt = {.air = 7}, .elemDef = {.fire = 3}, .gold = 5, .desc = ""};
    info.showItem(big);
    EXPECT_TRUE(info.itemDetails->visible);
    EXPECT_DOUBLE_EQ(info.info_back->height(), 84);
    info.hideDetails();
    EXPECT_FALSE(info.itemDetails->visible);
    // With the details hidden, the back returns to its fixed base height instead of keeping the
    // item's 84.
    EXPECT_DOUBLE_EQ(info.info_back->height(), ItemInfo::BASE_HEIGHT);
    info.showItem(big);
    EXPECT_DOUBLE_EQ(info.info_back->height(), 84) << "showing again sizes it to the item";
}

// A window with little room below the panel gets a tall item's rows closer together: first
// they start under a description of one line, then they close up; what fits keeps its look.
TEST_F(ItemInfoTest, ATallItemClosesUpToTheRoomItsWindowLeaves) {
    const Item tall{.item_name = "Tall",
                    .att = 2,
                    .maxMP = 6,
                    .elemAtt = {.air = 20},
                    .elemDef = {.air = 30},
                    .gold = 1300,
                    .desc = "Light."};
    // The variants differ from the tall item in one respect each, so a change in layout can be
    // traced to the description's length or to the number of rows.
    Item twoLines = tall;
    twoLines.desc = "A description long enough to need a second line in the panel.";
    Item threeRows = tall;
    threeRows.maxMP = 0;
    // Items are held by reference, not copied, because the loop recognises the two-line item by
    // its address.
    const struct {
        const char* name;
        const Item& item;
        double room;
        double firstRowY;
        double pitch;
        double backHeight;
    } cases[] = {
        {.name = "room to spare", .item = tall, .room = ItemInfo::ANY_HEIGHT, .firstRowY = 30, .pitch = 10, .backHeight = 84},
        {.name = "just enough room", .item = tall, .room = 84, .firstRowY = 30, .pitch = 10, .backHeight = 84},
        {.name = "one-line description", .item = tall, .room = 75, .firstRowY = 20, .pitch = 10, .backHeight = 74},
        {.name = "one-line description, less room", .item = tall, .room = 70, .firstRowY = 20, .pitch = 9, .backHeight = 70},
        {.name = "two-line description", .item = twoLines, .room = 75, .firstRowY = 30, .pitch = 8, .backHeight = 75},
        {.name = "three rows fit as they are", .item = threeRows, .room = 75, .firstRowY = 30, .pitch = 10, .backHeight = 74},
    };
    // The tall item normally needs 84. With 75 available, starting at 20 brings it to 74; with 70,
    // the pitch also drops to 9, giving 20 + 4 * 9 + 14 = 70. A two-line description keeps the
    // start at 30, so the rows close to 8, the price stands at 62 and the back takes the full 75.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        info.setItem(c.item, c.room);
        // The maximum MP is the only value on the fourth row, so clearing it leaves three.
        const int rows = c.item.maxMP != 0 ? 4 : 3;
        ASSERT_EQ(info.rows, rows);
        EXPECT_EQ(info.item_desc->numLines(), &c.item == &twoLines ? 2 : 1);
        EXPECT_DOUBLE_EQ(info.baseBonuses[0].text->y, c.firstRowY);
        EXPECT_DOUBLE_EQ(info.elemAttBonuses[2].text->y, c.firstRowY + c.pitch);
        EXPECT_DOUBLE_EQ(info.elemDefBonuses[2].text->y, c.firstRowY + 2 * c.pitch);
        if (rows == 4) EXPECT_DOUBLE_EQ(info.item_maxMP->y, c.firstRowY + 3 * c.pitch);
        EXPECT_DOUBLE_EQ(info.gold_text->y, c.firstRowY + rows * c.pitch);
        EXPECT_DOUBLE_EQ(info.info_back->height(), c.backHeight);
        // However tight the rows get, the price line must still end inside the back.
        EXPECT_LE(info.gold_text->y + info.gold_text->lineHeight(), info.info_back->height());
    }
}

}  // namespace
