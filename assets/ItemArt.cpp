#include "assets/AssetLibrary.h"

namespace assets {

// No symbols of this group yet.
void registerItemArt(AssetLibrary&) {}

}  // namespace assets
