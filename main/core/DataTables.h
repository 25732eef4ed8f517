#pragma once
#include <vector>

#include "Enemy.h"
#include "Item.h"
#include "Spell.h"

// The game's fixed data, one table per file, one row per record in id order from 1. The
// catalogues copy each row into a fresh record, so every quest starts from these values.
namespace DataTables {

const std::vector<Item>& consumables();
const std::vector<Item>& weapons();
const std::vector<Item>& armorHead();
const std::vector<Item>& armorBody();
const std::vector<Item>& armorLegs();
const std::vector<Item>& armorHands();
const std::vector<Item>& offhand();
const std::vector<Item>& armorBoots();
const std::vector<Item>& rings();
const std::vector<Item>& charms();
const std::vector<Item>& eyes();
const std::vector<Item>& wings();

const std::vector<Spell>& spells();
const std::vector<Enemy>& monsters();

}  // namespace DataTables
