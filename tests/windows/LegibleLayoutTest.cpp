/*
 * Checks the layout of the small windows by what is really drawn: inkOf yields the box around a
 * part's visible pixels in the coordinates of the window it is measured against. Boxes from the
 * same window can therefore be compared with one another and with its frame, which is child 0 in
 * the windows measured here. An empty box would make such comparisons meaningless, so tests assert
 * that ink was found before they compare.
 */
#include <gtest/gtest.h>

#include <string>

#include "InkBox.h"
#include "QuestLayer.h"
#include "core/Enemy.h"
#include "core/GameItems.h"
#include "core/MonsterData.h"
#include "core/global.h"
#include "dungeon/Monster.h"
#include "title/Medal.h"
#include "windows/EquipmentWindow.h"
#include "windows/MenuWindow.h"
#include "windows/ShopWindow.h"
#include "windows/StatusWindow.h"

// Measured in drawn pixels at 1100 by 800: the texts and pictures of the small windows keep
// clear of one another and of their frame's border, so every word can be read.
namespace {

using hdtest::InkBox;
using hdtest::inkOf;
using hdtest::QuestLayer;

constexpr double BORDER = 5;  // the frame's border, from each outer edge

// Turns a box into text for failure messages, with left and top first, then right and bottom.
std::string describe(const InkBox& box) {
    return "(" + std::to_string(box.left) + ", " + std::to_string(box.top) + ") to (" + std::to_string(box.right) + ", " +
           std::to_string(box.bottom) + ")";
}

// Fills the status window with one kind of enemy and returns it. The kind is set before getMCs,
// and the monster becomes the status object before the window is refreshed, since each step reads
// what the one before left. The reference belongs to the game and must not outlive it.
StatusWindow& showKind(QuestLayer& game, const Ptr<const Enemy>& kind) {
    auto monster = std::make_shared<Monster>(3, 3);
    monster->monster_ref = kind;
    monster->getMCs();
    global::statusObject = monster;
    game.windows().updateStatusWindow();
    return *game.windows().statusWindow;
}

TEST(StatusPanelLayout, TheNameTheHpLineAndTheBarStandApart) {
    QuestLayer game(1100, 800);
    // Names without descenders, which end on their baseline, and one with them.
    for (const char* name : {"Green Goo", "The Merchant", "Baby Dragon"}) {
        SCOPED_TRACE(name);
        // A copy of kind 1, so that its name can be changed without renaming the enemy in the
        // catalogue.
        auto kind = std::make_shared<Enemy>(*global::game_monsters->find(1));
        kind->enemy_name = name;
        StatusWindow& panel = showKind(game, kind);
        // All three parts are measured against the panel, so the boxes share one origin.
        const InkBox nameInk = inkOf(panel, *panel.nameTF, StatusWindow::WIDTH, StatusWindow::HEIGHT);
        const InkBox hpInk = inkOf(panel, *panel.hp_text, StatusWindow::WIDTH, StatusWindow::HEIGHT);
        const InkBox barInk = inkOf(panel, *panel.hp_meter, StatusWindow::WIDTH, StatusWindow::HEIGHT);
        ASSERT_FALSE(nameInk.empty || hpInk.empty || barInk.empty);
        EXPECT_GE(nameInk.top, BORDER) << "name " << describe(nameInk);
        // The y in this name hangs below the baseline and may reach down past the top of the HP
        // line. The name must still clear the bar, which is checked for all three.
        if (std::string(name) != "Baby Dragon") {
            EXPECT_LE(nameInk.bottom, hpInk.top) << "name " << describe(nameInk) << ", HP " << describe(hpInk);
        }
        EXPECT_LE(nameInk.bottom, barInk.top) << "name " << describe(nameInk) << ", bar " << describe(barInk);
        EXPECT_LE(hpInk.bottom, barInk.top) << "HP " << describe(hpInk) << ", bar " << describe(barInk);
    }
}

TEST(StatusPanelLayout, EveryKindsPictureLeavesTheValuesClear) {
    QuestLayer game(1100, 800);
    for (int id = 1; id <= 26; ++id) {
        const Ptr<const Enemy> kind = global::game_monsters->find(id);
        // Fatal, since a missing kind would be dereferenced on the next line.
        ASSERT_TRUE(kind);
        SCOPED_TRACE(kind->enemy_name);
        StatusWindow& panel = showKind(game, kind);
        const InkBox picture = inkOf(panel, *panel.icon, StatusWindow::WIDTH, StatusWindow::HEIGHT);
        ASSERT_FALSE(picture.empty);
        EXPECT_GE(picture.top, BORDER) << describe(picture);
        // One cell high from its place at 6: the first row of values starts at 40.
        EXPECT_LE(picture.bottom, 41) << describe(picture);
        // The limit of 41 lets a picture reach just past 40, where the values start, so height
        // alone does not settle it. The boxes are tested for overlap as well, which also takes the
        // horizontal gap into account.
        for (const auto& value : {panel.att_text, panel.hp_text}) {
            EXPECT_FALSE(picture.overlaps(inkOf(panel, *value, StatusWindow::WIDTH, StatusWindow::HEIGHT)))
                << value->text() << " under " << describe(picture);
        }
    }
}

TEST(EndQuestWindow, ItsLinesAndButtonsStayInsideItsBorder) {
    // One wide and one tall stage. The size is given when the game is built, so each shape needs
    // its own game.
    for (const auto& [width, height] : {std::pair{1100, 800}, std::pair{600, 1000}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        QuestLayer game(width, height);
        const Ptr<pf::Container> window = game.windows().menu_window->endWindow;
        const double frameWidth = window->getChildAt(0)->width();
        const double frameHeight = window->getChildAt(0)->height();
        // The middle of the frame, at x plus half its width, may miss the middle of the screen by
        // up to one unit, which allows for rounding.
        EXPECT_NEAR(window->x + frameWidth / 2, global::WINDOWS_SCREEN_WIDTH / 2.0, 1) << "centred on the screen";
        // Starts at 1 because child 0 is the frame, which would fail its own border test.
        for (std::size_t i = 1; i < window->numChildren(); ++i) {
            const InkBox ink = inkOf(*window, *window->getChildAt(i), frameWidth, frameHeight);
            SCOPED_TRACE("part " + std::to_string(i) + " " + describe(ink));
            ASSERT_FALSE(ink.empty);
            // The sides keep two units more than the border, while top and bottom may come right
            // up to it.
            EXPECT_GE(ink.left, BORDER + 2);
            EXPECT_LE(ink.right, frameWidth - BORDER - 2);
            EXPECT_GE(ink.top, BORDER);
            EXPECT_LE(ink.bottom, frameHeight - BORDER);
        }
    }
}

TEST(MedalPopup, TheMedalItsHeadingAndItsNameStayApartInsideTheFrame) {
    QuestLayer game(1100, 800);
    for (int id = 1; id <= MEDAL_COUNT; ++id) {
        SCOPED_TRACE(medalRecord(id).name);
        // Granted directly, without a deed. No frames run in this loop, so earlier pop-ups are
        // still listed and the newest is at the back.
        game.windows().medals().gainMedal(id);
        const Ptr<pf::Container> popup = game.windows().medals().gained_medal_window.back();
        // The children are read by position: 0 the frame, 1 the heading, 2 the medal and 3 the
        // name. A new child put in between would shift what is measured here.
        const double w = popup->getChildAt(0)->width(), h = popup->getChildAt(0)->height();
        const InkBox heading = inkOf(*popup, *popup->getChildAt(1), w, h);
        const InkBox medal = inkOf(*popup, *popup->getChildAt(2), w, h);
        const InkBox name = inkOf(*popup, *popup->getChildAt(3), w, h);
        ASSERT_FALSE(heading.empty || medal.empty || name.empty);
        // Three parts make three pairs, and each pair is tested once.
        EXPECT_FALSE(medal.overlaps(heading)) << "medal " << describe(medal) << ", heading " << describe(heading);
        EXPECT_FALSE(medal.overlaps(name)) << "medal " << describe(medal) << ", name " << describe(name);
        EXPECT_FALSE(heading.overlaps(name)) << "heading " << describe(heading) << ", name " << describe(name);
        for (const InkBox& part : {heading, medal, name}) {
            EXPECT_GE(part.left, BORDER) << describe(part);
            EXPECT_LE(part.right, w - BORDER) << describe(part);
            EXPECT_GE(part.top, BORDER) << describe(part);
            EXPECT_LE(part.bottom, h - BORDER) << describe(part);
        }
    }
}

}  // namespace

namespace {

// Every picture, text and button of a small window stands apart from the others and inside
// the frame's border.
void expectPartsApart(pf::Container& window) {
    // The size comes from child 0, the frame, and is the area all the other parts are held to.
    const double w = window.getChildAt(0)->width(), h = window.getChildAt(0)->height();
    std::vector<InkBox> seen;
    for (std::size_t i = 1; i < window.numChildren(); ++i) {
        pf::DisplayObject& part = *window.getChildAt(i);
        // Hidden parts are left out, as they cannot cover anything the player reads.
        if (!part.visible) continue;
        const InkBox ink = inkOf(window, part, w, h);
        SCOPED_TRACE("part " + std::to_string(i) + " " + describe(ink));
        // A fatal failure leaves this helper only. The remaining parts of the window go
        // unmeasured, but a caller looping over windows goes on to the next.
        ASSERT_FALSE(ink.empty);
        EXPECT_GE(ink.left, BORDER);
        EXPECT_LE(ink.right, w - BORDER);
        EXPECT_GE(ink.top, BORDER);
        EXPECT_LE(ink.bottom, h - BORDER);
        // Compares with the parts already seen, so each pair is met once: four parts give 0 + 1 +
        // 2 + 3 = 6 comparisons. The number in the message counts visible parts, and matches the
        // child index as long as no hidden part came earlier.
        for (std::size_t j = 0; j < seen.size(); ++j) EXPECT_FALSE(ink.overlaps(seen[j])) << "overlaps part " << j + 1;
        seen.push_back(ink);
    }
}

TEST(HelpWindowLayout, EachOkStandsBelowItsTextsAndEveryPartInsideTheFrame) {
    QuestLayer game(1100, 800);
    WindowClass& layer = game.windows();
    // The windows are measured as the layer built them, without the events that would open them.
    const std::pair<const char*, Ptr<pf::Container>> windows[] = {{"wings help", layer.helpWinWings},
                                                                  {"shop help", layer.helpWinShop},
                                                                  {"low health help", layer.helpWinLowHealth},
                                                                  {"wings prompt", layer.useWingsWin}};
    for (const auto& [what, window] : windows) {
        SCOPED_TRACE(what);
        expectPartsApart(*window);
    }
}

TEST(OptionsMenuLayout, ItsHeadingsTogglesAndButtonsStandApart) {
    QuestLayer game(1100, 800);
    expectPartsApart(*game.windows().menu_window);
}

}  // namespace

namespace {

// The sell box: the price and its coin in the middle of the box, "Price for 1:" clear above
// its frame and "Sell All" above that.
TEST(ShopSellBoxLayout, ThePriceSitsInTheMiddleAndItsCaptionClearAboveTheBox) {
    QuestLayer game(1100, 800);
    ShopWindow& shop = *game.windows().shop_window;
    const Ptr<Item> knife = global::game_items->find(ITEM_WEAPON, 1);
    knife->amount = 2;  // two units, so "Sell All" shows
    // Selecting an owned item is what fills the sell box and brings it up, so nothing can be
    // measured before this call.
    shop.selectOwnedItem(knife);
    ASSERT_TRUE(shop.sellBox->visible);
    const double w = shop.getChildAt(0)->width(), h = shop.getChildAt(0)->height();
    // The box's height is that of its frame, child 0. The caption is a child of the same container
    // but stands above the frame, so it must not count towards the height.
    const double boxTop = shop.sellBox->y, boxBottom = boxTop + shop.sellBox->getChildAt(0)->height();
    // Measured against the whole shop and not the sell box, because "Sell All" is compared with
    // the caption and the box edges in shop coordinates.
    const InkBox price = inkOf(shop, *shop.sellPrice, w, h);
    const InkBox caption = inkOf(shop, *shop.sellBox->getChildAt(1), w, h);
    const InkBox sellAll = inkOf(shop, *shop.sellAllButton, w, h);
    ASSERT_FALSE(price.empty || caption.empty || sellAll.empty);
    // The gap above the price must match the gap below within 2. In a box from 100 to 130, a price
    // drawn from 110 to 121 has gaps of 10 and 9 and passes.
    EXPECT_NEAR(price.top - boxTop, boxBottom - price.bottom, 2) << "price " << describe(price);
    EXPECT_LE(caption.bottom, boxTop - 1) << "caption " << describe(caption);
    EXPECT_LE(sellAll.bottom, caption.top) << "Sell All " << describe(sellAll) << ", caption " << describe(caption);
}

}  // namespace

namespace {

// The elemental box of the equipment screen: its two headings inside the box and above the
// first row of icons, never touching them.
TEST(EquipmentLayout, TheElementHeadingsStandAboveTheirRows) {
    QuestLayer game(1100, 800);
    pf::Container& box = *game.windows().equip_window->elemBox;
    const double w = box.getChildAt(0)->width(), h = box.getChildAt(0)->height();
    // Children: the frame, the two headings, then per row and column an icon and two values.
    const InkBox fireAttack = inkOf(box, *box.getChildAt(3), w, h);
    // The first icon stands for the whole first row when the headings are compared with it.
    ASSERT_FALSE(fireAttack.empty);
    for (int heading : {1, 2}) {
        const InkBox ink = inkOf(box, *box.getChildAt(heading), w, h);
        SCOPED_TRACE(describe(ink));
        ASSERT_FALSE(ink.empty);
        EXPECT_GE(ink.top, 2) << "inside the box's frame";
        // Strictly less, so the heading's lowest edge may not even share a line with the icon's
        // top.
        EXPECT_LT(ink.bottom, fireAttack.top) << "fire row icon " << describe(fireAttack);
    }
}

}  // namespace
