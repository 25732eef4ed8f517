#pragma once
#include "assets/pixel/Canvas.h"
#include "platform/BitmapData.h"

namespace assets::items {

constexpr int ITEM_CELL = 24;   // one item picture
constexpr int ITEM_BACK = 28;   // the icon background the picture sits on, 2 units in
constexpr int ITEM_TYPES = 12;  // rows of the sheet: consumables ... the Escape Wings
constexpr int ITEM_COLUMNS = 23;

// Pictures per item type, in sheet row order.
int itemCount(int type);
// Artifacts wear a gold rim and glow no ordinary item has.
bool isArtifact(int type, int id);
// The 24 by 24 picture of an item (id from 1); an unknown item draws nothing.
pixel::Canvas drawItem(int type, int id);
// The sheet of every item picture: the cell of type t and id n at (24 (n - 1), 24 t).
Ptr<pf::BitmapData> drawItemSheet();
// The 28 by 28 icon backgrounds.
Ptr<pf::BitmapData> drawItemBack(bool gold);

}  // namespace assets::items
