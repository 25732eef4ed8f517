#include "core/MuteSign.h"

#include "assets/AssetLibrary.h"
#include "assets/ui/UiPictures.h"

MuteSign::MuteSign() {
    name = "muteSign";
    mouseEnabled = false;
    mouseChildren = false;
    panel = std::make_shared<pf::Bitmap>(assets::ui::stretchedFrame("windowMC", SIZE, SIZE));
    addChild(panel);
    symbol = assets::AssetLibrary::instance().bitmap("mutesign");
    symbol->x = symbol->y = SYMBOL_INSET;
    symbol->mouseEnabled = false;
    addChild(symbol);
}

void MuteSign::fit(const ScreenMetrics& metrics) {
    // The in-quest layer, and the HUD with it, has its origin at the device's top-left
    // corner, not the stage's: the sign keeps its place beside the HUD on any screen.
    scaleX = scaleY = metrics.scale;
    x = LEFT * metrics.scale;
    y = TOP * metrics.scale;
}
