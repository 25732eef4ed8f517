/*
 * Copies the spell rows into fresh records behind an empty entry 0, so that ids index the table
 * directly.
 */
#include "GameSpells.h"

#include "DataTables.h"

GameSpells::GameSpells() : _spells(1, nullptr) {
    for (const Spell& row : DataTables::spells()) _spells.push_back(std::make_shared<Spell>(row));
}

Ptr<Spell> GameSpells::find(int id) const {
    if (id < 1 || id >= static_cast<int>(_spells.size())) return nullptr;
    return _spells[id];
}
