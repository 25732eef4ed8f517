// Contact sheets for judging pictures at a glance, as the player sees them:
//   lineup       every monster kind's map picture beside the hero, at the map's zoom, on the
//                ground of each of the five areas
//   items-both   every item icon on the ordinary and on the gold background side by side
#include <memory>
#include <string>

#include "assets/AssetLibrary.h"
#include "assets/items/ItemPictures.h"
#include "core/MonsterData.h"
#include "platform/Bitmap.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "tools/gallery/SceneRegistry.h"

namespace gallery {

namespace {

constexpr std::uint32_t BACKDROP = 0x15141A;
constexpr std::uint32_t LABEL = 0xF0E0B8;
constexpr int MARGIN = 6;

// The lineup: the map's 35-unit cell, the hero's 21 by 34 standing frame, at the map's zoom.
constexpr int CELL = 35;
constexpr int HERO_WIDTH = 21;
constexpr int HERO_HEIGHT = 34;
constexpr double ZOOM = 1.5;
constexpr int NAME_WIDTH = 120;
constexpr int TALLEST = 45;
constexpr int ROW = static_cast<int>(TALLEST * ZOOM) + 4;
constexpr int PAIR = static_cast<int>((HERO_WIDTH + CELL) * ZOOM) + 6;
const char* const GROUNDS[] = {"one_floor", "twenty_floor", "forty_floor", "sixty_floor", "eighty_floor"};
constexpr int AREAS = 5;

const MonsterData& bestiary() {
    static const MonsterData data;
    return data;
}

int kindCount() { return static_cast<int>(bestiary().monster.size()) - 1; }

void backdrop(pf::Stage& stage) {
    auto fill = std::make_shared<pf::Shape>();
    fill->graphics.beginFill(BACKDROP, 1.0);
    fill->graphics.drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    stage.addChild(fill);
}

void label(pf::Stage& stage, const std::string& text, double x, double y) {
    auto field = std::make_shared<pf::TextField>();
    field->setFormat(pf::TextFormat{.font = "fixed", .size = 11, .color = LABEL});
    field->setText(text);
    field->x = x;
    field->y = y;
    field->setWidth(NAME_WIDTH);
    field->setHeight(17);
    stage.addChild(field);
}

// A cut of a picture placed at (x, y) and scaled.
void place(pf::Stage& stage, const std::string& symbol, pf::Rect cut, double x, double y, double zoom) {
    auto picture = std::make_shared<pf::Bitmap>(assets::AssetLibrary::instance().bitmapData(symbol));
    picture->scrollRect = cut;
    picture->x = x;
    picture->y = y;
    picture->scaleX = picture->scaleY = zoom;
    stage.addChild(picture);
}

void lineup(pf::Stage& stage) {
    backdrop(stage);
    // Each area's ground in a column first, so no row's ground covers the row above it.
    const double rows = kindCount() * ROW;
    for (int area = 0; area < AREAS; ++area)
        for (double y = 0; y < rows; y += CELL * ZOOM)
            for (int tile = 0; tile < 2; ++tile)
                place(stage, GROUNDS[area], pf::Rect{0, 0, CELL, CELL},
                      MARGIN + NAME_WIDTH + area * PAIR + tile * (PAIR - 6 - CELL * ZOOM), MARGIN + y, ZOOM);
    for (int id = 1; id <= kindCount(); ++id) {
        const Enemy& kind = *bestiary().find(id);
        const double y = MARGIN + (id - 1) * ROW;
        label(stage, kind.enemy_name, MARGIN, y + ROW / 2.0 - 8);
        const double feet = y + TALLEST * ZOOM;  // both stand on the same line
        for (int area = 0; area < AREAS; ++area) {
            const double x = MARGIN + NAME_WIDTH + area * PAIR;
            place(stage, "herowalkframes", pf::Rect{0, 0, HERO_WIDTH, HERO_HEIGHT}, x, feet - HERO_HEIGHT * ZOOM, ZOOM);
            const double h = kind.frame_height;
            place(stage, kind.map_symbol, pf::Rect{0, 0, CELL, h}, x + HERO_WIDTH * ZOOM, feet - h * ZOOM, ZOOM);
        }
    }
}

// Item icons at the game's zoom, each on both backgrounds, one item table a row.
void itemsBoth(pf::Stage& stage) {
    using assets::items::ITEM_BACK;
    using assets::items::ITEM_CELL;
    backdrop(stage);
    constexpr double SCALE = 1.5;
    constexpr double PITCH = ITEM_BACK * SCALE * 2 + 6;
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < assets::items::itemCount(row); ++column)
            for (int gold = 0; gold < 2; ++gold) {
                const double x = MARGIN + column * PITCH + gold * ITEM_BACK * SCALE, y = MARGIN + row * (ITEM_BACK * SCALE + 4);
                place(stage, gold ? "itembackgold" : "itembacknormal", pf::Rect{0, 0, ITEM_BACK, ITEM_BACK}, x, y, SCALE);
                place(
                    stage, "allitems",
                    pf::Rect{static_cast<double>(column * ITEM_CELL), static_cast<double>(row * ITEM_CELL), ITEM_CELL, ITEM_CELL},
                    x + 2 * SCALE, y + 2 * SCALE, SCALE);
            }
}

struct Registrar {
    Registrar() {
        SceneRegistry::shared().add(
            "lineup",
            Scene{.width = 2 * MARGIN + NAME_WIDTH + AREAS * PAIR, .height = 2 * MARGIN + kindCount() * ROW, .build = lineup});
        SceneRegistry::shared().add("items-both", Scene{.width = 2 * MARGIN + 23 * static_cast<int>(28 * 1.5 * 2 + 6),
                                                        .height = 2 * MARGIN + 12 * static_cast<int>(28 * 1.5 + 4),
                                                        .build = itemsBoth});
    }
};
const Registrar REGISTRAR;

}  // namespace

}  // namespace gallery
