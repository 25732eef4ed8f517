#pragma once
#include "assets/MapCell.h"
#include "core/Enemy.h"
#include "dungeon/MapObject.h"
#include "platform/FrameToken.h"

// A monster standing on its cell, playing its idle animation until a fight starts on it or its
// floor is taken down. It wraps one kind of the bestiary, drawn among the kinds whose floor
// band holds the current floor; the final boss is always the merchant's kind.
//
// The idle animation is a per-frame handler keyed by the monster's address that does not keep
// the monster alive: the floor owns its monsters, and a monster that goes takes its handler
// with it.
class Monster : public MapObject {
public:
    static constexpr int CELL_WIDTH = assets::MAP_CELL;
    static constexpr int IDLE_CELLS = 4;

    Ptr<const Enemy> monster_ref;  // a record of the bestiary, never a copy
    int update_timer = 0;
    int frame = 0;
    bool merch = false;  // the final boss
    Ptr<pf::Bitmap> enemy_idle;

    // For the 0-based cell; draws the kind and starts the idle animation.
    Monster(int column, int row, bool merch = false);
    ~Monster() override;

    void determineMonster();
    // Two fresh pictures of the kind's map sheet: the one on the map and the status panel's.
    void getMCs();
    // A continued quest: takes the kind saved for that cell of the snapshot.
    void loadMonster(int column, int row);
    // Becomes that kind, with its pictures on the map and in the status panel.
    void setKind(Ptr<const Enemy> kind);
    // A continued quest: the monster was beaten before the save.
    void loadActivated() override;
    // Stops the idle animation (a fight starts on the monster).
    void removeUpdate();
    void updateIdleAnim();
    bool animating() const;

private:
    void showCell(pf::Bitmap& picture, int cell) const;

    pf::FrameToken idleUpdate_;  // the idle animation's registration; it goes with the monster
};
