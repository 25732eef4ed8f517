/*
 * Checks the life of the global registry: what initialise builds, what shutdown lets go, and what
 * the reset between two quests renews or keeps. The cases spoil the globals with values unlike
 * their defaults, run one of these steps and compare. Weak pointers show whether old objects were
 * really destroyed, while strong copies show that lasting ones are still the same objects. The
 * registry is shared by the whole process, so the fixture empties it after each case.
 */
#include "core/global.h"

#include <gtest/gtest.h>

#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/MonsterData.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "items/ItemInfo.h"
#include "save/SaveData.h"
#include "support/TestStage.h"
#include "title/QuestObjects.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

namespace {

// TearDown runs before the members are destroyed, so the registry lets go of its objects while the
// device still exists. It also runs after a failed ASSERT, which keeps leftovers out of the next
// case.
class RegistryTest : public ::testing::Test {
protected:
    void TearDown() override { global::shutdown(); }
    hdtest::TestStage device{800, 480};
};

TEST_F(RegistryTest, InitialiseBuildsEverySingletonAndStartsWithNothingSelected) {
    QuestObjects::initialise(device.stagePtr());
    EXPECT_EQ(global::STAGE, device.stagePtr());
    EXPECT_TRUE(global::hero && global::windows && global::global_windows && global::game_items && global::game_spells &&
                global::game_tilesets && global::game_monsters);
    // Quests and the title have separate window layers. Were both names to share one object, the
    // reset after a quest would replace the title's layer too.
    EXPECT_NE(global::windows, global::global_windows);
    EXPECT_TRUE(global::stage_mc && global::game_stage && global::transition_fade && global::blackness);
    EXPECT_TRUE(global::new_floor && global::new_floor_objects && global::new_floor_tops);
    EXPECT_TRUE(global::saveClass && global::titleScreen && global::audio && global::itemInfo);
    // Fatal on failure because the next lines dereference the pointer.
    ASSERT_TRUE(global::saveData);
    EXPECT_TRUE(global::saveData->hasFile());
    // Looks for the file name within the path, leaving the directory open because it depends on
    // the device.
    EXPECT_NE(global::saveData->path().find(pf::LocalStore::fileNameFor("MRKSaveData")), std::string::npos);

    EXPECT_FALSE(global::statusObject);
    EXPECT_FALSE(global::battle_instance);
    EXPECT_FALSE(global::floorHolder);
    // Walks the whole grid, as a floor would otherwise start with an object left in some cell.
    for (const auto& column : global::floor_objects)
        for (const auto& cell : column) EXPECT_FALSE(cell);
    EXPECT_EQ(global::current_floor, 1);
    EXPECT_EQ(global::gold, 100);
    EXPECT_EQ(global::stat_bonuses, (std::array<int, 6>{}));
    // No window may be placed before the first fitting pass, which sets these.
    EXPECT_EQ(global::WINDOWS_SCREEN_WIDTH, 0);
    EXPECT_EQ(global::WINDOWS_SCREEN_HEIGHT, 0);
    // Still the built-in default although the device is 800 wide: initialise does not measure the
    // screen.
    EXPECT_EQ(global::SCREEN_WIDTH, 550);
    // Nothing is displayed yet: stacking the layers is the entry point's job.
    EXPECT_EQ(device.stage().numChildren(), 0u);
}

TEST_F(RegistryTest, ShutdownReleasesEverythingAndASecondStartIsFresh) {
    QuestObjects::initialise(device.stagePtr());
    // Weak pointers do not prolong a life, so they expire only if the registry held the last
    // owners. A cycle between two of these objects would keep them alive and fail the checks
    // below.
    WeakPtr<Hero> hero = global::hero;
    WeakPtr<Audio> audio = global::audio;
    WeakPtr<pf::Container> gameStage = global::game_stage;
    WeakPtr<TitleScreen> title = global::titleScreen;
    WeakPtr<pf::LocalStore> store = global::saveData;
    global::gold = 7;
    global::current_floor = 42;
    global::paused = true;
    global::mute = true;
    // Writing through the map's operator[] creates the entry, so the check after the second start
    // asks for an empty map and not for a zero.
    global::statgemsfound[3] = 2;
    global::floor_objects[10][10] = std::make_shared<pf::Shape>();
    // The same shape is now held under two names, as a grid cell and as the status object, and
    // both must be let go.
    global::statusObject = global::floor_objects[10][10];
    global::WINDOWS_SCREEN_WIDTH = 666;

    global::shutdown();
    EXPECT_TRUE(hero.expired());
    EXPECT_TRUE(audio.expired());
    EXPECT_TRUE(gameStage.expired());
    EXPECT_TRUE(title.expired());
    EXPECT_TRUE(store.expired());
    EXPECT_FALSE(global::STAGE);
    EXPECT_FALSE(global::floor_objects[10][10]);

    // Runs on the same device as the first start, so the values below can only have been put back
    // by the shutdown or the new start.
    QuestObjects::initialise(device.stagePtr());
    EXPECT_EQ(global::gold, 100);
    EXPECT_EQ(global::current_floor, 1);
    EXPECT_FALSE(global::paused);
    EXPECT_FALSE(global::mute);
    EXPECT_TRUE(global::statgemsfound.empty());
    EXPECT_FALSE(global::statusObject);
    EXPECT_EQ(global::WINDOWS_SCREEN_WIDTH, 0);
    EXPECT_EQ(global::audio->bgm_id, BGM_TITLE_THEME);
}

// The reset after a quest renews the three parts a quest owns and nothing else: what the title
// shows after an escape, what the store carries, the session's flags, the screen fitting and the
// program-long objects all live on.
TEST_F(RegistryTest, TheResetAfterAQuestRenewsOnlyThePartsAQuestOwns) {
    QuestObjects::initialise(device.stagePtr());
    // Held by this local pointer as well, so it outlives the reset. The checks on it therefore ask
    // whether the registry's slots are empty, not whether the shape is gone.
    const Ptr<pf::DisplayObject> cell = std::make_shared<pf::Shape>();
    const WeakPtr<Hero> oldHero = global::hero;
    const WeakPtr<WindowClass> oldWindows = global::windows;
    const WeakPtr<pf::Container> oldStageMc = global::stage_mc;
    const WeakPtr<Tileset> oldObjects = global::new_floor_objects;
    const WeakPtr<GameItems> oldItems = global::game_items;
    const WeakPtr<MonsterData> oldMonsters = global::game_monsters;
    // The registry is the sole owner of this view, so the weak pointer below expires as soon as
    // the reset empties the slot.
    global::floorHolder = std::make_shared<FloorHolder>();
    const WeakPtr<FloorHolder> oldView = global::floorHolder;

    // The quest's own state, as a quest leaves it.
    global::current_floor = 57;
    global::battle = true;
    global::stop_movement = true;
    global::gold = 4321;
    global::casting = true;
    global::floor_objects[3][4] = cell;
    global::statusObject = cell;
    global::depressed_button = cell;
    // What outlives it.
    global::current_tileset = 12;
    global::stat_bonuses[5] = 4;
    global::used_tilesets[12] = true;
    global::statgemsfound[57] = 3;
    global::art_found = true;
    // Null entries are enough here, since only the length of the lists is compared afterwards.
    global::artifacts_found.push_back(nullptr);
    global::spells_found.push_back(nullptr);
    global::game_over = true;
    global::endingQuest = true;
    global::fade_mid_point = true;
    global::frameCount = 99;
    global::paused = true;
    global::pausedBGM_ID = 7;
    global::mute = true;
    global::helpWings = global::helpShop = global::helpHealth = true;
    global::SCREEN_LEFT = 33;
    global::WINDOWS_SCREEN_WIDTH = 640;
    // Strong copies keep the old services alive through the reset. A replacement could then not
    // sit at the same address, so equal pointers below do mean the same object.
    const global::Services services = {global::saveData, global::saveClass, global::titleScreen, global::audio, global::itemInfo};
    const Ptr<WindowClass> titleWindows = global::global_windows;
    const Ptr<pf::Container> gameStage = global::game_stage;

    // Called on an object that is itself among the services to be kept, so it must not be replaced
    // by its own reset.
    global::saveClass->resetEverything();

    // Renewed: fresh objects, the old ones let go, every value back to its start but the gold,
    // which the next quest's start sets.
    for (bool gone : {oldHero.expired(), oldWindows.expired(), oldStageMc.expired(), oldObjects.expired(), oldItems.expired(),
                      oldMonsters.expired(), oldView.expired()})
        EXPECT_TRUE(gone);
    EXPECT_TRUE(global::hero && global::windows && global::stage_mc && global::new_floor && global::new_floor_objects &&
                global::new_floor_tops);
    EXPECT_TRUE(global::game_items && global::game_spells && global::game_tilesets && global::game_monsters);
    // The slots that hold an object just during a quest or a fight end up empty, unlike the ones
    // above, which are filled with new objects.
    EXPECT_FALSE(global::floorHolder || global::battle_instance || global::spell_cast || global::statusObject ||
                 global::depressed_button || global::floor_objects[3][4]);
    EXPECT_EQ(global::current_floor, 1);
    // A first start gives 100, but the reset leaves 0. The 4321 of the finished quest must not
    // carry over.
    EXPECT_EQ(global::gold, 0);
    EXPECT_FALSE(global::battle || global::stop_movement || global::casting);

    // Kept.
    EXPECT_EQ(global::current_tileset, 12);
    EXPECT_EQ(global::stat_bonuses, (std::array<int, 6>{0, 0, 0, 0, 0, 4}));
    // Compares whole maps, so an entry added by the reset fails as surely as one lost. Reading
    // through operator[] would itself insert missing keys.
    EXPECT_EQ(global::used_tilesets, (std::map<int, bool>{{12, true}}));
    EXPECT_EQ(global::statgemsfound, (std::map<int, int>{{57, 3}}));
    EXPECT_EQ(global::artifacts_found.size(), 1u);
    EXPECT_EQ(global::spells_found.size(), 1u);
    EXPECT_TRUE(global::art_found && global::game_over && global::endingQuest && global::fade_mid_point);
    EXPECT_EQ(global::frameCount, 99);
    EXPECT_EQ(global::pausedBGM_ID, 7);
    EXPECT_TRUE(global::paused && global::mute && global::helpWings && global::helpShop && global::helpHealth);
    EXPECT_EQ(global::SCREEN_LEFT, 33);
    // The fitting is kept because no resize need happen between two quests to work it out again.
    EXPECT_EQ(global::WINDOWS_SCREEN_WIDTH, 640);
    EXPECT_EQ(global::saveData, services.saveData);
    EXPECT_EQ(global::saveClass, services.saveClass);
    EXPECT_EQ(global::titleScreen, services.titleScreen);
    EXPECT_EQ(global::audio, services.audio);
    EXPECT_EQ(global::itemInfo, services.itemInfo);
    // The title's window layer and the game stage stay the same objects, so the title still stands
    // in the display tree after the reset.
    EXPECT_EQ(global::global_windows, titleWindows);
    EXPECT_EQ(global::game_stage, gameStage);
    EXPECT_EQ(global::STAGE, device.stagePtr());
}

}  // namespace
