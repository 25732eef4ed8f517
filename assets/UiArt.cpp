#include "assets/AssetLibrary.h"

namespace assets {

// No symbols of this group yet.
void registerUiArt(AssetLibrary&) {}

}  // namespace assets
