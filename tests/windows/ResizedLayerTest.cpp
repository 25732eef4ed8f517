#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global.h"
#include "dungeon/Hero.h"
#include "platform/LocalStore.h"
#include "platform/Tweener.h"
#include "support/GameHarness.h"
#include "title/TitleScreen.h"
#include "windows/EquipmentWindow.h"
#include "windows/MagicWindow.h"
#include "windows/MenuWindow.h"
#include "windows/PotionWindow.h"
#include "windows/ShopWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"
#include "windows/ZoomLevels.h"

namespace {

struct Size {
    int width, height;
};

std::string named(Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// A real quest, started as --new-quest starts it, on a device of the given size.
class ResizedQuest : public hdtest::GameHarness {
public:
    explicit ResizedQuest(Size start) : GameHarness(start.width, start.height) {
        frames(2);
        global::titleScreen->newQuestOnFirstFloor();
        frames(40);  // through the whole fade
    }
    WindowClass& layer() { return *global::windows; }
    void resize(Size s) { stage().resize(s.width, s.height); }
    double zoom() { return global::saveData->get("zoom").asReal(0); }
    pf::Point centreOf(const pf::DisplayObject& object) {
        const pf::Rect box = object.getBounds(&stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void tapCentre(const pf::DisplayObject& object) {
        const pf::Point p = centreOf(object);
        tap(p.x, p.y);
        frames(1);
    }
};

struct Control {
    const char* name;
    const pf::DisplayObject* object;
    bool tapped;  // a button; the rest only shows
};

std::vector<Control> hudControls(WindowClass& layer) {
    return {
        // The HUD's frame begins past the left edge by design; its bars and figures do not.
        {.name = "HP", .object = layer.hud().hero_hp_stuff.get(), .tapped = false},
        {.name = "MP", .object = layer.hud().hero_mp_stuff.get(), .tapped = false},
        {.name = "HP figures", .object = layer.hud().hero_hp_text.get(), .tapped = false},
        {.name = "MP figures", .object = layer.hud().hero_mp_text.get(), .tapped = false},
        {.name = "gold", .object = layer.hud().gold_text.get(), .tapped = false},
        {.name = "gold coin", .object = layer.hud().gold_icon.get(), .tapped = false},
        {.name = "floor", .object = layer.hud().floor_text.get(), .tapped = false},
        {.name = "zoom in", .object = layer.hud().zoomInButton().get(), .tapped = true},
        {.name = "zoom out", .object = layer.hud().zoomOutButton().get(), .tapped = true},
        {.name = "options", .object = layer.hud().optionsButton().get(), .tapped = true},
        {.name = "bag", .object = layer.hud().inventoryButton().get(), .tapped = true},
        {.name = "potions", .object = layer.potionWindow->button.get(), .tapped = true},
        {.name = "spells", .object = layer.magicWindow->button.get(), .tapped = true},
    };
}

bool within(const pf::DisplayObject* object, const pf::DisplayObject* ancestor) {
    for (const pf::DisplayObject* o = object; o != nullptr; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Each control lies whole on the device, and a press at its middle reaches it.
void expectHudOnScreen(ResizedQuest& game) {
    const double w = game.stage().stageWidth(), h = game.stage().stageHeight();
    for (const Control& c : hudControls(game.layer())) {
        SCOPED_TRACE(c.name);
        const pf::Rect box = c.object->getBounds(&game.stage());
        EXPECT_GE(box.x, -0.5);
        EXPECT_GE(box.y, -0.5);
        EXPECT_LE(box.x + box.width, w + 0.5);
        EXPECT_LE(box.y + box.height, h + 0.5);
        if (!c.tapped) continue;
        const pf::Point p = game.centreOf(*c.object);
        EXPECT_TRUE(within(game.stage().hitTarget(p.x, p.y), c.object)) << "at " << p.x << ", " << p.y;
    }
}

// Taps every button of the HUD and sees each do its job, leaving the quest as it found it.
void tapEveryControl(ResizedQuest& game) {
    WindowClass& layer = game.layer();
    const double zoom = game.zoom();
    game.tapCentre(*layer.hud().zoomOutButton());
    EXPECT_EQ(game.zoom(), zoom - ZoomLevels::STEP) << "zoom out";
    game.tapCentre(*layer.hud().zoomInButton());
    EXPECT_EQ(game.zoom(), zoom) << "zoom in";

    game.tapCentre(*layer.potionWindow->button);
    EXPECT_TRUE(layer.potionWindow->potionsShowing) << "potions";
    game.tapCentre(*layer.potionWindow->button);
    game.tapCentre(*layer.magicWindow->button);
    EXPECT_TRUE(layer.magicWindow->magicsShowing) << "spells";
    game.tapCentre(*layer.magicWindow->button);

    game.tapCentre(*layer.hud().optionsButton());
    EXPECT_TRUE(layer.menu_window->visible) << "options";
    game.tapCentre(*layer.menu_window->closeButton);
    EXPECT_FALSE(layer.menu_window->visible) << "the options menu's X";
    game.frames(windowkit::SLIDE_FRAMES);

    game.tapCentre(*layer.hud().inventoryButton());
    EXPECT_TRUE(layer.itemWindowsOpen()) << "bag";
    layer.closeEquipmentAndItems();
    game.frames(windowkit::SLIDE_FRAMES);
}

// A window of a few sizes that a desktop player resizes: in each direction the HUD comes along.
const struct {
    Size start;
    Size now;
} RESIZES[] = {
    {.start = {1280, 600}, .now = {900, 800}},   // wide to tall
    {.start = {600, 1000}, .now = {1250, 700}},  // tall to wide
    {.start = {800, 600}, .now = {1280, 900}},   // small to large
    {.start = {1100, 800}, .now = {800, 600}},   // large to small
    {.start = {1100, 800}, .now = {1250, 700}},
};

TEST(ResizedLayer, TheHudFollowsTheScreenAndTakesItsTaps) {
    for (const auto& r : RESIZES) {
        SCOPED_TRACE(named(r.start) + " to " + named(r.now));
        ResizedQuest game(r.start);
        game.resize(r.now);
        game.frames(1);
        expectHudOnScreen(game);
        tapEveryControl(game);
    }
}

// Groups slid away under a window, or sliding when the screen changes, come back to the new
// screen's edges when the window closes; the window itself stands in the new screen's middle.
TEST(ResizedLayer, PanelsSlidOutOrSlidingComeBackToTheNewEdges) {
    for (int framesBeforeResize : {1, 3, windowkit::SLIDE_FRAMES + 4}) {
        for (const auto& r : RESIZES) {
            SCOPED_TRACE(named(r.start) + " to " + named(r.now) + " " + std::to_string(framesBeforeResize) +
                         " frames into the slide");
            ResizedQuest game(r.start);
            WindowClass& layer = game.layer();
            game.tapCentre(*layer.hud().optionsButton());
            ASSERT_TRUE(layer.menu_window->visible);
            game.frames(framesBeforeResize - 1);
            game.resize(r.now);
            game.frames(1);
            const pf::Rect menu = layer.menu_window->getBounds(&game.stage());
            EXPECT_NEAR(menu.x + menu.width / 2, game.stage().stageWidth() / 2.0, 2) << "the menu in the middle";
            EXPECT_GE(menu.x, 0);
            EXPECT_LE(menu.x + menu.width, game.stage().stageWidth());
            // Away is away: past the new screen's edges, not the old one's.
            game.frames(windowkit::SLIDE_FRAMES);
            EXPECT_EQ(layer.hud().rightGroup()->x, global::WINDOWS_SCREEN_WIDTH);
            EXPECT_EQ(layer.hud().bottomGroup()->y, global::WINDOWS_SCREEN_HEIGHT);

            game.tapCentre(*layer.menu_window->closeButton);
            game.frames(2);
            game.resize(r.start);  // and back, while they slide in
            game.frames(windowkit::SLIDE_FRAMES);
            EXPECT_FALSE(pf::tweens().isTweening(layer.hud().rightGroup().get()));
            expectHudOnScreen(game);
        }
    }
}

// The merchant's greeting, the options menu's end-quest window and the bag keep to the middle
// of the screen they are shown on.
TEST(ResizedLayer, OpenWindowsStayWholeOnTheNewScreen) {
    for (const auto& r : RESIZES) {
        SCOPED_TRACE(named(r.start) + " to " + named(r.now));
        ResizedQuest game(r.start);
        WindowClass& layer = game.layer();
        auto expectWhole = [&](const pf::DisplayObject& window, const char* what) {
            const pf::Rect box = window.getBounds(&game.stage());
            EXPECT_GE(box.x, -0.5) << what;
            EXPECT_LE(box.x + box.width, game.stage().stageWidth() + 0.5) << what;
            EXPECT_GE(box.y, -0.5) << what;
            EXPECT_LE(box.y + box.height, game.stage().stageHeight() + 0.5) << what;
        };
        layer.callShop();
        game.frames(1);
        game.resize(r.now);
        game.frames(1);
        ASSERT_TRUE(layer.messages().msg_window);
        expectWhole(*layer.messages().msg_window, "the merchant's greeting");
        game.tapCentre(*layer.messages().msg_window->getChildAt(layer.messages().msg_window->numChildren() - 1));
        ASSERT_TRUE(layer.shopShowing());
        // The shop's panel rises a little above the top by design, its gold plate past the
        // right edge: its width lies across the new screen.
        const pf::Point shopLeft = layer.shop_window->localToGlobal({0, 0});
        const pf::Point shopRight = layer.shop_window->localToGlobal({ShopWindow::WIDTH, 0});
        EXPECT_GE(shopLeft.x, -0.5) << "the shop";
        EXPECT_LE(shopRight.x, game.stage().stageWidth() + 0.5) << "the shop";
        layer.closeShop();
        game.frames(windowkit::SLIDE_FRAMES);

        game.resize(r.start);
        game.tapCentre(*layer.hud().optionsButton());
        game.tapCentre(*layer.menu_window->end_button);
        ASSERT_TRUE(layer.menu_window->endWindow->parent());
        game.resize(r.now);
        game.frames(1);
        expectWhole(*layer.menu_window->endWindow, "the end-quest window");
    }
}

// A seeded quest resized through six shapes of window: at each every HUD control is on the
// screen and does its job.
TEST(ResizedLayer, AQuestResizedSixTimesCanTapEveryControlAtEach) {
    const Size sizes[] = {{1280, 600}, {900, 800}, {600, 1000}, {1250, 700}, {800, 600}, {1280, 900}};
    ResizedQuest game({1100, 800});
    for (const Size s : sizes) {
        SCOPED_TRACE(named(s));
        game.resize(s);
        game.frames(3);
        expectHudOnScreen(game);
        tapEveryControl(game);
    }
}

}  // namespace
