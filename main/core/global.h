#pragma once
#include <array>
#include <map>
#include <utility>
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
// point calls QuestObjects::initialise (title/QuestObjects.h), which builds the objects in a
// fixed order: only the top of the game sees every type the registry points to, so the building
// lives there and this header names the types alone. shutdown() puts every field back to its
// initial value (tests, and a second boot in the same process, start from nothing); both assign
// a fresh State, releasing the old objects part by part.
class global {
public:
    global() = delete;

    static constexpr int FLOOR_COLUMNS = FLOOR_GRID_SIZE;
    static constexpr int FLOOR_ROWS = FLOOR_GRID_SIZE;
    using FloorColumn = std::array<Ptr<pf::DisplayObject>, FLOOR_ROWS>;

    static constexpr double itemScale = 1.5;  // scale of item and spell icons
    static constexpr int buttonPadding = 30;  // toolkit buttons' extra hit margin

    // The registry in named parts, each a struct of the fields of one kind with their initial
    // values, written once. State holds one of each: initialise and shutdown() assign a fresh
    // State, and QuestObjects::renewQuest assigns a fresh Quest, QuestLayers and Catalogues (at
    // launch, and in the reset after a quest, SaveData::resetEverything). A new field goes into
    // the part it belongs to, with its default, and gets its name below. Beside a field: who
    // writes it, where one file does.

    // The running quest: the hero and the rules' state around him. Renewed whole by renewQuest.
    struct Quest {
        Ptr<Hero> hero;
        int current_floor = 1;       // Hero's descent; the title's floor pick and a snapshot set the start
        bool battle = false;         // a fight runs (Battle starts it, BattleEnd ends it)
        bool stop_movement = false;  // no fight and no descent may start on the hero's cell
        // The quest start and a snapshot set it; Hero and the trades change it; leaving in the
        // middle of a fight puts back the gold it began with, to be saved so (QuestExits).
        int gold = 100;
        Ptr<Battle> battle_instance;  // the fight started last (Hero starts it, BattleEnd lets it go)
        Ptr<Spell> spell_cast;        // the spell being cast in the running fight (the item-use rules)
        bool casting = false;         // a spell is being cast (the item-use rules, Battle, BattleEnd)
    };

    // The running quest's display: its window manager and the three layers of the floor.
    // Renewed whole by renewQuest.
    struct QuestLayers {
        Ptr<WindowClass> windows;                              // the in-quest window manager
        Ptr<pf::Container> stage_mc;                           // an empty layer kept above the window layer during a quest
        Ptr<Tileset> new_floor;                                // ground layer of the current floor
        Ptr<Tileset> new_floor_objects;                        // objects layer
        Ptr<Tileset> new_floor_tops;                           // wall-tops layer
        Ptr<FloorHolder> floorHolder;                          // the dungeon view of the running quest (QuestStart builds it)
        std::array<FloorColumn, FLOOR_COLUMNS> floor_objects;  // [column][row]: the map object on each cell (Tileset)
        Ptr<pf::DisplayObject> statusObject;                   // the map object whose status panel shows
        Ptr<pf::DisplayObject> depressed_button;               // the toolkit button last pressed (WindowClass)
    };

    // The tables of items, spells, layouts and monsters. A quest marks them (what was found,
    // what is sold), so renewQuest builds them anew.
    struct Catalogues {
        Ptr<GameItems> game_items;
        Ptr<GameSpells> game_spells;
        Ptr<TilesetData> game_tilesets;
        Ptr<MonsterData> game_monsters;
    };

    // What a quest gathers that outlives the reset: read by the title after an escape, carried
    // by the store, or cleared by the next quest's start (QuestStart) or loaded from a snapshot.
    struct Findings {
        int current_tileset = 0;                 // layout id of the current floor (Hero)
        std::array<int, 6> stat_bonuses{};       // stat-gem gains of this quest, in stat order
        std::map<int, bool> used_tilesets;       // by layout id: used in this quest
        std::map<int, int> statgemsfound;        // by floor number; a missing floor counts as 0
        bool art_found = false;                  // an artifact was found in this quest
        std::vector<Ptr<Item>> artifacts_found;  // artifacts newly found in the quest just escaped from (QuestExits)
        std::vector<Ptr<Spell>> spells_found;    // spells taken in the quest just escaped from (QuestExits)
        bool game_over = false;                  // the hero fell (BattleEnd)
        bool endingQuest = false;                // the quest is being left
    };

    // The display that lives as long as the program: the device stage and the layers above the quest.
    struct Display {
        Ptr<pf::Stage> STAGE;
        Ptr<pf::Container> game_stage;       // the 550 by 400 logical stage
        Ptr<pf::Container> transition_fade;  // the unscaled fade layer above it
        Ptr<pf::Shape> blackness;            // the fade's black rectangle
        Ptr<WindowClass> global_windows;     // the title's window factory and layer
        bool fade_mid_point = false;         // the fade is at black: the scene behind may change
    };

    // The program-long services.
    struct Services {
        Ptr<pf::LocalStore> saveData;  // the store "MRKSaveData"
        Ptr<SaveData> saveClass;
        Ptr<TitleScreen> titleScreen;
        Ptr<Audio> audio;
        Ptr<ItemInfo> itemInfo;
    };

    // The fitting of the logical stage to the device (Main's fitting pass writes them all).
    struct Screen {
        int SCREEN_WIDTH = 550;
        int SCREEN_HEIGHT = 400;
        int SCREEN_LEFT = 0;
        int WINDOWS_SCREEN_WIDTH = 0;
        int WINDOWS_SCREEN_HEIGHT = 0;
    };

    // The session's own flags: pause, mute, the help prompts already shown.
    struct Session {
        int frameCount = 0;       // frames of the in-quest loop (WindowClass's frame loop)
        bool paused = false;      // (Main)
        int pausedBGM_ID = 0;     // the music playing as the pause began (Main::pause); the resume plays what is current then
        bool mute = false;        // the M key's mute; never saved (Audio::setMuted)
        bool helpWings = false;   // (TitleScreen)
        bool helpShop = false;    // (TitleScreen)
        bool helpHealth = false;  // (TitleScreen)
    };

    // One of each part. Assigning a fresh State releases the parts in this order, each part's
    // objects in its declaration order.
    struct State {
        Display display;
        Quest quest;
        QuestLayers layers;
        Catalogues catalogues;
        Findings findings;
        Services services;
        Screen screen;
        Session session;
    };

private:
    static State state_;

public:
    // The fields by the names the game uses, each an alias of its place in its part.
    static inline Ptr<Hero>& hero = state_.quest.hero;
    static inline int& current_floor = state_.quest.current_floor;
    static inline bool& battle = state_.quest.battle;
    static inline bool& stop_movement = state_.quest.stop_movement;
    static inline int& gold = state_.quest.gold;
    static inline Ptr<Battle>& battle_instance = state_.quest.battle_instance;
    static inline Ptr<Spell>& spell_cast = state_.quest.spell_cast;
    static inline bool& casting = state_.quest.casting;

    static inline Ptr<WindowClass>& windows = state_.layers.windows;
    static inline Ptr<pf::Container>& stage_mc = state_.layers.stage_mc;
    static inline Ptr<Tileset>& new_floor = state_.layers.new_floor;
    static inline Ptr<Tileset>& new_floor_objects = state_.layers.new_floor_objects;
    static inline Ptr<Tileset>& new_floor_tops = state_.layers.new_floor_tops;
    static inline Ptr<FloorHolder>& floorHolder = state_.layers.floorHolder;
    static inline std::array<FloorColumn, FLOOR_COLUMNS>& floor_objects = state_.layers.floor_objects;
    static inline Ptr<pf::DisplayObject>& statusObject = state_.layers.statusObject;
    static inline Ptr<pf::DisplayObject>& depressed_button = state_.layers.depressed_button;

    static inline Ptr<GameItems>& game_items = state_.catalogues.game_items;
    static inline Ptr<GameSpells>& game_spells = state_.catalogues.game_spells;
    static inline Ptr<TilesetData>& game_tilesets = state_.catalogues.game_tilesets;
    static inline Ptr<MonsterData>& game_monsters = state_.catalogues.game_monsters;

    static inline int& current_tileset = state_.findings.current_tileset;
    static inline std::array<int, 6>& stat_bonuses = state_.findings.stat_bonuses;
    static inline std::map<int, bool>& used_tilesets = state_.findings.used_tilesets;
    static inline std::map<int, int>& statgemsfound = state_.findings.statgemsfound;
    static inline bool& art_found = state_.findings.art_found;
    static inline std::vector<Ptr<Item>>& artifacts_found = state_.findings.artifacts_found;
    static inline std::vector<Ptr<Spell>>& spells_found = state_.findings.spells_found;
    static inline bool& game_over = state_.findings.game_over;
    static inline bool& endingQuest = state_.findings.endingQuest;

    static inline Ptr<pf::Stage>& STAGE = state_.display.STAGE;
    static inline Ptr<pf::Container>& game_stage = state_.display.game_stage;
    static inline Ptr<pf::Container>& transition_fade = state_.display.transition_fade;
    static inline Ptr<pf::Shape>& blackness = state_.display.blackness;
    static inline Ptr<WindowClass>& global_windows = state_.display.global_windows;
    static inline bool& fade_mid_point = state_.display.fade_mid_point;
    // The fade's middle frame belongs to one waiter: the first to ask takes it (true once), and
    // the fade goes on to clear.
    static bool takeFadeMidPoint() { return std::exchange(fade_mid_point, false); }

    static inline Ptr<pf::LocalStore>& saveData = state_.services.saveData;
    static inline Ptr<SaveData>& saveClass = state_.services.saveClass;
    static inline Ptr<TitleScreen>& titleScreen = state_.services.titleScreen;
    static inline Ptr<Audio>& audio = state_.services.audio;
    static inline Ptr<ItemInfo>& itemInfo = state_.services.itemInfo;

    static inline int& SCREEN_WIDTH = state_.screen.SCREEN_WIDTH;
    static inline int& SCREEN_HEIGHT = state_.screen.SCREEN_HEIGHT;
    static inline int& SCREEN_LEFT = state_.screen.SCREEN_LEFT;
    static inline int& WINDOWS_SCREEN_WIDTH = state_.screen.WINDOWS_SCREEN_WIDTH;
    static inline int& WINDOWS_SCREEN_HEIGHT = state_.screen.WINDOWS_SCREEN_HEIGHT;

    static inline int& frameCount = state_.session.frameCount;
    static inline bool& paused = state_.session.paused;
    static inline int& pausedBGM_ID = state_.session.pausedBGM_ID;
    static inline bool& mute = state_.session.mute;
    static inline bool& helpWings = state_.session.helpWings;
    static inline bool& helpShop = state_.session.helpShop;
    static inline bool& helpHealth = state_.session.helpHealth;

    static constexpr const char* SAVE_NAME = "MRKSaveData";

    // Empties every object field and puts every value back to its initial value.
    static void shutdown();
    // Puts a quest's new parts in place of the running ones, in State's order; each old object
    // goes as its field is assigned. The caller builds every new object first (QuestObjects).
    static void replaceQuest(Quest&& newQuest, QuestLayers&& newLayers, Catalogues&& newCatalogues);
};
