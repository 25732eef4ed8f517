/*
 * Lays out the quest screen or the title at several device sizes, turns the mute sign on with the
 * M key, and asserts that the sign lies on the device and covers none of the listed parts. Each
 * test collects named pointers to display objects and hands them to expectClearOf, which compares
 * bounds in stage coordinates. Hidden objects are left out of the comparison, so the tests first
 * make visible the windows they want checked. A new game is built for each size.
 */
#include "core/MuteSign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestLayer.h"
#include "dungeon/Monster.h"
#include "title/Main.h"
#include "title/TitleScreen.h"
#include "windows/MagicWindow.h"
#include "windows/MenuWindow.h"
#include "windows/PotionWindow.h"
#include "windows/ShopWindow.h"
#include "windows/StatusWindow.h"

namespace {

using hdtest::QuestLayer;

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one spanning
// 0 to 10 and one spanning 10 to 20 fail at 10 < 10.
bool overlaps(const pf::Rect& a, const pf::Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// What an object shows: its visible leaves' bounds together, so a group's hidden parts (a
// picker slid away) do not count.
pf::Rect inkBounds(const pf::DisplayObject& object) {
    // Only the flags from this object downwards are looked at. A part that is visible itself but
    // sits in a hidden parent still yields its bounds.
    if (!object.visible) return {};
    const auto* container = dynamic_cast<const pf::Container*>(&object);
    if (!container) return object.getBounds(nullptr);
    // The union starts empty and hidden children add empty rectangles, so the result is right only
    // as long as united() ignores an empty operand.
    pf::Rect united;
    for (const auto& child : container->children())
        if (child) united = united.united(inkBounds(*child));
    return united;
}

// The name appears in the failure message. The pointer does not own its object, so a Part must not
// outlive the game it was taken from.
struct Part {
    std::string name;
    const pf::DisplayObject* object;
};

// The sign stands on the device, inside it and clear of every part the player reads or taps.
void expectClearOf(hdtest::GameHarness& game, const std::vector<Part>& parts) {
    const Ptr<MuteSign>& sign = game.game().muteSign();
    const pf::Rect shown = sign->getBounds(nullptr);
    // These are EXPECTs, so one run reports each side and each part that fails, not just the
    // first.
    EXPECT_GE(shown.left(), 0);
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.right(), game.stage().stageWidth());
    EXPECT_LE(shown.bottom(), game.stage().stageHeight());
    for (const Part& part : parts) {
        // A null or hidden part is skipped without a message, so a caller that wants a closed
        // window checked has to make it visible beforehand.
        if (!part.object || !part.object->visible) continue;
        EXPECT_FALSE(overlaps(shown, inkBounds(*part.object))) << part.name;
    }
}

const struct {
    int width;
    int height;
} SCREENS[] = {{550, 400}, {800, 480}, {480, 800}, {1280, 600}, {1100, 800}};

TEST(MuteSign, StandsClearOfTheHudOnEveryScreen) {
    for (const auto& screen : SCREENS) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        QuestLayer game(screen.width, screen.height);
        WindowClass& layer = game.windows();
        game.key(pf::KeyCode::M);
        // Without the sign the comparisons would prove nothing, so the test stops here, leaving
        // the remaining sizes untried.
        ASSERT_TRUE(game.game().muteSignShown());
        // The pickers and the status panel slid in, and three medals at once, which spread
        // the widest and rest at the top for a while.
        layer.potionWindow->show();
        layer.magicWindow->show();
        // The status panel takes its subject from this global, so it is set before the refresh.
        global::statusObject = std::make_shared<Monster>(4, 4);
        layer.updateStatusWindow();
        for (int medal = 1; medal <= 3; ++medal) layer.medals().gainMedal(medal);
        game.frames(40);
        std::vector<Part> parts = {{"HP and MP", layer.hud().hud.get()},
                                   {"floor", layer.hud().floor_text.get()},
                                   {"gold", layer.hud().gold_text.get()},
                                   {"coin", layer.hud().gold_icon.get()},
                                   {"left buttons", layer.hud().leftGroup().get()},
                                   {"bottom buttons", layer.hud().bottomGroup().get()},
                                   {"right buttons", layer.hud().rightGroup().get()},
                                   {"status", layer.statusWindow.get()},
                                   {"spells", layer.magicWindow.get()},
                                   {"potions", layer.potionWindow.get()},
                                   {"equipment", layer.equip_window.get()},
                                   {"inventory", layer.item_window.get()},
                                   {"shop", layer.shop_window.get()},
                                   {"menu", layer.menu_window.get()}};
        for (const auto& popup : layer.medals().gained_medal_window) parts.push_back({"medal", popup.get()});
        ASSERT_EQ(layer.medals().gained_medal_window.size(), 3u);
        // The windows are checked where they stand when open.
        for (const Part& part : parts)
            if (part.object) const_cast<pf::DisplayObject*>(part.object)->visible = true;
        // No frame runs between making the windows visible and measuring them, so the game gets no
        // turn to hide or move them again.
        expectClearOf(game, parts);
    }
}

TEST(MuteSign, StandsClearOfTheTitlesButtonsOnEveryScreen) {
    for (const auto& screen : SCREENS) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        hdtest::GameHarness game(screen.width, screen.height);
        TitleScreen& title = *global::titleScreen;
        game.key(pf::KeyCode::M);
        ASSERT_TRUE(game.game().muteSignShown());
        // Both windows are forced visible, or expectClearOf would skip them if they were closed.
        // The buttons keep the state the title gave them, and a hidden one is skipped.
        title.artifactsWindow->visible = true;
        title.medal_window->visible = true;
        expectClearOf(game, {{"artifacts window", title.artifactsWindow.get()},
                             {"medals window", title.medal_window.get()},
                             {"enter", title.enterButtonUp.get()},
                             {"continue", title.continueButtonUp.get()},
                             {"artifacts", title.artifactsButtonUp.get()},
                             {"medals", title.medalsButtonUp.get()},
                             {"delete", title.deleteButtonUp.get()},
                             {"next game", title.kickButtonUp.get()}});
    }
}

}  // namespace
