#pragma once
#include "platform/Ptr.h"

class Monster;

// Stand-in for the fight between the hero and the monster on his cell, until the real fight
// lands: the monster yields at once (it is marked beaten and leaves the map), so a walk over
// the floors can be tried end to end.
class Battle {
public:
    Battle() = default;
    explicit Battle(const Ptr<Monster>& foe);

    WeakPtr<Monster> enemy;
    int enemy_hp = 0;  // the foe's HP in this fight
};
