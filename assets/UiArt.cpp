/*
 * Ties each name of the window layer to the function that makes it, still pictures and animation
 * sheets as bitmaps and the working buttons as clips. The lambdas capture nothing, so the entries
 * do not depend on one another or on their order.
 */
#include "assets/AssetLibrary.h"
#include "assets/ui/UiPictures.h"

namespace assets {

// The window layer: panels, buttons, the HUD and top bar, the quick buttons and the heal and
// wings animations.
void registerUiArt(AssetLibrary& library) {
    library.registerBitmap("windowMC", [] { return ui::drawWindowFrame(); });
    library.registerBitmap("buttonImg", [] { return ui::drawButton(false); });
    library.registerBitmap("buttonImgDown", [] { return ui::drawButton(true); });
    library.registerBitmap("hudd", [] { return ui::drawHudFrame(); });
    // Both bars share one draw function and differ only in the colour passed in.
    library.registerBitmap("hpstuff", [] { return ui::drawBarFill(0xFFD83434); });
    library.registerBitmap("mpstuff", [] { return ui::drawBarFill(0xFF3466D8); });
    library.registerBitmap("goldicon", [] { return ui::drawGoldIcon(); });
    library.registerBitmap("healframes", [] { return ui::drawHealSheet(); });
    library.registerBitmap("wingsframes", [] { return ui::drawWingsSheet(); });
    library.registerClip("menuButton", [] { return ui::makeMenuButton(); });
    library.registerClip("invButton", [] { return ui::makeInventoryButton(); });
    // The flag is all that tells the two zoom buttons apart: true belongs to "zoomIn" and false to
    // "zoomOut".
    library.registerClip("zoomIn", [] { return ui::makeZoomButton(true); });
    library.registerClip("zoomOut", [] { return ui::makeZoomButton(false); });
    library.registerClip("potionButton", [] { return ui::makePotionToggle(); });
    library.registerClip("magicButton", [] { return ui::makeMagicToggle(); });
}

}  // namespace assets
