/*
 * Checks the message window and the yes-or-no confirmation: layout, sounds, touch area, follow-ups
 * and above all who keeps the hero frozen. A test opens a message, then sets msgCloseFunction if
 * it wants a follow-up, and taps the OK, which closes that one window and runs its own follow-up.
 * The hero's freeze is shared between windows, so closing one frees him only when no other still
 * holds him. The confirmation is opened either directly with handlers or through the options menu.
 */
#include <gtest/gtest.h>

#include <vector>

#include "QuestLayer.h"
#include "windows/MenuWindow.h"

namespace {

using hdtest::QuestLayer;

// Relies on the OK being the last child added to the window, so the window must not be empty.
Ptr<pf::DisplayObject> okOf(const pf::Container& window) { return window.getChildAt(window.numChildren() - 1); }

// The height comes to 70 plus 18 for each line: 88 for one, 106 for two and 124 for three. The
// long message has no line break of its own, so its three lines come from wrapping.
TEST(MessageWindow, HeightGrowsEighteenPerLineAndTheOkSitsFifteenAboveTheBottom) {
    QuestLayer game;
    struct Case {
        const char* message;
        int lines;
        int height;
    };
    const std::vector<Case> cases = {
        {.message = "", .lines = 1, .height = 88},  // an empty message still counts one line
        {.message = "You feel rested.", .lines = 1, .height = 88},
        {.message = "One\nTwo", .lines = 2, .height = 106},
        {.message = "The merchant eyes your pack and smiles, rubbing his hands together as he names his prices.",
         .lines = 3,
         .height = 124},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        game.windows().messages().newMessageWindow(c.message);
        const pf::Container& window = *game.windows().messages().msg_window;
        auto text = std::static_pointer_cast<pf::TextField>(window.getChildAt(1));
        EXPECT_EQ(text->numLines(), c.lines);
        // The text field takes 24 units a line although the window grows by only 18, so the two
        // heights must not be derived from each other.
        EXPECT_EQ(text->height(), c.lines * 24);
        EXPECT_EQ(window.getChildAt(0)->height(), c.height);  // the frame
        EXPECT_EQ(window.x, 550 / 2 - 150);
        // The window's middle stays 50 above the middle of a 400 unit high layer, so a taller
        // window starts higher: 106 for one line, 88 for three.
        EXPECT_EQ(window.y, 400 / 2.0 - c.height / 2.0 - 50);
        // The OK's art: 30 high, its bottom 15 above the window's bottom, centred on x 150.
        auto ok = okOf(window);
        // The button's origin is the corner of its art, while its height of 60 includes a margin
        // of 15 above and below. In a window 88 high it sits at 43, and the art ends at 73, which
        // is 15 above the bottom.
        EXPECT_EQ(ok->y, c.height - 45);
        EXPECT_EQ(ok->height(), 60);
        // The width also includes both margins, so 30 is taken off before halving to find the
        // centre of the art.
        EXPECT_DOUBLE_EQ(ok->x + (ok->width() - 30) / 2, 150);
        game.tapButton(*ok);
    }
    EXPECT_EQ(game.windows().messages().msg_window, nullptr);
}

TEST(MessageWindow, OkClosesItClicksAndFreesTheHeroAndTheFocus) {
    QuestLayer game;
    // Cleared first, so that the focus found on the stage at the end must have been put there by
    // what follows.
    game.stage().setFocus(nullptr);
    game.windows().messages().newMessageWindow("A draft blows from below.");
    // Holding the pointer keeps the window available for the parent check after it has been
    // closed.
    auto window = game.windows().messages().msg_window;
    EXPECT_EQ(game.playsOf(SE_SHOW_WINDOW), 1);
    EXPECT_TRUE(game.hero().freeze_movement);
    // The UI buttons stay where they are: only the map is frozen.
    EXPECT_FALSE(game.windows().hud().uiDisabled);

    game.tapButton(*okOf(*window));
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_FALSE(game.hero().freeze_movement);
    EXPECT_EQ(game.playsOf(SE_WINDOW_BUTTON), 1);
    EXPECT_EQ(game.stage().focus(), &game.stage());
}

TEST(MessageWindow, ReleaseOutsideTheButtonClicksRestoresTheUpPictureAndDoesNothing) {
    QuestLayer game;
    game.windows().messages().newMessageWindow("Hold on.");
    auto window = game.windows().messages().msg_window;
    auto ok = std::static_pointer_cast<pf::Container>(okOf(*window));
    auto down = ok->getChildByName("downbutton");
    const pf::Point inside = game.onScreen(*ok, 20, 15);

    game.press(inside.x, inside.y);
    EXPECT_TRUE(down->visible);
    game.release(inside.x, inside.y - 50);  // off the button's touch area, still on the window
    EXPECT_FALSE(down->visible);
    // The click sounds on a release outside too, so the sound alone does not show that the button
    // acted: the window is still attached and the hero still held.
    EXPECT_EQ(game.playsOf(SE_WINDOW_BUTTON), 1);
    EXPECT_EQ(window->parent(), &game.windows());
    EXPECT_TRUE(game.hero().freeze_movement);
}

TEST(MessageWindow, ButtonTouchAreaReachesFifteenUnitsPastTheArt) {
    QuestLayer game;
    game.windows().messages().newMessageWindow("Edges.");
    auto ok = okOf(*game.windows().messages().msg_window);
    // Just inside the margin above the art's top-left corner, then just outside it.
    game.tapOn(*ok, -14, -14);
    EXPECT_EQ(game.windows().messages().msg_window, nullptr);
    // The first tap closed the message, so a new one is opened and its own OK looked up.
    game.windows().messages().newMessageWindow("Edges.");
    ok = okOf(*game.windows().messages().msg_window);
    // One unit beyond the margin on the left, with a y inside the art, so only the horizontal edge
    // decides.
    game.tapOn(*ok, -16, 15);
    EXPECT_NE(game.windows().messages().msg_window, nullptr);
}

TEST(MessageWindow, FollowUpsChainMessagesAndTheLastOkRunsTheDefault) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    std::vector<std::string> ran;
    // Like the final boss's talk: each follow-up opens the next message and then sets its own.
    layer.messages().newMessageWindow("So you have come.");
    // Set after the message is opened, and the nested one likewise, so that each follow-up belongs
    // to the message just shown.
    layer.messages().msgCloseFunction = [&] {
        ran.push_back("second");
        layer.messages().newMessageWindow("Then face me.");
        layer.messages().msgCloseFunction = [&] {
            ran.push_back("third");
            layer.messages().newMessageWindow("Ready?");
        };
    };
    // The first tap records "second" and the next one "third". The last message has no follow-up,
    // so its OK records nothing and simply lets the hero go.
    for (int step = 0; step < 3; ++step) {
        ASSERT_NE(layer.messages().msg_window, nullptr);
        EXPECT_TRUE(game.hero().freeze_movement) << "step " << step;
        game.tapButton(*okOf(*layer.messages().msg_window));
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "third"}));
    EXPECT_EQ(layer.messages().msg_window, nullptr);
    EXPECT_FALSE(game.hero().freeze_movement);
}

TEST(MessageWindow, AFollowUpThatOpensAWindowKeepsTheHeroFrozen) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    layer.messages().newMessageWindow("Welcome to my shop!");
    // The follow-up opens the inventory, which must have its own hold on the hero; otherwise the
    // message's closing would leave him free to walk behind it.
    layer.messages().msgCloseFunction = [&] { layer.showItemWindow(); };
    game.tapButton(*okOf(*layer.messages().msg_window));
    EXPECT_TRUE(layer.item_window->visible);
    EXPECT_TRUE(game.hero().freeze_movement);
    layer.closeEquipmentAndItems();
    EXPECT_FALSE(game.hero().freeze_movement);
}

// A follow-up stays with the message that was open when it was set, even after msg_window has
// moved on to a newer one.
TEST(MessageWindow, TwoOpenMessagesEachCloseOnlyThemselvesWithTheirOwnFollowUp) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    std::vector<std::string> ran;
    layer.messages().newMessageWindow("First");
    layer.messages().msgCloseFunction = [&] { ran.push_back("first"); };
    auto first = layer.messages().msg_window;
    first->x -= 200;  // uncover the first one's OK
    layer.messages().newMessageWindow("Second");
    layer.messages().msgCloseFunction = [&] { ran.push_back("second"); };
    auto second = layer.messages().msg_window;

    game.tapButton(*okOf(*first));
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), &layer);
    // Closing the older message must not clear the pointer to the newer one, or the second could
    // no longer be reached through it.
    EXPECT_EQ(layer.messages().msg_window, second);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_TRUE(game.hero().freeze_movement);  // the second still holds the hero

    game.tapButton(*okOf(*second));
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(game.hero().freeze_movement);
}

TEST(MessageWindow, ClosingAMessageOverAnOpenMenuLeavesTheHeroFrozen) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    game.tapOn(*layer.hud().optionsButton(), 25, 25);
    ASSERT_TRUE(layer.menu_window->visible);
    layer.messages().newMessageWindow("Saved.");
    game.tapButton(*okOf(*layer.messages().msg_window));
    // The menu took its hold before the message came, and that hold ends only with the menu's own
    // closing.
    EXPECT_TRUE(game.hero().freeze_movement);
    layer.menu_window->close();
    EXPECT_FALSE(game.hero().freeze_movement);
}

TEST(Confirmation, SecondAreYouSureAddsNothing) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    int yes = 0, no = 0;
    // Only the address matters: passing the same one twice marks both questions as coming from the
    // same asker.
    const int key = 0;
    auto ask = [&] {
        layer.confirmation().areYouSure([&](pf::PointerEvent&) { ++yes; }, [&](pf::PointerEvent&) { ++no; }, &key);
    };
    ask();
    ask();
    EXPECT_TRUE(layer.confirmation().AYSwindow->visible);
    // menu_open is set for the confirmation as well, even though the options menu itself is not
    // visible.
    EXPECT_TRUE(layer.menu_open);
    EXPECT_FALSE(layer.menu_window->visible);
    // Each request plays the opening sound, yet the handlers do not pile up: one tap on yes counts
    // 1, not 2.
    EXPECT_EQ(game.playsOf(SE_SHOW_WINDOW), 2);
    game.tapButton(*layer.confirmation().yes_button);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
}

TEST(Confirmation, DuringABattleStaysHiddenButTakesTheHandlers) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    int yes = 0;
    global::battle = true;
    layer.confirmation().areYouSure([&](pf::PointerEvent&) { ++yes; }, [](pf::PointerEvent&) {}, &layer);
    EXPECT_FALSE(layer.confirmation().AYSwindow->visible);
    EXPECT_FALSE(layer.menu_open);
    EXPECT_EQ(game.playsOf(SE_SHOW_WINDOW), 0);
    // Shown by hand so that its button can be tapped, which proves the handlers were stored
    // although the window stayed hidden.
    layer.confirmation().AYSwindow->visible = true;
    game.tapButton(*layer.confirmation().yes_button);
    EXPECT_EQ(yes, 1);
}

// Leaving the question must clear everything the menu had taken, the hero and the buttons alike,
// because the menu does not come back.
TEST(Confirmation, NoOfSaveAndExitGoesBackToTheMapWithTheHeroFree) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    game.tapOn(*layer.hud().optionsButton(), 25, 25);
    game.frames(6);
    game.tapButton(*layer.menu_window->exit_button);
    ASSERT_TRUE(layer.confirmation().AYSwindow->visible);
    ASSERT_FALSE(layer.menu_window->visible);
    game.tapButton(*layer.confirmation().no_button);
    EXPECT_FALSE(layer.confirmation().AYSwindow->visible);
    EXPECT_FALSE(layer.menu_window->visible);
    EXPECT_FALSE(layer.menu_open);
    EXPECT_FALSE(game.hero().freeze_movement);
    EXPECT_FALSE(layer.hud().uiDisabled);
}

TEST(Confirmation, LaidOutCentredOnTheLayer) {
    // The layer is 400 units high, so 480 pixels give a scale of 1.2, and 800 / 1.2 is 666 once
    // the fraction is dropped.
    QuestLayer game(800, 480);  // 666 units wide
    WindowClass& layer = game.windows();
    EXPECT_EQ(global::WINDOWS_SCREEN_WIDTH, 666);
    // The window is placed 80 left of the middle, at 253. Its own centre line is therefore at 80,
    // with the text centred on it and the buttons 30 to either side, at 50 and 110.
    EXPECT_EQ(layer.confirmation().AYSwindow->x, 666 / 2 - 80);
    EXPECT_EQ(layer.confirmation().AYSwindow->y, 150);
    EXPECT_DOUBLE_EQ(layer.confirmation().yes_button->x + (layer.confirmation().yes_button->width() - 30) / 2, 50);
    EXPECT_DOUBLE_EQ(layer.confirmation().no_button->x + (layer.confirmation().no_button->width() - 30) / 2, 110);
    EXPECT_DOUBLE_EQ(layer.confirmation().AYS_text->x + layer.confirmation().AYS_text->width() / 2, 80);
}

}  // namespace
