#include "assets/AssetLibrary.h"
#include "assets/treasure/TreasurePictures.h"

namespace assets {

// Pictures of things found and taken on the map.
void registerEffectArt(AssetLibrary& library) { treasure::registerTreasureArt(library); }

}  // namespace assets
