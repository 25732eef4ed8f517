/*
 * Drives a built in-quest layer through the QuestLayer fixture and checks where its parts stand,
 * what the HUD shows, and which taps and slides it accepts. Tests build their own fixture first
 * and only then set the globals, the stored zoom or the hero's values, because the layer reads
 * that shared state when an update method or a tap asks for it. Slides need frames to run: a flag
 * such as uiDisabled changes within the call, while positions are compared after six frames.
 * Default fixtures are 550 by 400 units, the wide ones 666 by 400, and the expected coordinates
 * follow from those sizes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "QuestLayer.h"
#include "dungeon/Treasure.h"
#include "platform/Clip.h"
#include "platform/Shape.h"
#include "windows/MagicWindow.h"
#include "windows/MenuWindow.h"
#include "windows/PotionWindow.h"
#include "windows/ShopWindow.h"
#include "windows/StatusWindow.h"
#include "windows/TreasureWindow.h"

namespace {

using hdtest::QuestLayer;

// Child index is drawing order, so index 0 lies at the bottom and later entries cover earlier
// ones. A part added to the layer in the middle shifts the index of those above it, and the list
// has to gain an entry at the same place.
TEST(InQuestLayer, StacksItsPartsInBuildingOrder) {
    QuestLayer game;
    WindowClass& l = game.windows();
    const std::vector<const pf::DisplayObject*> bottomToTop = {
        l.hud().top_menu.get(),
        l.hud().leftGroup().get(),
        l.hud().bottomGroup().get(),
        l.hud().rightGroup().get(),
        l.treasureWindow.get(),
        l.statusWindow.get(),
        l.item_window.get(),
        l.hud().hud.get(),
        l.shop_window.get(),
        l.equip_window.get(),
        l.confirmation().AYSwindow.get(),
        l.menu_window.get(),
        l.helpWinWings.get(),
        l.helpWinShop.get(),
        l.helpWinLowHealth.get(),
        l.useWingsWin.get(),
    };
    for (std::size_t i = 0; i < bottomToTop.size(); ++i) EXPECT_EQ(l.getChildIndex(bottomToTop[i]), static_cast<int>(i)) << i;
    // The rising text and the black cover exist from the start but hang on no parent, so they take
    // up no index in the stack above.
    EXPECT_EQ(l.effects().NEMP->parent(), nullptr);
    EXPECT_EQ(l.black->parent(), nullptr);
    // The status panel waits 164 units left of the screen's edge, the same closed place that the
    // StatusPanel test sees it return to.
    EXPECT_EQ(l.statusWindow->x, -164);
    EXPECT_EQ(l.statusWindow->y, 50);
}

// The window's 480 pixels of height stand for 400 units, a scale of 1.2, and 800 / 1.2 = 666.67 is
// cut to 666. Places are written relative to w and h so that they show which edge or centre a part
// keeps to: the potion window, for one, stands at 333 - 214 = 119.
TEST(InQuestLayer, PlacesGroupsAndWindowsAcrossTheWholeScreenWidth) {
    QuestLayer game(800, 480);  // 666 units wide
    WindowClass& l = game.windows();
    const double w = 666, h = 400;
    EXPECT_EQ(l.hud().rightGroup()->x, w - 95);
    EXPECT_EQ(l.hud().bottomGroup()->y, h - 70);
    EXPECT_EQ(l.potionWindow->x, w / 2 - 214);
    EXPECT_EQ(l.magicWindow->x, -10);
    EXPECT_EQ(l.magicWindow->y, 30);
    EXPECT_EQ(l.hud().inventoryButton()->y, h - 95);
    EXPECT_EQ(l.hud().optionsButton()->y, h - 55);
    EXPECT_EQ(l.hud().zoomOutButton()->y, h - 120);
    EXPECT_EQ(l.hud().zoomInButton()->y, h - 160);
    EXPECT_EQ(l.menu_window->x, w / 2 - 100);
    EXPECT_EQ(l.menu_window->y, h / 2 - 115);
    EXPECT_EQ(l.treasureWindow->x, w / 2 - 90);
    // The pickers start closed, their toggles in view: the potion toggle right of its panel at
    // the bar's top, the spell toggle under its panel with its art's right edge at the panel's.
    const PotionWindow& potions = *l.potionWindow;
    // A closed panel is offset inside its window, the potion bar by 70 down and the spell list by
    // 105 to the right; open, both stand at 0.
    EXPECT_EQ(potions.potions->y, 70);
    EXPECT_EQ(potions.button->x, 356);
    EXPECT_EQ(potions.button->y, 0);
    const MagicWindow& spells = *l.magicWindow;
    EXPECT_EQ(spells.magics->x, 105);
    EXPECT_EQ(spells.button->y, 228);
    // The toggle's x depends on the width of its art, so the right edge is compared rather than x
    // itself.
    EXPECT_EQ(spells.button->x + spells.button->width(), 105);
    EXPECT_EQ(potions.button->currentFrame(), 1);
    EXPECT_EQ(spells.button->currentFrame(), 1);
    // The layer's origin is the screen's top-left corner, left of the centred stage.
    EXPECT_EQ(l.localToGlobal({0, 0}).x, 0);
}

// A full bar is 100 units wide and fractions are dropped: 299 / 300 gives 99.67 and is drawn as
// 99, 1 / 101 gives 0.99 and is drawn as 0. So a bar looks full only when the value has really
// reached its maximum. The cases share one layer, so updateHud also has to replace what the case
// before it left, as when the width falls from 100 to 0.
TEST(Hud, BarsAreCutTowardZeroAndTextsCentredOnTheBars) {
    QuestLayer game;
    WindowClass& l = game.windows();
    struct Case {
        int hp, maxHP;
        double width;
        const char* text;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {.hp = 0, .maxHP = 300, .width = 0, .text = "0/300"},
        {.hp = 299, .maxHP = 300, .width = 99, .text = "299/300"},
        {.hp = 300, .maxHP = 300, .width = 100, .text = "300/300"},
        {.hp = 1, .maxHP = 101, .width = 0, .text = "1/101"},
        {.hp = 5, .maxHP = 0, .width = 0, .text = "5/0"},  // a damaged value draws no bar rather than garbage
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        game.hero().hp = c.hp;
        game.hero().maxHP = c.maxHP;
        // Magic points get the same numbers as hit points, so one expected width serves both bars.
        game.hero().mp = c.hp;
        game.hero().maxMP = c.maxHP;
        l.hud().updateHud();
        EXPECT_DOUBLE_EQ(l.hud().hero_hp_stuff->width(), c.width);
        EXPECT_DOUBLE_EQ(l.hud().hero_mp_stuff->width(), c.width);
        EXPECT_EQ(l.hud().hero_hp_text->text(), c.text);
        // The centre stays at 84 however long the text is, which means x must be worked out again
        // after the field has taken its new width. The next check pins that width to the text's
        // own plus 4.
        EXPECT_DOUBLE_EQ(l.hud().hero_hp_text->x + l.hud().hero_hp_text->width() / 2, 84);
        EXPECT_DOUBLE_EQ(l.hud().hero_hp_text->width(), l.hud().hero_hp_text->textWidth() + 4);
    }
    // The blink overlay is the fill's child, so it shrinks with the fill.
    EXPECT_EQ(l.hud().hpBlinkOverlay()->parent(), l.hud().hero_hp_stuff.get());
}

// The gold is laid out from the right: a text W units wide starts at 666 - W, and the coin ends 2
// units before that, at 664 - W. More digits therefore push the coin to the left instead of
// running off the screen. The floor text is centred on 666 / 2 = 333.
TEST(TopBar, GoldHugsTheRightEdgeWithItsCoinAndTheFloorIsCentred) {
    QuestLayer game(800, 480);
    WindowClass& l = game.windows();
    global::gold = 12345;
    l.hud().updateGold();
    EXPECT_EQ(l.hud().gold_text->text(), "12345");
    EXPECT_DOUBLE_EQ(l.hud().gold_text->x + l.hud().gold_text->width(), 666);
    EXPECT_DOUBLE_EQ(l.hud().gold_icon->x + l.hud().gold_icon->width() + 2, l.hud().gold_text->x);
    global::current_floor = 37;
    l.hud().updateFloor();
    EXPECT_EQ(l.hud().floor_text->text(), "Floor 37");
    EXPECT_DOUBLE_EQ(l.hud().floor_text->x + l.hud().floor_text->width() / 2, 333);
}

TEST(TopBar, FloorNineOpensTheShopHelpOnlyTheFirstTime) {
    QuestLayer game;
    WindowClass& l = game.windows();
    global::current_floor = 9;
    l.hud().updateFloor();
    EXPECT_TRUE(l.helpWinShop->visible);
    // The help is marked as seen both in the running game's flag and in the save data, while the
    // window is still open and before its OK is tapped.
    EXPECT_TRUE(global::helpShop);
    EXPECT_TRUE(global::saveData->get("helpShop").asBool());
    EXPECT_TRUE(game.hero().freeze_movement);
    EXPECT_TRUE(l.hud().uiDisabled);
    game.frames(6);
    game.tapOn(*l.helpWinShop, 150, 165);  // its OK
    EXPECT_FALSE(l.helpWinShop->visible);
    EXPECT_FALSE(game.hero().freeze_movement);
    EXPECT_FALSE(l.hud().uiDisabled);
    // The floor is still 9 here, so only the flag set by the first call keeps the window closed.
    l.hud().updateFloor();
    EXPECT_FALSE(l.helpWinShop->visible);
}

// One tap on a zoom button: the stored zoom before it, which button is tapped, the zoom expected
// after it, and the frame both buttons then show.
struct ZoomCase {
    double from;
    bool zoomIn;
    double to;
    int inFrame;
    int outFrame;
};

// The levels run from 0.75 to 1.75 in steps of 0.25. Frame 3 marks the button that can go no
// further and frame 1 one that can, so stepping from 1.0 out to 0.75 puts the zoom-out button on
// frame 3, and a step back in returns it to frame 1. A tap at a limit leaves the zoom as it was.
TEST(Zoom, FiveLevelsWithTheLimitButtonOnItsThirdFrame) {
    // clang-format off
    const std::vector<ZoomCase> cases = {
        {.from = 1.5, .zoomIn = true, .to = 1.75, .inFrame = 3, .outFrame = 1},
        {.from = 1.75, .zoomIn = true, .to = 1.75, .inFrame = 3, .outFrame = 1},
        {.from = 1.75, .zoomIn = false, .to = 1.5, .inFrame = 1, .outFrame = 1},
        {.from = 1.0, .zoomIn = false, .to = 0.75, .inFrame = 1, .outFrame = 3},
        {.from = 0.75, .zoomIn = false, .to = 0.75, .inFrame = 1, .outFrame = 3},
        {.from = 0.75, .zoomIn = true, .to = 1.0, .inFrame = 1, .outFrame = 1},
    };
    // clang-format on
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.zoomIn ? " in" : " out"));
        QuestLayer game;
        WindowClass& l = game.windows();
        global::saveData->set("zoom", c.from);
        // Writing the save data does not move the view by itself; updateZoom applies the stored
        // value to the floor and the buttons before the tap.
        l.hud().updateZoom();
        const auto& button = c.zoomIn ? l.hud().zoomInButton() : l.hud().zoomOutButton();
        game.tapOn(*button, 30, 30);
        // Multiples of 0.25 are exact in binary floating point, so these comparisons need no
        // tolerance.
        EXPECT_EQ(global::saveData->get("zoom").asReal(), c.to);
        EXPECT_EQ(global::floorHolder->scaleX, c.to);
        EXPECT_EQ(global::floorHolder->scaleY, c.to);
        EXPECT_EQ(l.hud().zoomInButton()->currentFrame(), c.inFrame);
        EXPECT_EQ(l.hud().zoomOutButton()->currentFrame(), c.outFrame);
    }
}

TEST(Zoom, APressAtTheLimitNeitherShowsPressedNorWaitsForTheRelease) {
    QuestLayer game;
    WindowClass& l = game.windows();
    global::saveData->set("zoom", 1.75);
    l.hud().updateZoom();
    const pf::Point p = l.hud().zoomInButton()->localToGlobal({30, 30});
    game.press(p.x, p.y);
    EXPECT_EQ(l.hud().zoomInButton()->currentFrame(), 3);
    // The button waits for its release on the stage, not on itself, which is how letting go
    // elsewhere can still end the pressed look. At the limit that listener must not be added, or
    // the release would put frame 1 over frame 3.
    EXPECT_FALSE(game.stage().hasEventListener(pf::PointerEventType::Release));
    game.release(p.x, p.y);
    EXPECT_EQ(l.hud().zoomInButton()->currentFrame(), 3);

    // Below the limit the press shows frame 2 and the release anywhere puts frame 1 back.
    const pf::Point q = l.hud().zoomOutButton()->localToGlobal({30, 30});
    game.press(q.x, q.y);
    EXPECT_EQ(l.hud().zoomOutButton()->currentFrame(), 2);
    game.release(300, 200);
    EXPECT_EQ(l.hud().zoomOutButton()->currentFrame(), 1);
    // The press began on the button but ended away from it, so it does not count as a tap and the
    // zoom stays at 1.75.
    EXPECT_EQ(global::saveData->get("zoom").asReal(), 1.75);
}

TEST(Zoom, ADamagedStoredZoomIsKeptWithinTheLevels) {
    QuestLayer game;
    global::saveData->set("zoom", 40.0);
    game.windows().hud().updateZoom();
    // A value of 40 is held to the highest level, 1.75, when it is applied to the floor.
    EXPECT_EQ(global::floorHolder->scaleX, 1.75);
}

TEST(Zoom, WorksDuringABattle) {
    QuestLayer game;
    global::battle = true;
    game.tapOn(*game.windows().hud().zoomOutButton(), 30, 30);
    // One step of 0.25 out from 1.5, the zoom the layer has when the test stores none. Unlike the
    // options button, the zoom buttons ignore the battle flag.
    EXPECT_EQ(global::floorHolder->scaleX, 1.25);
}

TEST(OptionsButton, OpensTheMenuFreezesAndSlidesTheGroupsAway) {
    QuestLayer game;
    WindowClass& l = game.windows();
    game.tapOn(*l.hud().optionsButton(), 25, 25);
    EXPECT_TRUE(l.menu_window->visible);
    EXPECT_TRUE(l.menu_open);
    EXPECT_TRUE(l.hud().uiDisabled);
    EXPECT_TRUE(game.hero().freeze_movement);
    EXPECT_EQ(game.playsOf(SE_SHOW_WINDOW), 1);
    // The tap includes its release, so the button is already back on its normal frame although the
    // menu is open.
    EXPECT_EQ(l.hud().optionsButton()->currentFrame(), 1);
    game.frames(6);
    // The groups leave by their nearest edge: left by 100 units, right from 455 to the stage's
    // width of 550, down from 330 to its height of 400.
    EXPECT_EQ(l.hud().leftGroup()->x, -100);
    EXPECT_EQ(l.hud().rightGroup()->x, 550);
    EXPECT_EQ(l.hud().bottomGroup()->y, 400);
}

// The battle flag and the hidden groups are separate reasons to refuse the tap, so they are tried
// one at a time on a new layer. A refusal must leave no trace: no menu, no frozen hero and no
// sound.
TEST(OptionsButton, DoesNothingDuringABattleOrWhileTheGroupsAreAway) {
    for (bool inBattle : {true, false}) {
        SCOPED_TRACE(inBattle ? "battle" : "hidden");
        QuestLayer game;
        WindowClass& l = game.windows();
        if (inBattle)
            global::battle = true;
        else
            l.hud().hideUIButtons();  // still sliding: the tap lands on the button but is refused
        game.tapOn(*l.hud().optionsButton(), 25, 25);
        EXPECT_FALSE(l.menu_window->visible);
        EXPECT_FALSE(game.hero().freeze_movement);
        EXPECT_EQ(game.playsOf(SE_SHOW_WINDOW), 0);
    }
}

// Both calls move the same groups, so the later one has to take over from the slide already
// started. If both kept running, they would pull the same coordinates towards different ends.
TEST(UiGroups, TheLastOfTwoSlidesInOneFrameWins) {
    for (bool showLast : {true, false}) {
        SCOPED_TRACE(showLast ? "hide then show" : "show then hide");
        QuestLayer game;
        WindowClass& l = game.windows();
        if (showLast) {
            l.hud().hideUIButtons();
            l.hud().showUIButtons();
        } else {
            l.hud().showUIButtons();
            l.hud().hideUIButtons();
        }
        // The flag follows the last call at once, before a frame has run; the places below follow
        // only when the slide is over.
        EXPECT_EQ(l.hud().uiDisabled, !showLast);
        game.frames(6);
        EXPECT_EQ(l.hud().leftGroup()->x, showLast ? 0 : -100);
        EXPECT_EQ(l.hud().rightGroup()->x, showLast ? 455 : 550);
        EXPECT_EQ(l.hud().bottomGroup()->y, showLast ? 330 : 400);
    }
}

TEST(Pickers, TogglesSlideTheirPanelsWithASoundButNotWhileTheGroupsAreAway) {
    struct Case {
        const char* what;
        bool potions;
    };
    for (const Case& c : std::vector<Case>{{.what = "potion bar", .potions = true}, {.what = "spell list", .potions = false}}) {
        SCOPED_TRACE(c.what);
        QuestLayer game;
        WindowClass& l = game.windows();
        const pf::Clip& toggle = c.potions ? *l.potionWindow->button : *l.magicWindow->button;
        const pf::DisplayObject& panel = c.potions ? *l.potionWindow->potions : *l.magicWindow->magics;
        // The potion bar slides along y and the spell list along x, so the place is read through
        // whichever coordinate moves.
        auto panelPlace = [&] { return c.potions ? panel.y : panel.x; };
        const double closed = panelPlace();

        game.tapOn(toggle, 16, 16);
        game.frames(6);
        EXPECT_EQ(panelPlace(), 0);
        EXPECT_EQ(toggle.currentFrame(), 2);
        EXPECT_EQ(game.playsOf(SE_SHOW_WINDOW), 1);
        EXPECT_EQ(game.playsOf(SE_WINDOW_BUTTON), 0);  // a picker's toggle is no toolkit button

        game.tapOn(toggle, 16, 16);
        game.frames(6);
        EXPECT_EQ(panelPlace(), closed);
        EXPECT_EQ(toggle.currentFrame(), 1);

        // A window is opening: the groups are on their way out and the toggle is dead and silent.
        game.sound().clearPlays();
        l.hud().hideUIButtons();
        game.tapOn(toggle, 16, 16);
        game.frames(6);
        EXPECT_EQ(panelPlace(), closed);
        EXPECT_EQ(toggle.currentFrame(), 1);
        // The list of sounds was emptied before the refused tap, as opening and closing the panel
        // had already added to it.
        EXPECT_TRUE(game.plays().empty());
    }
}

TEST(StatusPanel, SlidesInForAnObjectAndOutWhenItIsGoneOrNone) {
    QuestLayer game;
    WindowClass& l = game.windows();
    auto chest = std::make_shared<Treasure>(2, 3);
    global::statusObject = chest;
    l.updateStatusWindow();
    game.frames(6);
    EXPECT_EQ(l.statusWindow->x, 0);
    // The global still points at the chest here; its gone flag alone must be enough to send the
    // panel out, and clearing the flag brings it back.
    chest->gone = true;
    l.updateStatusWindow();
    game.frames(6);
    EXPECT_EQ(l.statusWindow->x, -164);
    chest->gone = false;
    l.updateStatusWindow();
    game.frames(6);
    EXPECT_EQ(l.statusWindow->x, 0);
    l.hideStatusWindow();
    game.frames(3);
    // Three frames into the slide the panel is still on its way. Updating with no object at this
    // point must let it finish at -164, neither stopping it short nor bringing it back.
    EXPECT_GT(l.statusWindow->x, -164);
    global::statusObject.reset();
    l.updateStatusWindow();
    game.frames(6);
    EXPECT_EQ(l.statusWindow->x, -164);
}

TEST(InventoryButton, OpensTheItemScreensUnlessTheGroupsAreAway) {
    QuestLayer game;
    WindowClass& l = game.windows();
    game.tapOn(*l.hud().inventoryButton(), 40, 40);
    EXPECT_TRUE(l.item_window->visible);
    EXPECT_TRUE(l.equip_window->visible);
    EXPECT_TRUE(game.hero().freeze_movement);
    EXPECT_TRUE(l.hud().uiDisabled);
    l.closeEquipmentAndItems();
    EXPECT_FALSE(l.item_window->visible);
    EXPECT_FALSE(game.hero().freeze_movement);
    l.hud().hideUIButtons();
    // Called directly rather than through the button, which shows that showItemWindow itself
    // refuses while the groups are away.
    l.showItemWindow();
    EXPECT_FALSE(l.item_window->visible);
}

// Taps reach the dungeon view wherever no visible window or button of the layer lies: over the
// top bar, the HUD, empty space and hidden windows alike, but not through a shown window.
TEST(InQuestLayer, TapsFallThroughToTheMapWhereNothingOfTheLayerIs) {
    QuestLayer game;
    WindowClass& l = game.windows();
    // The ground reaches from -1000 to 2000 both ways on the floor, far past the stage, so a tap
    // that gets through the layer is sure to land on it and be counted.
    auto ground = std::make_shared<pf::Shape>();
    ground->graphics.beginFill(0x000000, 1);
    ground->graphics.drawRect(-1000, -1000, 3000, 3000);
    ground->graphics.endFill();
    global::floorHolder->addChild(ground);
    int taps = 0;
    ground->addEventListener(pf::PointerEventType::Click, [&](pf::PointerEvent&) { ++taps; });

    struct Spot {
        const char* what;
        double x, y;
        bool reachesMap;
    };
    // clang-format off
    const std::vector<Spot> spots = {
        {.what = "open ground", .x = 275, .y = 200, .reachesMap = true},
        {.what = "the top bar's gold", .x = 540, .y = 15, .reachesMap = true},
        {.what = "the HUD", .x = 60, .y = 20, .reachesMap = true},
        {.what = "the hidden menu", .x = 275, .y = 160, .reachesMap = true},
        {.what = "between the left buttons", .x = 80, .y = 300, .reachesMap = true},
        {.what = "the options button", .x = 30, .y = 370, .reachesMap = false},
        {.what = "the inventory button", .x = 500, .y = 350, .reachesMap = false},
    };
    // clang-format on
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        const int before = taps;
        // The options and inventory spots open windows that would cover the spot tried next.
        // Closing them first, then running six frames for the groups to slide back, gives the next
        // tap the same starting layout.
        l.closeEquipmentAndItems();
        l.menu_window->close();
        game.frames(6);
        game.tap(s.x, s.y);
        // The counter runs on through the loop, so a spot is judged by its difference. The hidden
        // menu's spot, for example, lies 100 units right of and 75 below the menu's corner at
        // (175, 85), and still adds one.
        EXPECT_EQ(taps - before, s.reachesMap ? 1 : 0);
    }
    l.messages().newMessageWindow("In the way.");
    const int before = taps;
    // The point is given in the message window's own units, so the tap lands inside it wherever
    // the window is placed.
    game.tapOn(*l.messages().msg_window, 20, 20);
    EXPECT_EQ(taps, before);
}

}  // namespace
