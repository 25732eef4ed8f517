#include "assets/AssetLibrary.h"

namespace assets {

// No symbols of this group yet.
void registerMusic(AssetLibrary&) {}

}  // namespace assets
