#pragma once
#include <string>

#include "ElementValues.h"
#include "SoundIds.h"

// One monster kind of the bestiary, read-only during play.
struct Enemy {
    int se = SE_BITE;       // sound played when the kind's hit lands
    int frame_height = 35;  // height of a battle-sheet cell and of the map picture
    int enemy_id = 0;       // 1..26, the index in the bestiary; stored per map monster
    int hp = 0;             // HP at the start of every fight
    int att = 0;
    int def = 0;
    int agi = 0;              // sets the turn length in battle
    int intel = 0;            // shown in the status panel only
    ElementValues elemAtt{};  // elem_att_fire, elem_att_water, elem_att_air, elem_att_earth
    ElementValues elemDef{};  // elem_def_fire, ...
    int gold = 0;             // base gold of a victory
    int min_floor = 0;        // band of floors the kind is drawn on, both ends inclusive
    int max_floor = 0;
    std::string enemy_name;
    int attack_frames = 0;    // cells of the attack animation, one per frame
    int damage_frame = 0;     // attack frame on which the hit lands
    int battle_mc_width = 0;  // width of the battle sheet: five cells of 35, 40 or 45
    int idle_fr = 0;          // frames per idle cell
    bool flying = false;      // beats its wings while waiting; attacks from cell 4
    // Asset symbols of the battle sheet and of the map picture; the fight and the map make the
    // pictures from them.
    std::string battle_mc_symbol;
    std::string map_symbol;

    int cellWidth() const { return battle_mc_width / 5; }
    bool inBand(int floor) const { return min_floor <= floor && floor <= max_floor; }
};
