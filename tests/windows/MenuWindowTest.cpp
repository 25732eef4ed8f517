#include <gtest/gtest.h>

#include "platform/FrameDispatcher.h"

#include <utility>
#include <vector>

#include "QuestLayer.h"
#include "battle/Battle.h"
#include "core/Audio.h"
#include "dungeon/Monster.h"
#include "dungeon/TilesetData.h"
#include "title/QuestStart.h"
#include "windows/MenuWindow.h"

namespace {

using hdtest::QuestLayer;

MenuWindow& openMenu(QuestLayer& game) {
    game.tapOn(*game.windows().hud().optionsButton(), 10, 10);
    EXPECT_TRUE(game.windows().menu_window->visible);
    return *game.windows().menu_window;
}

TEST(OptionsMenu, EachAudioToggleFlipsItsMarkAndSetsItsVolumeFromIt) {
    QuestLayer game;
    MenuWindow& menu = openMenu(game);
    Audio& audio = *global::audio;
    struct Case {
        const char* what;
        Ptr<pf::Container> toggle;
        Ptr<pf::Bitmap> mark;
        VolumeSetting* volume;
    };
    const Case cases[] = {{.what = "music", .toggle = menu.bgmToggle, .mark = menu.bgm_mute, .volume = &audio.bgm_transform},
                          {.what = "effects", .toggle = menu.seToggle, .mark = menu.se_mute, .volume = &audio.se_transform}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.mark->visible);
        game.tapOn(*c.toggle, 5, 5);
        EXPECT_TRUE(c.mark->visible);
        EXPECT_EQ(c.volume->volume, 0);
        // A tap anywhere on the toggle counts, the mark over the symbol included.
        game.tapOn(*c.toggle, 30, 30);
        EXPECT_FALSE(c.mark->visible);
        EXPECT_EQ(c.volume->volume, 1);
    }
    EXPECT_TRUE(menu.visible) << "the toggles leave the menu open";
}

TEST(OptionsMenu, AQuestStartedWithoutMusicShowsItsMarkFromTheStart) {
    QuestLayer game;
    global::audio->bgm_transform.volume = 0;
    MenuWindow menu;
    EXPECT_TRUE(menu.bgm_mute->visible);
    EXPECT_FALSE(menu.se_mute->visible);
}

// The toggles and the M key share one truth, the audio player's settings: the mute never
// switches on what Options switched off, and the marks show the settings at every opening.
TEST(OptionsMenu, TheMKeyNeitherRestoresWhatATogglePutOffNorMovesTheMarks) {
    QuestLayer game;
    MenuWindow& menu = openMenu(game);
    game.tapOn(*menu.bgmToggle, 5, 5);
    ASSERT_TRUE(menu.bgm_mute->visible);
    game.tapButton(*menu.closeButton);

    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        game.key(pf::KeyCode::M);
        EXPECT_EQ(game.sound().volume(global::audio->bgm_chan), 0.0) << "the music stays off";
        EXPECT_EQ(global::audio->storedBgmVolume(), 0.0);
        openMenu(game);
        EXPECT_TRUE(menu.bgm_mute->visible);
        EXPECT_FALSE(menu.se_mute->visible);
        game.tapButton(*menu.closeButton);
    }
    EXPECT_EQ(game.sound().volume(global::audio->se_chan), 1.0) << "the effects came back with the second M";

    // Music put back on while muted stays silent until M lifts the mute.
    game.key(pf::KeyCode::M);
    openMenu(game);
    game.tapOn(*menu.bgmToggle, 5, 5);
    EXPECT_FALSE(menu.bgm_mute->visible);
    EXPECT_EQ(game.sound().volume(global::audio->bgm_chan), 0.0);
    game.key(pf::KeyCode::M);
    EXPECT_EQ(game.sound().volume(global::audio->bgm_chan), 1.0);
}

TEST(OptionsMenu, SaveAndExitAsksFirstAndNoReturnsToTheMap) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    MenuWindow& menu = openMenu(game);
    game.tapButton(*menu.exit_button);
    EXPECT_TRUE(layer.confirmation().AYSwindow->visible);
    EXPECT_FALSE(menu.visible);
    game.tapButton(*layer.confirmation().no_button);
    EXPECT_FALSE(layer.confirmation().AYSwindow->visible);
    EXPECT_FALSE(menu.visible);
    EXPECT_FALSE(layer.menu_open);
    EXPECT_FALSE(game.hero().freeze_movement);
    EXPECT_FALSE(layer.hud().uiDisabled);
    EXPECT_FALSE(layer.wait_for_exit_to_menu);

    openMenu(game);
    game.tapButton(*menu.exit_button);
    game.tapButton(*layer.confirmation().yes_button);
    EXPECT_TRUE(layer.wait_for_exit_to_menu);
    EXPECT_FALSE(global::endingQuest);
}

TEST(OptionsMenu, EndQuestHasItsOwnWindowWhoseNoReturnsToTheMenu) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    MenuWindow& menu = openMenu(game);
    game.tapButton(*menu.end_button);
    EXPECT_EQ(menu.endWindow->parent(), &layer);
    EXPECT_FALSE(menu.visible);
    game.tapButton(*menu.endNoButton);
    EXPECT_EQ(menu.endWindow->parent(), nullptr);
    EXPECT_TRUE(menu.visible);
    EXPECT_TRUE(game.hero().freeze_movement);

    game.tapButton(*menu.end_button);
    game.tapButton(*menu.endYesButton);
    EXPECT_TRUE(global::endingQuest);
    EXPECT_TRUE(layer.wait_for_exit_to_menu);
}

TEST(OptionsMenu, TheXClosesItAndFreesTheHero) {
    QuestLayer game;
    MenuWindow& menu = openMenu(game);
    EXPECT_TRUE(game.hero().freeze_movement);
    game.tapButton(*menu.closeButton);
    EXPECT_FALSE(menu.visible);
    EXPECT_FALSE(game.windows().menu_open);
    EXPECT_FALSE(game.hero().freeze_movement);
}

// The final boss's closing words leave the buttons where they are hidden; even a message over
// buttons still in place must not let the menu open and save under it.
TEST(OptionsMenu, IsRefusedWhileAMessageIsOpen) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    layer.messages().newMessageWindow("The ground trembles.");
    game.tapOn(*layer.hud().optionsButton(), 10, 10);
    EXPECT_FALSE(layer.menu_window->visible);
    EXPECT_FALSE(layer.menu_open);
    EXPECT_FALSE(layer.hud().uiDisabled);
}

// The menu opened on the map while the hero still walks: a fight starting behind it must take
// it down, or its exits would run in the middle of the fight.
TEST(OptionsMenu, AFightStartingBehindItClosesItAndItsConfirmations) {
    hdtest::GameHarness game;
    QuestStart::startNewQuest();
    WindowClass& layer = *global::windows;
    MenuWindow& menu = *layer.menu_window;
    // The merchant's floor has no monsters: two stand on open cells of it for the test.
    TilesetData& layouts = *global::game_tilesets;
    const int id = global::current_tileset;
    std::vector<std::pair<int, int>> monsters;  // column, row
    for (int row = 0; row < TilesetData::SIZE && monsters.size() < 2; ++row)
        for (int column = 0; column < TilesetData::SIZE && monsters.size() < 2; ++column)
            if (layouts._floor[id][row][column] == TilesetData::FLOOR && layouts._floor_objects[id][row][column] == 0) {
                layouts._floor_objects[id][row][column] = TilesetData::MONSTER;
                global::floor_objects[column][row] = std::make_shared<Monster>(column, row);
                monsters.emplace_back(column, row);
            }
    ASSERT_EQ(monsters.size(), 2u);
    auto tapOn = [&](const pf::DisplayObject& object) {
        const pf::Point p = object.localToGlobal({20, 15});
        game.tap(p.x, p.y);
    };
    const std::pair<const char*, Ptr<pf::Container>> confirmations[] = {{"saving", menu.exit_button},
                                                                        {"ending", menu.end_button}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(confirmations[i].first);
        tapOn(*layer.hud().optionsButton());
        ASSERT_TRUE(menu.visible);
        tapOn(*confirmations[i].second);
        global::hero->setPosition(monsters[i].first + 1, monsters[i].second + 1);
        game.frames(1);
        ASSERT_TRUE(global::battle_instance);
        EXPECT_FALSE(menu.visible);
        EXPECT_FALSE(layer.confirmation().AYSwindow->visible);
        EXPECT_EQ(menu.endWindow->parent(), nullptr);
        EXPECT_FALSE(layer.menu_open);
        EXPECT_FALSE(global::hero->freeze_movement.heldBy(&menu));
        // Ends the fight where it stands, the monster taken as beaten: the fight's handler is
        // keyed by the fight's address.
        global::battle_instance->monster_obj->loadActivated();
        pf::frames().remove(global::battle_instance.get());
        global::battle = false;
        global::battle_instance.reset();
        global::statusObject = nullptr;  // and its status panel slides away, as after a victory
        layer.updateStatusWindow();
        game.frames(10);
    }
}

}  // namespace
