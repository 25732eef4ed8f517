#include "tools/gallery/Scenes.h"

#include "assets/AssetLibrary.h"
#include "assets/items/ItemPictures.h"
#include "platform/Bitmap.h"

namespace gallery {

namespace {

// Every item icon on its background at the game's icon scale, the way lists show them.
void itemIcons(pf::Stage& stage) {
    auto& library = assets::AssetLibrary::instance();
    constexpr int CELL = assets::items::ITEM_CELL, ICON = assets::items::ITEM_BACK;
    constexpr double SCALE = 1.5;
    auto sheet = library.bitmapData("allitems");
    for (int row = 0; row < assets::items::ITEM_TYPES; ++row)
        for (int column = 0; column < assets::items::itemCount(row); ++column) {
            bool gold = assets::items::isArtifact(row, column + 1);
            auto back = library.bitmap(gold ? "itembackgold" : "itembacknormal");
            auto picture = std::make_shared<pf::Bitmap>(sheet);
            picture->scrollRect = pf::Rect{static_cast<double>(column * CELL), static_cast<double>(row * CELL), CELL, CELL};
            double x = 4 + column * ICON * SCALE, y = 4 + row * ICON * SCALE;
            back->x = x;
            back->y = y;
            back->scaleX = back->scaleY = SCALE;
            picture->x = x + 2 * SCALE;
            picture->y = y + 2 * SCALE;
            picture->scaleX = picture->scaleY = SCALE;
            stage.addChild(back);
            stage.addChild(picture);
        }
}

}  // namespace

void registerScenes(SceneRegistry& registry) {
    registry.add("items", Scene{.width = 8 + 23 * 42, .height = 8 + 12 * 42, .build = itemIcons});
}

}  // namespace gallery
