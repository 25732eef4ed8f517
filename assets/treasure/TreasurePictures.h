#pragma once
#include "assets/AssetLibrary.h"
#include "assets/MapCell.h"
#include "assets/pixel/Canvas.h"
#include "platform/BitmapData.h"

namespace assets::treasure {

using pixel::Argb;
using pixel::Canvas;
using pixel::Ramp;

// Treasure stands on the map like every object: a 35-unit cell drawn 4 units above its ground
// piece, so an object's foot sits at about row 32.
constexpr int CELL = MAP_CELL;
constexpr int GLOW_CELL = 32;

// Chest sheets: 0 closed, 1 to 3 opening, 4 open, 5 the front alone (laid over a rising item).
constexpr int CHEST_CELLS = 6;
constexpr int CHEST_FRONT_CELL = 5;
// Gold bag: 0 closed, 1 to 4 opening.
constexpr int BAG_CELLS = 5;
// Stat gems: a row per kind in stat order, four idle columns.
constexpr int GEM_KINDS = 6;
constexpr int GEM_COLUMNS = 4;
// The sparkle behind a rising item.
constexpr int GLOW_CELLS = 5;
// The rising item's picture sits 2 units into the sparkle, so the sparkle is centred on it.
constexpr int GLOW_CENTRE = 14;
// The sparkle is first shown 35 units wide; no cell draws in its first columns so the next
// cell never peeks through that wider view.
constexpr int GLOW_MARGIN = CELL - GLOW_CELL;

// The materials of one kind of chest.
struct ChestLook {
    Ramp wood;
    Ramp band;
    Ramp lock;
    Argb inside;      // the dark inside of the box
    Argb insideWood;  // the lid's and walls' inner faces
    Argb shine;       // the light of what lies inside
    bool ornate;      // gold corners and a jewel on the lock
};

const ChestLook& itemChestLook();
const ChestLook& artifactChestLook();

Ptr<pf::BitmapData> drawChestSheet(const ChestLook& look);
// One chest cell, 0 to 5.
Canvas drawChest(const ChestLook& look, int cell);
Ptr<pf::BitmapData> drawGoldBagSheet();
Canvas drawGoldBag(int openness);
Ptr<pf::BitmapData> drawStatGemSheet();
Canvas drawStatGem(int kind, int column);
Ptr<pf::BitmapData> drawItemGlowSheet();
Canvas drawItemGlow(int cell);

// Registers redchest, artifactchest, goldbag, statgems and itemglow.
void registerTreasureArt(AssetLibrary& library);

}  // namespace assets::treasure
