#include "assets/AssetLibrary.h"
#include "assets/items/ItemPictures.h"

namespace assets {

// The item sheet and the two icon backgrounds.
void registerItemArt(AssetLibrary& library) {
    library.registerBitmap("allitems", [] { return items::drawItemSheet(); });
    library.registerBitmap("itembacknormal", [] { return items::drawItemBack(false); });
    library.registerBitmap("itembackgold", [] { return items::drawItemBack(true); });
}

}  // namespace assets
