/*
 * Draws the item sheet as a grid of icons and registers three views of it: the whole sheet at 1.5,
 * and its upper and lower halves at 3. Each scene's size is worked out apart from the drawing, so
 * scale, row range and size have to change together.
 */
#include "tools/gallery/Scenes.h"

#include "assets/AssetLibrary.h"
#include "assets/items/ItemPictures.h"
#include "platform/Bitmap.h"

namespace gallery {

namespace {

// Item icons on their backgrounds, rows first to last, at a scale (the game's is 1.5).
void itemIcons(pf::Stage& stage, double scale, int firstRow, int lastRow) {
    auto& library = assets::AssetLibrary::instance();
    constexpr int CELL = assets::items::ITEM_CELL, ICON = assets::items::ITEM_BACK;
    auto sheet = library.bitmapData("allitems");
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = 0; column < assets::items::itemCount(row); ++column) {
            // Columns count from 0 but item ids from 1, hence the + 1.
            bool gold = assets::items::isArtifact(row, column + 1);
            auto back = library.bitmap(gold ? "itembackgold" : "itembacknormal");
            auto picture = std::make_shared<pf::Bitmap>(sheet);
            picture->scrollRect = pf::Rect{static_cast<double>(column * CELL), static_cast<double>(row * CELL), CELL, CELL};
            // Rows are placed relative to firstRow, so a later range still starts at the top: with
            // firstRow 6, row 7 lands one cell down.
            double x = 4 + column * ICON * scale, y = 4 + (row - firstRow) * ICON * scale;
            back->x = x;
            back->y = y;
            back->scaleX = back->scaleY = scale;
            // The inset is scaled too, which keeps the icon at the same spot on its background at
            // either size.
            picture->x = x + 2 * scale;
            picture->y = y + 2 * scale;
            picture->scaleX = picture->scaleY = scale;
            stage.addChild(back);
            stage.addChild(picture);
        }
}

}  // namespace

void registerScenes(SceneRegistry& registry) {
    using assets::items::ITEM_BACK;
    // The 8 is the 4-pixel margin on both sides, and rows 0 to 11 inclusive make the 12.
    registry.add("items", Scene{.width = 8 + 23 * 42, .height = 8 + 12 * 42, .build = [](pf::Stage& stage) {
                                    itemIcons(stage, 1.5, 0, 11);
                                }});
    // Close-ups for judging the pixels: half the rows each, three times the size.
    registry.add("items-zoom-top", Scene{.width = 8 + 23 * ITEM_BACK * 3,
                                         .height = 8 + 6 * ITEM_BACK * 3,
                                         .build = [](pf::Stage& stage) { itemIcons(stage, 3, 0, 5); }});
    registry.add("items-zoom-bottom", Scene{.width = 8 + 23 * ITEM_BACK * 3,
                                            .height = 8 + 6 * ITEM_BACK * 3,
                                            .build = [](pf::Stage& stage) { itemIcons(stage, 3, 6, 11); }});
}

}  // namespace gallery
