#pragma once
#include <vector>

#include "Spell.h"
#include "platform/Ptr.h"

// The spell table of one quest: the seven spells by id 1 to 7 (entry 0 empty), all unowned.
class GameSpells {
public:
    GameSpells();

    std::vector<Ptr<Spell>> _spells;

    // The spell of that id, or an empty pointer when there is none (ids come back from the store).
    Ptr<Spell> find(int id) const;
};
