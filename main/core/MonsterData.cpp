#include "MonsterData.h"

#include "DataTables.h"
#include "GameConstants.h"

MonsterData::MonsterData() : monster(1, nullptr) {
    for (const Enemy& row : DataTables::monsters()) monster.push_back(std::make_shared<const Enemy>(row));
}

Ptr<const Enemy> MonsterData::find(int id) const {
    if (id < 1 || id >= static_cast<int>(monster.size())) return nullptr;
    return monster[id];
}

std::vector<Ptr<const Enemy>> MonsterData::kindsForFloor(int floor) const {
    std::vector<Ptr<const Enemy>> kinds;
    // The final boss is placed by its own cell, never drawn, whatever its band says.
    for (int id = 1; id < ENEMY_MERCHANT && id < static_cast<int>(monster.size()); ++id)
        if (monster[id]->inBand(floor)) kinds.push_back(monster[id]);
    return kinds;
}
