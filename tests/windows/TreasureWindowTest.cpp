/*
 * Drives the treasure pop-up inside a test quest, frame by frame, and checks where it stands, what
 * it shows and what a tap on it opens. A test hands over a find with showTreasureWindow, which
 * also starts the slide in, or with setItem where just the layout matters. It then advances the
 * game with frames() and reads the window's members. A slide takes ten frames each way between y
 * -200 and y 5, which is why waits of ten frames recur. The help and fight flags are globals, so a
 * test that depends on one sets it itself.
 */
#include "windows/TreasureWindow.h"

#include <gtest/gtest.h>

#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "platform/FontLibrary.h"
#include "windows/ItemIcon.h"
#include "windows/MagicWindow.h"
#include "windows/QuestLayer.h"

namespace {

class TreasureWindowTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees the windows of another.
    hdtest::QuestLayer game;

    TreasureWindow& popup() { return *game.windows().treasureWindow; }
    ChestContent itemNamed(int type, int id) { return {.item = global::game_items->find(type, id)}; }
};

TEST_F(TreasureWindowTest, SlidesInCountsDownAndGoesBackUp) {
    global::helpWings = true;
    game.windows().showTreasureWindow(itemNamed(ITEM_WEAPON, 2));
    EXPECT_EQ(game.playsOf(SE_SHOW_WINDOW), 1);
    EXPECT_DOUBLE_EQ(popup().y, -200);
    // In fast and settling (easeoutquad), out slow and speeding up (easeinquad).
    game.frames(2);
    // Two of ten steps in: 1 - 0.8 * 0.8 is 0.36 of the 205 units, so y is about -126.2.
    EXPECT_NEAR(popup().y, -200 + 205 * (1 - 0.8 * 0.8), 1e-9);
    game.frames(8);
    EXPECT_DOUBLE_EQ(popup().y, 5);
    EXPECT_EQ(game.windows().treasureTimeLeft(), 90);
    game.frames(89);
    EXPECT_DOUBLE_EQ(popup().y, 5);
    game.frames(1 + 2);  // the countdown's last frame already takes the first step back
    // Three of ten steps back: 0.3 * 0.3 is 0.09 of 205, or 18.45, so y is about -13.45. The seven
    // frames below finish the slide.
    EXPECT_NEAR(popup().y, 5 - 205 * 0.3 * 0.3, 1e-9);
    game.frames(7);
    EXPECT_DOUBLE_EQ(popup().y, -200);
    EXPECT_EQ(popup().item, itemNamed(ITEM_WEAPON, 2)) << "it keeps its last find";
}

TEST_F(TreasureWindowTest, SecondFindRestartsFromAboveWithTheNewThing) {
    game.windows().showTreasureWindow(itemNamed(ITEM_WEAPON, 2));
    // Ten frames of sliding and thirty at rest leave the pop-up at 5, so the -200 below can only
    // come from a restart.
    game.frames(40);
    const ChestContent second = itemNamed(ITEM_HEAD, 3);
    game.windows().showTreasureWindow(second);
    EXPECT_DOUBLE_EQ(popup().y, -200);
    EXPECT_EQ(game.windows().treasureTimeLeft(), WindowClass::TREASURE_TIME);
    EXPECT_EQ(popup().nameTF->text(), second.item->item_name);
    // Another kind of icon gives null here, and the assertion stops the test before the pointer is
    // used.
    auto* icon = dynamic_cast<ItemIcon*>(popup().icon.get());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->_item, second.item);
    EXPECT_TRUE(icon->backgroundPicture());
    EXPECT_EQ(popup().iconAndNameHolder->numChildren(), 2u) << "the first icon left the holder";
    game.frames(10);
    EXPECT_DOUBLE_EQ(popup().y, 5);
}

// Icon and name are centred on the pop-up together, a long name wrapping in its 120 units.
TEST_F(TreasureWindowTest, IconAndNameAreCentredAsAPair) {
    for (const std::string name : {"Dagger", "Helm of the Deepest Forgotten Catacombs"}) {
        // A copy, so that renaming it leaves the entry in the shared item table alone.
        auto item = std::make_shared<Item>(*global::game_items->find(ITEM_WEAPON, 1));
        item->item_name = name;
        popup().setItem({.item = item});
        const auto& field = *popup().nameTF;
        EXPECT_LE(field.textWidth(), 120) << name;
        // The pair is 46 units plus the text's width. A text 54 wide makes it 100, so the holder
        // must start at x 40 for the middle to fall on 90.
        EXPECT_DOUBLE_EQ(popup().iconAndNameHolder->x + (46 + field.textWidth()) / 2, 90) << name;
    }
    // The long name comes last in the loop, so the field still holds it here.
    EXPECT_GT(popup().nameTF->numLines(), 1);
}

TEST_F(TreasureWindowTest, FirstWingsOpenTheirHelpAndLaterOnesDoNot) {
    global::helpWings = false;
    const ChestContent wings = itemNamed(ITEM_WINGS, 1);
    game.windows().showTreasureWindow(wings);
    EXPECT_TRUE(global::helpWings);
    EXPECT_TRUE(game.windows().helpWinWings->visible);
    EXPECT_TRUE(game.hero().freeze_movement) << "the help holds the hero";

    // Tapping the pop-up's strip above the help closes it and opens nothing.
    game.frames(10);
    game.tapOn(popup(), 90, 8);
    game.frames(10);
    EXPECT_DOUBLE_EQ(popup().y, -200);
    EXPECT_FALSE(game.windows().item_window->visible);

    // The first show's help and hold are undone by hand, so a hold seen afterwards must come from
    // the second show.
    game.windows().helpWinWings->visible = false;
    game.hero().freeze_movement.releaseAll();
    game.windows().showTreasureWindow(wings);
    EXPECT_FALSE(game.hero().freeze_movement) << "the second pair leaves the hero free";
}

TEST_F(TreasureWindowTest, TapOpensTheInventoryUnlessAFightRuns) {
    game.windows().showTreasureWindow(itemNamed(ITEM_WEAPON, 2));
    game.frames(10);
    global::battle = true;
    game.tapOn(popup(), 90, 20);
    // Cleared before the second half, which needs a tap outside a fight.
    global::battle = false;
    EXPECT_FALSE(game.windows().item_window->visible);
    // Even during a fight the tap ends the countdown; it is the inventory that stays shut.
    EXPECT_EQ(game.windows().treasureTimeLeft(), 0);

    game.windows().showTreasureWindow(itemNamed(ITEM_WEAPON, 2));
    game.frames(10);
    game.tapOn(popup(), 90, 20);
    EXPECT_TRUE(game.windows().item_window->visible);
    game.frames(10);
    EXPECT_DOUBLE_EQ(popup().y, -200);
}

TEST_F(TreasureWindowTest, TapOnASpellShowsTheSpellList) {
    const ChestContent spell{.spell = global::game_spells->find(SPELL_HEAL)};
    MagicWindow& list = *game.windows().magicWindow;
    // The closed case has to run first, because its tap leaves the list showing. The second pass
    // then proves that a tap does not toggle an open list shut.
    for (bool openBefore : {false, true}) {
        SCOPED_TRACE(openBefore ? "list open before" : "list closed before");
        if (openBefore) list.show();
        game.windows().showTreasureWindow(spell);
        game.frames(10);
        game.tapOn(popup(), 90, 20);
        EXPECT_TRUE(list.magicsShowing);
        EXPECT_FALSE(game.windows().item_window->visible) << "a spell is not looked for in the pack";
        game.frames(10);
        EXPECT_DOUBLE_EQ(popup().y, -200);
        EXPECT_DOUBLE_EQ(list.magics->x, 0);
    }
}

// However a name wraps in its box, its last line ends above the capitals of "(Tap to View)".
TEST_F(TreasureWindowTest, ALongNameNeverCrowdsTheTapHint) {
    // The pop-up keeps the field alive, so a plain pointer outlasts the shared one in the loop.
    const pf::TextField* hint = nullptr;
    for (std::size_t i = 0; i < popup().numChildren(); ++i)
        if (auto field = std::dynamic_pointer_cast<pf::TextField>(popup().getChildAt(i));
            field && field->text() == "(Tap to View)")
            hint = field.get();
    ASSERT_TRUE(hint);
    pf::FontLibrary& fonts = pf::FontLibrary::shared();
    const pf::TextFormat& hintFormat = hint->format();
    // Measured to the top of the capitals, not of the text box, which may begin higher.
    const double hintTop = hint->y + hint->lineY(0) + fonts.capitalTop(hintFormat.font, hintFormat.size, hintFormat.bold);
    for (const ChestContent& found : {itemNamed(ITEM_BODY, 3), itemNamed(ITEM_WEAPON, 2)}) {
        SCOPED_TRACE(found.name());
        popup().setItem(found);
        const pf::TextField& name = *popup().nameTF;
        const std::size_t last = name.lines().size() - 1;
        // The name lies inside the holder, so the holder's y is added before comparing with the
        // hint.
        const double bottom = popup().iconAndNameHolder->y + name.y + name.lineY(last) + name.lineHeight();
        EXPECT_LE(bottom, hintTop) << name.lines().size() << " lines";
    }
}

}  // namespace
