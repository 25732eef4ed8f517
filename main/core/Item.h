#pragma once
#include <string>

#include "ElementValues.h"

// One item of the catalogue: exactly one record per (type, id), shared by every place that
// shows or holds it. The four counts are what a quest does with the item; every other field is
// fixed data from the item tables.
//
// Fields stay in this order: the tables fill records with designated initialisers, so a row
// that names its fields out of order fails to compile instead of swapping two columns.
struct Item {
    int shop_amount = 0;  // units in the merchant's stock on this floor
    int junk_amount = 0;  // units marked for the quick sale while its window is open
    int _id = 0;          // place in its table, from 1
    bool spell = false;   // tells an item from a spell where either may stand
    int _type = 0;        // ITEM_* code, also the index of its table in all_items
    std::string item_name;
    int hp_recover = 0;
    int mp_recover = 0;
    int rarity = 0;  // home floor: chests and the merchant favour items near the current floor
    int att = 0;
    int def = 0;
    int agi = 0;
    int intel = 0;
    int maxHP = 0;
    int maxMP = 0;
    ElementValues elemAtt{};  // elem_att_fire, elem_att_water, elem_att_air, elem_att_earth
    ElementValues elemDef{};  // elem_def_fire, ...
    int gold = 0;             // base price
    int amount = 0;           // units in the pack; a worn unit is not counted
    int found = 0;            // units picked up in this quest
    bool star = false;        // artifact: banked when the hero escapes
    std::string desc;         // one sentence for the details panel, at most 47 characters
};
