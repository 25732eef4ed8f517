#include "assets/AssetLibrary.h"
#include "assets/pixel/NineSlice.h"
#include "assets/ui/UiPictures.h"

namespace assets::ui {

namespace {

FrameInsets insetsOf(const std::string& symbol) { return symbol == "windowMC" ? WINDOW_INSETS : BUTTON_INSETS; }

}  // namespace

Ptr<pf::BitmapData> stretchedFrame(const std::string& symbol, int width, int height) {
    // Windows come in a handful of sizes and buttons in one per label, so the cache stays small.
    AssetLibrary& library = AssetLibrary::instance();
    const std::string key = symbol + "@" + std::to_string(width) + "x" + std::to_string(height);
    return library.derivedPicture(key, [&] {
        FrameInsets in = insetsOf(symbol);
        pixel::NineSlice slice(library.bitmapData(symbol), in.left, in.top, in.right, in.bottom);
        return slice.render(width, height);
    });
}

}  // namespace assets::ui
