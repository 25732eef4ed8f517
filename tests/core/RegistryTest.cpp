#include "core/global.h"

#include <gtest/gtest.h>

#include "core/Audio.h"
#include "core/GameItems.h"
#include "dungeon/Hero.h"
#include "support/TestStage.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void TearDown() override { global::shutdown(); }
    hdtest::TestStage device{800, 480};
};

TEST_F(RegistryTest, InitialiseBuildsEverySingletonAndStartsWithNothingSelected) {
    global::initialise(device.stagePtr());
    EXPECT_EQ(global::STAGE, device.stagePtr());
    EXPECT_TRUE(global::hero && global::windows && global::global_windows && global::game_items &&
                global::game_spells && global::game_tilesets && global::game_monsters);
    EXPECT_NE(global::windows, global::global_windows);
    EXPECT_TRUE(global::stage_mc && global::game_stage && global::transition_fade && global::blackness);
    EXPECT_TRUE(global::new_floor && global::new_floor_objects && global::new_floor_tops);
    EXPECT_TRUE(global::saveClass && global::titleScreen && global::audio && global::itemInfo);
    ASSERT_TRUE(global::saveData);
    EXPECT_TRUE(global::saveData->hasFile());
    EXPECT_NE(global::saveData->path().find(pf::LocalStore::fileNameFor("MRKSaveData")), std::string::npos);

    EXPECT_FALSE(global::statusObject);
    EXPECT_FALSE(global::battle_instance);
    EXPECT_FALSE(global::floorHolder);
    for (const auto& column : global::floor_objects)
        for (const auto& cell : column) EXPECT_FALSE(cell);
    EXPECT_EQ(global::current_floor, 1);
    EXPECT_EQ(global::gold, 100);
    EXPECT_EQ(global::stat_bonuses, (std::array<int, 6>{}));
    // No window may be placed before the first fitting pass, which sets these.
    EXPECT_EQ(global::WINDOWS_SCREEN_WIDTH, 0);
    EXPECT_EQ(global::WINDOWS_SCREEN_HEIGHT, 0);
    EXPECT_EQ(global::SCREEN_WIDTH, 550);
    // Nothing is displayed yet: stacking the layers is the entry point's job.
    EXPECT_EQ(device.stage().numChildren(), 0u);
}

TEST_F(RegistryTest, ShutdownReleasesEverythingAndASecondStartIsFresh) {
    global::initialise(device.stagePtr());
    WeakPtr<Hero> hero = global::hero;
    WeakPtr<Audio> audio = global::audio;
    WeakPtr<pf::Container> gameStage = global::game_stage;
    WeakPtr<TitleScreen> title = global::titleScreen;
    WeakPtr<pf::LocalStore> store = global::saveData;
    global::gold = 7;
    global::current_floor = 42;
    global::paused = true;
    global::mute = true;
    global::statgemsfound[3] = 2;
    global::floor_objects[10][10] = std::make_shared<pf::Shape>();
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

    global::initialise(device.stagePtr());
    EXPECT_EQ(global::gold, 100);
    EXPECT_EQ(global::current_floor, 1);
    EXPECT_FALSE(global::paused);
    EXPECT_FALSE(global::mute);
    EXPECT_TRUE(global::statgemsfound.empty());
    EXPECT_FALSE(global::statusObject);
    EXPECT_EQ(global::WINDOWS_SCREEN_WIDTH, 0);
    EXPECT_EQ(global::audio->bgm_id, BGM_TITLE_THEME);
}

}  // namespace
