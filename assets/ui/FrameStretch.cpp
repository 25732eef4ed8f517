#include <map>
#include <tuple>

#include "assets/AssetLibrary.h"
#include "assets/pixel/NineSlice.h"
#include "assets/ui/UiPictures.h"

namespace assets::ui {

namespace {

FrameInsets insetsOf(const std::string& symbol) { return symbol == "windowMC" ? WINDOW_INSETS : BUTTON_INSETS; }

}  // namespace

Ptr<pf::BitmapData> stretchedFrame(const std::string& symbol, int width, int height) {
    // Windows come in a handful of sizes and buttons in one per label, so the cache stays small.
    static std::map<std::tuple<std::string, int, int>, Ptr<pf::BitmapData>> made;
    auto& picture = made[{symbol, width, height}];
    if (!picture) {
        FrameInsets in = insetsOf(symbol);
        pixel::NineSlice slice(AssetLibrary::instance().bitmapData(symbol), in.left, in.top, in.right, in.bottom);
        picture = slice.render(width, height);
    }
    return picture;
}

}  // namespace assets::ui
