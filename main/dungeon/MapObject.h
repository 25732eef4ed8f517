#pragma once
#include "platform/Bitmap.h"
#include "platform/Container.h"

// A monster or a treasure standing on a cell of the objects layer. The merchant's stall and
// the stairs are plain pictures in the same table and are no MapObject; readers that look for
// a kind cast and skip what is not one.
class MapObject : public pf::Container {
public:
    // Map object kinds (`_type`); the quest snapshot writes OBJ_EMPTY for a cell without one.
    static constexpr int OBJ_EMPTY = -1;
    static constexpr int OBJ_MONSTER = 0;
    static constexpr int OBJ_CHEST = 1;
    static constexpr int OBJ_GOLD_BAG = 2;
    static constexpr int OBJ_STAT_GEM = 3;
    static constexpr int OBJ_ARTIFACT_CHEST = 5;

    int _type = OBJ_MONSTER;
    bool gone = false;  // beaten or taken
    int grid_x = 0;     // 1-based column and row: layout column + 1, row + 1
    int grid_y = 0;
    Ptr<pf::Bitmap> status_copy;  // the picture the status panel shows

    // Shows the object as finished (a continued quest restores it so).
    virtual void loadActivated() = 0;
    // Stops every per-frame handler and tween the object runs. The objects layer calls it
    // when its floor is taken down, so nothing of a dropped floor keeps running.
    virtual void stopFloorHandlers();

protected:
    MapObject(int column, int row, int type);
};
