#include "battle/Battle.h"

#include "dungeon/Monster.h"

Battle::Battle(const Ptr<Monster>& foe) : enemy(foe) {
    if (foe) foe->loadActivated();
}
