/*
 * Picks a bestiary record for a map cell, builds two pictures from its sheet and steps one of them
 * through the idle cells. The constructor must draw the kind first, since that creates the picture
 * it then adds as a child. A restored quest builds the monster the same way, then swaps in the
 * saved kind. The frame handler captures a bare pointer, so its registration must not outlive the
 * monster.
 */
#include "dungeon/Monster.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetLibrary.h"
#include "core/GameConstants.h"
#include "core/MonsterData.h"
#include "core/global.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "platform/Services.h"

Monster::Monster(int column, int row, bool merch) : MapObject(column, row, OBJ_MONSTER), merch(merch) {
    determineMonster();
    addChild(enemy_idle);
    idleUpdate_ = pf::frames().add(this, [this] { updateIdleAnim(); });
}

Monster::~Monster() = default;

void Monster::determineMonster() {
    const MonsterData& bestiary = *global::game_monsters;
    if (merch) {
        monster_ref = bestiary.find(ENEMY_MERCHANT);
    } else {
        auto kinds = bestiary.kindsForFloor(global::current_floor);
        // Every floor of the game has kinds; a floor number from a damaged save may not.
        if (kinds.empty()) kinds = bestiary.kindsForFloor(std::clamp(global::current_floor, 1, 100));
        // With three kinds, a roll of 0.5 gives floor(1.5) = 1, the second kind; the min() keeps
        // the index in range should the product reach the size.
        double r = pf::random().next();
        if (!kinds.empty())
            monster_ref = kinds[std::min(kinds.size() - 1, static_cast<std::size_t>(std::floor(r * kinds.size())))];
    }
    // Covers both a missing merchant record and an empty list of kinds, as getMCs() reads the
    // record at once.
    if (!monster_ref) monster_ref = bestiary.find(1);
    getMCs();
}

void Monster::getMCs() {
    auto& library = assets::AssetLibrary::instance();
    enemy_idle = library.bitmap(monster_ref->map_symbol);
    status_copy = library.bitmap(monster_ref->map_symbol);
    showCell(*enemy_idle, 0);
    showCell(*status_copy, 0);
}

void Monster::showCell(pf::Bitmap& picture, int cell) const {
    picture.scrollRect =
        pf::Rect{static_cast<double>(CELL_WIDTH * cell), 0, CELL_WIDTH, static_cast<double>(monster_ref->frame_height)};
}

void Monster::loadMonster(int column, int row) {
    pf::StoreValue saved;
    if (global::saveData) saved = global::saveData->get("floor_objects_refs_ids").at(column).at(row);
    // An id the bestiary does not know (a damaged save) leaves the kind this monster drew.
    auto kind = global::game_monsters->find(static_cast<int>(saved.asInt(0)));
    setKind(kind ? kind : monster_ref);
}

// The old picture has to leave the layer before getMCs() replaces the pointer, or it would stay on
// the map with nothing left to remove it by. The kind must not be null.
void Monster::setKind(Ptr<const Enemy> kind) {
    removeChild(enemy_idle.get());
    monster_ref = std::move(kind);
    getMCs();
    addChild(enemy_idle);
}

// The object stays in the floor table with its gone flag set, which is what lets
// Tile::isAGoodPath() open the cell.
void Monster::loadActivated() {
    visible = false;
    gone = true;
    removeUpdate();
}

void Monster::removeUpdate() { idleUpdate_.reset(); }

bool Monster::animating() const { return pf::frames().has(this); }

// With idle_fr 6, updates 6, 12, 18 and 24 show cells 0 to 3 and update 30 shows cell 0 again. The
// max() keeps a zero idle_fr from dividing by zero.
void Monster::updateIdleAnim() {
    ++update_timer;
    if (update_timer % std::max(1, monster_ref->idle_fr) != 0) return;
    showCell(*enemy_idle, frame % IDLE_CELLS);
    ++frame;
}
