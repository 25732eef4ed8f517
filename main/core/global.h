#pragma once
#include <array>
#include <map>
#include <vector>

#include "core/FloorGrid.h"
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
// point calls initialise(), which builds the objects in the order below. shutdown() puts every
// field back to its initial value (tests, and a second boot in the same process, start from
// nothing); both reset the fields in their declaration order, releasing the old objects so.
class global {
public:
    global() = delete;

    static constexpr int FLOOR_COLUMNS = FLOOR_GRID_SIZE;
    static constexpr int FLOOR_ROWS = FLOOR_GRID_SIZE;
    using FloorColumn = std::array<Ptr<pf::DisplayObject>, FLOOR_ROWS>;

    static constexpr double itemScale = 1.5;  // scale of item and spell icons
    static constexpr int buttonPadding = 30;  // toolkit buttons' extra hit margin

    // Every field of the registry with its initial value, written once: initialise() and
    // shutdown() put them all back by assigning a fresh State. A new field goes here, with its
    // default, and gets its name below.
    struct State {
        Ptr<Battle> battle_instance;  // the fight started last
        Ptr<pf::Stage> STAGE;
        Ptr<Spell> spell_cast;  // the spell being cast in the running fight
        std::vector<Ptr<Item>> artifacts_found;  // artifacts newly found in the quest just escaped from
        Ptr<pf::DisplayObject> depressed_button;  // the toolkit button last pressed
        int current_tileset = 0;  // layout id of the current floor
        Ptr<FloorHolder> floorHolder;  // the dungeon view of the running quest
        Ptr<Hero> hero;
        Ptr<WindowClass> windows;  // the in-quest window manager
        Ptr<WindowClass> global_windows;  // the title's window factory and layer
        Ptr<GameItems> game_items;
        Ptr<GameSpells> game_spells;
        Ptr<TilesetData> game_tilesets;
        Ptr<MonsterData> game_monsters;
        int current_floor = 1;
        std::array<FloorColumn, FLOOR_COLUMNS> floor_objects;  // [column][row]: the map object on each cell
        Ptr<pf::Container> stage_mc;  // an empty layer kept above the window layer during a quest
        Ptr<pf::Container> game_stage;  // the 550 by 400 logical stage
        Ptr<pf::Container> transition_fade;  // the unscaled fade layer above it
        Ptr<pf::Shape> blackness;  // the fade's black rectangle
        Ptr<pf::DisplayObject> statusObject;  // the map object whose status panel shows
        bool battle = false;
        Ptr<Tileset> new_floor;  // ground layer of the current floor
        Ptr<Tileset> new_floor_objects;  // objects layer
        Ptr<Tileset> new_floor_tops;  // wall-tops layer
        bool stop_movement = false;  // no fight and no descent may start on the hero's cell
        int gold = 100;
        Ptr<pf::LocalStore> saveData;  // the store "MRKSaveData"
        Ptr<SaveData> saveClass;
        Ptr<TitleScreen> titleScreen;
        bool fade_mid_point = false;
        bool casting = false;
        std::array<int, 6> stat_bonuses{};  // stat-gem gains of this quest, in stat order
        bool game_over = false;
        Ptr<Audio> audio;
        std::map<int, bool> used_tilesets;  // by layout id: used in this quest
        bool mute = false;  // the M key's mute; never saved
        std::map<int, int> statgemsfound;  // by floor number; a missing floor counts as 0
        bool art_found = false;
        std::vector<Ptr<Spell>> spells_found;  // spells taken in the quest just escaped from
        int SCREEN_WIDTH = 550;
        int SCREEN_HEIGHT = 400;
        int SCREEN_LEFT = 0;
        int WINDOWS_SCREEN_WIDTH = 0;
        int WINDOWS_SCREEN_HEIGHT = 0;
        Ptr<ItemInfo> itemInfo;
        int frameCount = 0;
        bool paused = false;
        int pausedBGM_ID = 0;
        bool helpWings = false;
        bool helpShop = false;
        bool helpHealth = false;
        bool endingQuest = false;
    };

private:
    static State state_;

public:
    // The fields by the names the game uses, each an alias of its place in the one State.
    static inline Ptr<Battle>& battle_instance = state_.battle_instance;
    static inline Ptr<pf::Stage>& STAGE = state_.STAGE;
    static inline Ptr<Spell>& spell_cast = state_.spell_cast;
    static inline std::vector<Ptr<Item>>& artifacts_found = state_.artifacts_found;
    static inline Ptr<pf::DisplayObject>& depressed_button = state_.depressed_button;
    static inline int& current_tileset = state_.current_tileset;
    static inline Ptr<FloorHolder>& floorHolder = state_.floorHolder;
    static inline Ptr<Hero>& hero = state_.hero;
    static inline Ptr<WindowClass>& windows = state_.windows;
    static inline Ptr<WindowClass>& global_windows = state_.global_windows;
    static inline Ptr<GameItems>& game_items = state_.game_items;
    static inline Ptr<GameSpells>& game_spells = state_.game_spells;
    static inline Ptr<TilesetData>& game_tilesets = state_.game_tilesets;
    static inline Ptr<MonsterData>& game_monsters = state_.game_monsters;
    static inline int& current_floor = state_.current_floor;
    static inline std::array<FloorColumn, FLOOR_COLUMNS>& floor_objects = state_.floor_objects;
    static inline Ptr<pf::Container>& stage_mc = state_.stage_mc;
    static inline Ptr<pf::Container>& game_stage = state_.game_stage;
    static inline Ptr<pf::Container>& transition_fade = state_.transition_fade;
    static inline Ptr<pf::Shape>& blackness = state_.blackness;
    static inline Ptr<pf::DisplayObject>& statusObject = state_.statusObject;
    static inline bool& battle = state_.battle;
    static inline Ptr<Tileset>& new_floor = state_.new_floor;
    static inline Ptr<Tileset>& new_floor_objects = state_.new_floor_objects;
    static inline Ptr<Tileset>& new_floor_tops = state_.new_floor_tops;
    static inline bool& stop_movement = state_.stop_movement;
    static inline int& gold = state_.gold;
    static inline Ptr<pf::LocalStore>& saveData = state_.saveData;
    static inline Ptr<SaveData>& saveClass = state_.saveClass;
    static inline Ptr<TitleScreen>& titleScreen = state_.titleScreen;
    static inline bool& fade_mid_point = state_.fade_mid_point;
    static inline bool& casting = state_.casting;
    static inline std::array<int, 6>& stat_bonuses = state_.stat_bonuses;
    static inline bool& game_over = state_.game_over;
    static inline Ptr<Audio>& audio = state_.audio;
    static inline std::map<int, bool>& used_tilesets = state_.used_tilesets;
    static inline bool& mute = state_.mute;
    static inline std::map<int, int>& statgemsfound = state_.statgemsfound;
    static inline bool& art_found = state_.art_found;
    static inline std::vector<Ptr<Spell>>& spells_found = state_.spells_found;
    static inline int& SCREEN_WIDTH = state_.SCREEN_WIDTH;
    static inline int& SCREEN_HEIGHT = state_.SCREEN_HEIGHT;
    static inline int& SCREEN_LEFT = state_.SCREEN_LEFT;
    static inline int& WINDOWS_SCREEN_WIDTH = state_.WINDOWS_SCREEN_WIDTH;
    static inline int& WINDOWS_SCREEN_HEIGHT = state_.WINDOWS_SCREEN_HEIGHT;
    static inline Ptr<ItemInfo>& itemInfo = state_.itemInfo;
    static inline int& frameCount = state_.frameCount;
    static inline bool& paused = state_.paused;
    static inline int& pausedBGM_ID = state_.pausedBGM_ID;
    static inline bool& helpWings = state_.helpWings;
    static inline bool& helpShop = state_.helpShop;
    static inline bool& helpHealth = state_.helpHealth;
    static inline bool& endingQuest = state_.endingQuest;

    static constexpr const char* SAVE_NAME = "MRKSaveData";

    // Resets every field, then builds the objects; the device stage becomes STAGE.
    static void initialise(Ptr<pf::Stage> stage);
    // Empties every object field and puts every value back to its initial value.
    static void shutdown();

private:
    static void resetValues();
};
