#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "assets/MapCell.h"
#include "core/ElementValues.h"
#include "dungeon/Holds.h"
#include "dungeon/TilesetData.h"
#include "dungeon/Walk.h"
#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

struct Item;
struct TriggerHolds;

// The one player character: its values, the eleven equipment slots, its cell and facing, its
// walk, the two labels that rise over it on a gain of gold or MP, and the stairs
// curtain. The fights, the item screens, the HUD, the status panel and the store read its
// fields directly.
//
// Invariant: every value but hp and mp is the starting value plus this quest's gem gains and
// the banked bonuses plus the worn items other than the starting gear. Whoever changes a slot
// keeps it so with removeItemStats for the item taken out and addItemStats for the one put in.
class Hero : public pf::Container, private Walk::Listener {
public:
    static constexpr int WALK_UP = 0;
    static constexpr int WALK_LEFT = 1;
    static constexpr int WALK_RIGHT = 2;
    static constexpr int WALK_DOWN = 3;
    static constexpr int WALK_FRAMES = Walk::STEP_FRAMES;
    static constexpr int SPRITE_OFFSET_X = 29;
    static constexpr int SPRITE_OFFSET_Y = 15;

    // The walk sheet: cells of 21 by 34, a row per facing, the standing picture in column 0.
    static constexpr int SPRITE_WIDTH = 21;
    static constexpr int SPRITE_HEIGHT = 34;
    static constexpr int CELL = assets::MAP_CELL;

    // Equipment slots, the index into all_equipment; slot 0 is always empty.
    static constexpr int SLOT_COUNT = 11;
    static constexpr int RING_SLOT_1 = 8;
    static constexpr int RING_SLOT_2 = 9;
    static constexpr int CHARM_SLOT = 10;
    static constexpr int LABEL_FRAMES = 40;  // a gain label's last frame

    double walkSpeed = CELL / 6.0;
    int gainmp_timer = 0;
    int gold_timer = 0;
    int hp = 500;
    int mp = 30;
    int att = 15;
    int def = 18;
    int intel = 9;
    int agi = 12;
    int maxHP = 500;
    int maxMP = 30;
    ElementValues elemAtt{};  // elem_att_fire, elem_att_water, elem_att_air, elem_att_earth
    ElementValues elemDef{};  // elem_def_fire, ...
    std::array<Ptr<Item>, SLOT_COUNT> all_equipment{};
    bool leg_switch = false;
    // The path being walked and the step under way; the dungeon view hands it found paths.
    Walk walk{*this};
    int grid_x = 5;  // column + 1
    int grid_y = 8;  // row + 1
    Ptr<TilesetData> tileset_data;
    // Taps on the map are ignored while any hold remains; see Holds.
    Holds freeze_movement;
    int facing = TilesetData::FACING_UP;
    int stair_timer = 0;
    Ptr<pf::Container> mp_gained;
    Ptr<pf::TextField> mp_text;
    Ptr<pf::Container> gold_gained;
    Ptr<pf::Bitmap> gold_icon;
    Ptr<pf::TextField> gold_text;
    Ptr<pf::Container> hero;    // the sprite holder: its position is the hero's on the map
    Ptr<pf::Bitmap> frames;     // the walk sheet, seen through the holder
    Ptr<pf::Shape> black_rect;  // the stairs curtain

    Hero();
    ~Hero() override;

    // Readies the hero for a quest, before its first floor is built.
    void initialize_hero();
    // Chooses the layout of current_floor and starts the area's music where it begins.
    void determineTileSet();

    // The `_id` of the charm worn in the charm slot, 0 when none is worn.
    int charmId() const;

    void gainGold(int amount);
    void gainMP(int amount);
    void addItemStats(const Item& item);
    void removeItemStats(const Item& item, bool lowerHp = false);
    void updateGoldGain();
    void updateMPGain();

    // Puts the hero on a 1-based cell with the current layout's start facing.
    void setPosition(int gridX, int gridY);
    // Snaps the sprite onto a 1-based cell; the facing stays.
    void correctPosition(int gridX, int gridY);
    // Shows the standing picture of the current facing.
    void showStanding();
    // Shows one column of the walk sheet in the current facing's row.
    void showSheetCell(int column);

    // ---- Stepping, triggers and the descent ----
    static constexpr int STAIRS_FADE_FRAMES = 18;
    static constexpr int DESCENT_REBUILD_FRAME = 22;  // under the full curtain
    static constexpr int DESCENT_FRAMES = 40;

    // One step by a walk command: turns to it, tests the cell ahead, starts the step or acts
    // on what stands there instead, then runs one frame of the hero at once.
    void takeStep(int command);
    // Whether the hero may step onto the cell (layout row first, then column); a treasure is
    // opened and the merchant called instead of entered, and either ends the walk.
    bool approachCell(int row, int column);
    // One frame: the cell's trigger while standing, the step in progress, the camera. A fight or
    // a descent due is reported to QuestEvents, which starts it.
    void updateHero();
    // The descent's start, which the quest runs when the hero stands on the stairs: the hero
    // held, the curtain darkening, the descent's frames counted from 0. The quest paints the
    // curtain over the screen first.
    void startDescent();
    // The descent's per-frame handler: QuestEvents builds the next floor at frame 22 under the
    // curtain and runs the arrival at frame 40.
    void goDownStairs();
    // From the stairs to the descent's last frame.
    bool descending() const;
    // Runs what is left of a descent under way at once, the arrival's save included, for a
    // program closing behind the curtain: the player comes back on the floor they went down to.
    void finishDescent();

private:
    void triggerCell();
    TriggerHolds triggerHolds() const;
    void rebuildFloor();
    void arriveOnFloor();

    // What the walk reports.
    void standing() override;
    void stepDue(GridCell next) override;
    void stepFrame(int facing, int frame) override;
    void stepEnded() override;

    bool descending_ = false;

    void applyItem(const Item& item, int sign);
    void clampCurrentValues(bool clampHp);
    void showLabel(const Ptr<pf::Container>& label, const Ptr<pf::TextField>& text, const std::string& value, double centreX,
                   double offsetY);
    void riseLabel(const Ptr<pf::Container>& label, int& timer);
    static Ptr<pf::TextField> labelText(std::uint32_t colour);
};
