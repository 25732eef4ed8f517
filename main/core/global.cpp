#include "core/global.h"

#include "battle/Battle.h"
#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/MonsterData.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "items/ItemInfo.h"
#include "title/SaveData.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

Ptr<Battle> global::battle_instance;
Ptr<pf::Stage> global::STAGE;
Ptr<Spell> global::spell_cast;
std::vector<Ptr<Item>> global::artifacts_found;
Ptr<pf::DisplayObject> global::depressed_button;
int global::current_tileset = 0;
Ptr<FloorHolder> global::floorHolder;
Ptr<Hero> global::hero;
Ptr<WindowClass> global::windows;
Ptr<WindowClass> global::global_windows;
Ptr<GameItems> global::game_items;
Ptr<GameSpells> global::game_spells;
Ptr<TilesetData> global::game_tilesets;
Ptr<MonsterData> global::game_monsters;
int global::current_floor = 1;
std::array<global::FloorColumn, global::FLOOR_COLUMNS> global::floor_objects;
Ptr<pf::Container> global::stage_mc;
Ptr<pf::Container> global::game_stage;
Ptr<pf::Container> global::transition_fade;
Ptr<pf::Shape> global::blackness;
Ptr<pf::DisplayObject> global::statusObject;
bool global::battle = false;
Ptr<Tileset> global::new_floor;
Ptr<Tileset> global::new_floor_objects;
Ptr<Tileset> global::new_floor_tops;
bool global::stop_movement = false;
int global::gold = 100;
Ptr<pf::LocalStore> global::saveData;
Ptr<SaveData> global::saveClass;
Ptr<TitleScreen> global::titleScreen;
bool global::fade_mid_point = false;
bool global::casting = false;
std::array<int, 6> global::stat_bonuses{};
bool global::game_over = false;
Ptr<Audio> global::audio;
std::map<int, bool> global::used_tilesets;
bool global::mute = false;
std::map<int, int> global::statgemsfound;
bool global::art_found = false;
std::vector<Ptr<Spell>> global::spells_found;
int global::SCREEN_WIDTH = 550;
int global::SCREEN_HEIGHT = 400;
int global::SCREEN_LEFT = 0;
int global::WINDOWS_SCREEN_WIDTH = 0;
int global::WINDOWS_SCREEN_HEIGHT = 0;
Ptr<ItemInfo> global::itemInfo;
int global::frameCount = 0;
bool global::paused = false;
int global::pausedBGM_ID = 0;
bool global::helpWings = false;
bool global::helpShop = false;
bool global::helpHealth = false;
bool global::endingQuest = false;

void global::initialise(Ptr<pf::Stage> stage) {
    resetValues();
    STAGE = std::move(stage);
    hero = std::make_shared<Hero>();
    windows = std::make_shared<WindowClass>();
    global_windows = std::make_shared<WindowClass>();
    game_items = std::make_shared<GameItems>();
    game_spells = std::make_shared<GameSpells>();
    game_tilesets = std::make_shared<TilesetData>();
    game_monsters = std::make_shared<MonsterData>();
    stage_mc = std::make_shared<pf::Container>();
    game_stage = std::make_shared<pf::Container>();
    transition_fade = std::make_shared<pf::Container>();
    blackness = std::make_shared<pf::Shape>();
    new_floor = std::make_shared<Tileset>();
    new_floor_objects = std::make_shared<Tileset>();
    new_floor_tops = std::make_shared<Tileset>();
    saveData = pf::LocalStore::open(SAVE_NAME);
    saveClass = std::make_shared<SaveData>();
    titleScreen = std::make_shared<TitleScreen>();
    audio = std::make_shared<Audio>();
    itemInfo = std::make_shared<ItemInfo>();
}

void global::shutdown() { resetValues(); }

void global::resetValues() {
    battle_instance.reset();
    STAGE.reset();
    spell_cast.reset();
    artifacts_found.clear();
    depressed_button.reset();
    current_tileset = 0;
    floorHolder.reset();
    hero.reset();
    windows.reset();
    global_windows.reset();
    game_items.reset();
    game_spells.reset();
    game_tilesets.reset();
    game_monsters.reset();
    current_floor = 1;
    floor_objects = {};
    stage_mc.reset();
    game_stage.reset();
    transition_fade.reset();
    blackness.reset();
    statusObject.reset();
    battle = false;
    new_floor.reset();
    new_floor_objects.reset();
    new_floor_tops.reset();
    stop_movement = false;
    gold = 100;
    saveData.reset();
    saveClass.reset();
    titleScreen.reset();
    fade_mid_point = false;
    casting = false;
    stat_bonuses = {};
    game_over = false;
    audio.reset();
    used_tilesets.clear();
    mute = false;
    statgemsfound.clear();
    art_found = false;
    spells_found.clear();
    SCREEN_WIDTH = 550;
    SCREEN_HEIGHT = 400;
    SCREEN_LEFT = 0;
    WINDOWS_SCREEN_WIDTH = 0;
    WINDOWS_SCREEN_HEIGHT = 0;
    itemInfo.reset();
    frameCount = 0;
    paused = false;
    pausedBGM_ID = 0;
    helpWings = false;
    helpShop = false;
    helpHealth = false;
    endingQuest = false;
}
