#include "assets/treasure/TreasurePictures.h"

namespace assets::treasure {

// The treasure on the map: both chests, the gold bag, the stat gems and the sparkle of a
// rising find.
void registerTreasureArt(AssetLibrary& library) {
    library.registerBitmap("redchest", [] { return drawChestSheet(itemChestLook()); });
    library.registerBitmap("artifactchest", [] { return drawChestSheet(artifactChestLook()); });
    library.registerBitmap("goldbag", [] { return drawGoldBagSheet(); });
    library.registerBitmap("statgems", [] { return drawStatGemSheet(); });
    library.registerBitmap("itemglow", [] { return drawItemGlowSheet(); });
}

}  // namespace assets::treasure
