#pragma once
#include <vector>

#include "Enemy.h"
#include "platform/Ptr.h"

// The bestiary: every monster kind by id 1 to 26, entry 0 empty. Kinds 1 to 25 are drawn by
// floor band; kind 26 is the final boss and never drawn.
class MonsterData {
public:
    MonsterData();

    std::vector<Ptr<const Enemy>> monster;

    // The kind of that id, or an empty pointer (ids come back from the save store).
    Ptr<const Enemy> find(int id) const;
    // The drawable kinds whose band holds the floor, in id order (an equal draw indexes this).
    std::vector<Ptr<const Enemy>> kindsForFloor(int floor) const;
};
