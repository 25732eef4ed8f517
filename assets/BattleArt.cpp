/*
 * Ties the battle symbols to their drawing code through lambdas, so registering draws nothing. A
 * sheet is drawn and its pixel data handed over when the library runs the factory.
 */
#include "assets/AssetLibrary.h"
#include "assets/battle/BattlePictures.h"

namespace assets {

void registerBattleArt(AssetLibrary& library) {
    // The argument selects the variant: 0 for the plain sheet, 1 to 4 for air, earth, fire and
    // water.
    library.registerBitmap("heroattackframes", [] { return battle::drawHeroSwingSheet(0).data(); });
    library.registerBitmap("heroattackframesair", [] { return battle::drawHeroSwingSheet(1).data(); });
    library.registerBitmap("heroattackframesearth", [] { return battle::drawHeroSwingSheet(2).data(); });
    library.registerBitmap("heroattackframesfire", [] { return battle::drawHeroSwingSheet(3).data(); });
    library.registerBitmap("heroattackframeswater", [] { return battle::drawHeroSwingSheet(4).data(); });
    library.registerBitmap("herodeathframes", [] { return battle::drawHeroDeathSheet().data(); });
    library.registerBitmap("explosion", [] { return battle::drawExplosionSheet().data(); });
    library.registerClip("cast_meter", [] { return battle::makeCastMeter(); });
}

}  // namespace assets
