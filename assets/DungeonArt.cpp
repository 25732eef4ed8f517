#include "assets/AssetLibrary.h"

namespace assets {

// No symbols of this group yet.
void registerDungeonArt(AssetLibrary&) {}

}  // namespace assets
