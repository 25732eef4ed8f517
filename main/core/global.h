#pragma once
#include <array>
#include <map>
#include <vector>

#include "platform/Container.h"
#include "platform/LocalStore.h"
#include "platform/Ptr.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

class Audio;
class Battle;
class FloorHolder;
class GameItems;
class GameSpells;
class Hero;
class ItemInfo;
class MonsterData;
class SaveData;
class Tileset;
class TilesetData;
class TitleScreen;
class WindowClass;
struct Item;
struct Spell;

// The registry: the singletons, display layers, screen metrics, quest state and hand-off
// flags that every part of the game reads and writes directly. Never instantiated.
// Object fields are shared pointers; an empty one is the game's "0, no object".
//
// C++ gives statics in different files no order, so nothing here is built until the entry
// point calls initialise(), which builds every field in the order below. shutdown() empties
// them all again (tests, and a second boot in the same process, start from nothing).
class global {
public:
    global() = delete;

    static constexpr int FLOOR_COLUMNS = 11;
    static constexpr int FLOOR_ROWS = 11;
    using FloorColumn = std::array<Ptr<pf::DisplayObject>, FLOOR_ROWS>;

    static Ptr<Battle> battle_instance;  // the fight started last
    static Ptr<pf::Stage> STAGE;
    static Ptr<Spell> spell_cast;  // the spell being cast in the running fight
    static std::vector<Ptr<Item>> artifacts_found;  // artifacts newly found in the quest just escaped from
    static Ptr<pf::DisplayObject> depressed_button;  // the toolkit button last pressed
    static int current_tileset;  // layout id of the current floor
    static Ptr<FloorHolder> floorHolder;  // the dungeon view of the running quest
    static constexpr double itemScale = 1.5;  // scale of item and spell icons
    static Ptr<Hero> hero;
    static Ptr<WindowClass> windows;  // the in-quest window manager
    static Ptr<WindowClass> global_windows;  // the title's window factory and layer
    static Ptr<GameItems> game_items;
    static Ptr<GameSpells> game_spells;
    static Ptr<TilesetData> game_tilesets;
    static Ptr<MonsterData> game_monsters;
    static int current_floor;
    static std::array<FloorColumn, FLOOR_COLUMNS> floor_objects;  // [column][row]: the map object on each cell
    static Ptr<pf::Container> stage_mc;  // an empty layer kept above the window layer during a quest
    static Ptr<pf::Container> game_stage;  // the 550 by 400 logical stage
    static Ptr<pf::Container> transition_fade;  // the unscaled fade layer above it
    static Ptr<pf::Shape> blackness;  // the fade's black rectangle
    static Ptr<pf::DisplayObject> statusObject;  // the map object whose status panel shows
    static bool battle;
    static Ptr<Tileset> new_floor;  // ground layer of the current floor
    static Ptr<Tileset> new_floor_objects;  // objects layer
    static Ptr<Tileset> new_floor_tops;  // wall-tops layer
    static bool stop_movement;  // no fight and no descent may start on the hero's cell
    static int gold;
    static Ptr<pf::LocalStore> saveData;  // the store "MRKSaveData"
    static Ptr<SaveData> saveClass;
    static Ptr<TitleScreen> titleScreen;
    static bool fade_mid_point;
    static bool casting;
    static std::array<int, 6> stat_bonuses;  // stat-gem gains of this quest, in stat order
    static bool game_over;
    static Ptr<Audio> audio;
    static std::map<int, bool> used_tilesets;  // by layout id: used in this quest
    static bool mute;  // the M key's mute; never saved
    static std::map<int, int> statgemsfound;  // by floor number; a missing floor counts as 0
    static bool art_found;
    static std::vector<Ptr<Spell>> spells_found;  // spells taken in the quest just escaped from
    static int SCREEN_WIDTH;
    static int SCREEN_HEIGHT;
    static int SCREEN_LEFT;
    static int WINDOWS_SCREEN_WIDTH;
    static int WINDOWS_SCREEN_HEIGHT;
    static Ptr<ItemInfo> itemInfo;
    static int frameCount;
    static bool paused;
    static int pausedBGM_ID;
    static bool helpWings;
    static bool helpShop;
    static bool helpHealth;
    static bool endingQuest;
    static constexpr int buttonPadding = 30;  // toolkit buttons' extra hit margin

    static constexpr const char* SAVE_NAME = "MRKSaveData";

    // Builds every field in declaration order; the device stage becomes STAGE.
    static void initialise(Ptr<pf::Stage> stage);
    // Empties every object field and puts every value back to its initial value.
    static void shutdown();

private:
    static void resetValues();
};
