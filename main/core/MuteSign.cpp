#include "core/MuteSign.h"

#include "assets/AssetLibrary.h"
#include "assets/ui/UiPictures.h"

MuteSign::MuteSign() {
    name = "muteSign";
    mouseEnabled = false;
    mouseChildren = false;
    panel = std::make_shared<pf::Bitmap>(assets::ui::stretchedFrame("windowMC", SIZE, SIZE));
    addChild(panel);
    auto& library = assets::AssetLibrary::instance();
    speaker = library.bitmap("sesymbol");
    mark = library.bitmap("mutesymbol");
    for (const auto& symbol : {speaker, mark}) {
        symbol->x = symbol->y = SYMBOL_INSET;
        symbol->mouseEnabled = false;
        addChild(symbol);
    }
}

void MuteSign::fit(const ScreenMetrics& metrics) {
    // The in-quest layer's origin is the device's top-left corner, not the stage's, and so is
    // the HUD's: the sign keeps its place beside it on any screen.
    scaleX = scaleY = metrics.scale;
    x = LEFT * metrics.scale;
    y = TOP * metrics.scale;
}
