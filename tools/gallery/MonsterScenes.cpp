// Every monster kind as the map and the fight show it, cut by the game's own records: the four
// idle cells of each map picture at the map's zoom, and each battle sheet cell by cell at twice
// the size with the cell the hit lands on outlined.
#include <cmath>
#include <cstdint>
#include <string>

#include "assets/AssetLibrary.h"
#include "core/MonsterData.h"
#include "platform/Bitmap.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "tools/gallery/SceneRegistry.h"

namespace gallery {

namespace {

// Builds one scene listing every monster kind and one scene per kind showing its battle sheet.
// REGISTRAR adds them all before main starts, working out each scene's size from the monster
// records; the drawing itself waits until a scene is asked for. Size and drawing are computed in
// separate places from the same constants and pitch functions, so a change to the layout has to
// reach both.
constexpr std::uint32_t GROUND = 0x15141A;
constexpr std::uint32_t CELL_BACK = 0x26242E;
constexpr std::uint32_t NAME_COLOUR = 0xF0E0B8;
constexpr std::uint32_t NOTE_COLOUR = 0x9A94A8;
constexpr std::uint32_t HIT_COLOUR = 0xFF4A3A;
constexpr int MARGIN = 8;

// The map picture's cells; the map cuts its idle cells 35 wide whatever the battle cell is.
constexpr int MAP_CELL = 35;
constexpr int MAP_CELLS = 4;
constexpr double MAP_ZOOM = 1.5;
constexpr int MAP_TALLEST = 45;
constexpr int MAP_GAP = 4;
constexpr int NAME_WIDTH = 150;
constexpr int BESTIARY_COLUMNS = 2;
// 45 * 1.5 is 67.5, cut to 67, plus 10 between rows: 77. A map cell taller than MAP_TALLEST eats
// into that space.
constexpr int BESTIARY_ROW = static_cast<int>(MAP_TALLEST * MAP_ZOOM) + 10;
// 35 * 1.5 is 52.5, cut to 52, plus the gap: 56 from one cell to the next.
constexpr int MAP_CELL_PITCH = static_cast<int>(MAP_CELL * MAP_ZOOM) + MAP_GAP;
// One entry is the name column, four cells and 16 of space before the next column: 150 + 4 * 56 +
// 16 = 390.
constexpr int BESTIARY_ENTRY = NAME_WIDTH + MAP_CELLS * MAP_CELL_PITCH + 16;

// The battle sheets: five cells a row, each with its number under it.
constexpr int SHEET_COLUMNS = 5;
constexpr double SHEET_ZOOM = 2.0;
constexpr int SHEET_GAP = 10;
constexpr int NUMBER_HEIGHT = 14;
// Room for two lines of text: the second starts 17 down and its field is 16 high, which ends at
// 33.
constexpr int TITLE_HEIGHT = 34;
// Narrow cells would make a scene too slim for the title and the note, which share its width.
constexpr int SHEET_MIN_WIDTH = 470;

// Built at the first call, so the records are ready when REGISTRAR asks for them during static
// initialisation.
const MonsterData& bestiary() {
    static const MonsterData data;
    return data;
}

// Ids start at 1 and entry 0 is not counted: a table of 31 entries holds kinds 1 to 30.
int kindCount() { return static_cast<int>(bestiary().monster.size()) - 1; }

// Must be called before anything else is added, as later children are drawn over earlier ones.
void fillGround(pf::Stage& stage) {
    auto ground = std::make_shared<pf::Shape>();
    ground->graphics.beginFill(GROUND, 1.0);
    ground->graphics.drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    stage.addChild(ground);
}

void addText(pf::Stage& stage, const std::string& text, double x, double y, double size, std::uint32_t colour, double width) {
    auto field = std::make_shared<pf::TextField>();
    field->setFormat(pf::TextFormat{.font = "fixed", .size = size, .color = colour});
    field->setText(text);
    field->x = x;
    field->y = y;
    field->setWidth(width);
    field->setHeight(size + 6);
    stage.addChild(field);
}

// One cell of a sheet on a lighter backing, so its bounds show where the drawing leaves it clear.
void addCell(pf::Stage& stage, const Ptr<pf::BitmapData>& sheet, pf::Rect cut, double x, double y, double zoom) {
    // The backing is drawn directly in stage units, already multiplied by zoom, while the picture
    // below is placed and scaled as an object; both cover the same area.
    auto back = std::make_shared<pf::Shape>();
    back->graphics.beginFill(CELL_BACK, 1.0);
    back->graphics.drawRect(x, y, cut.width * zoom, cut.height * zoom);
    stage.addChild(back);
    auto picture = std::make_shared<pf::Bitmap>(sheet);
    // The cut is in unscaled sheet pixels. It also brings the cell's corner to the picture's
    // origin, so x and y place the cell and not the whole sheet.
    picture->scrollRect = cut;
    picture->x = x;
    picture->y = y;
    picture->scaleX = picture->scaleY = zoom;
    stage.addChild(picture);
}

std::string cellSize(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

void bestiaryScene(pf::Stage& stage) {
    fillGround(stage);
    auto& library = assets::AssetLibrary::instance();
    // Rounded up so no kind is left over: 31 kinds in 2 columns give 16 in the first and 15 in the
    // second.
    const int perColumn = (kindCount() + BESTIARY_COLUMNS - 1) / BESTIARY_COLUMNS;
    for (int id = 1; id <= kindCount(); ++id) {
        const Enemy& kind = *bestiary().find(id);
        // Fills down a column before moving right. With 16 to a column, id 17 gives 16 / 16 = 1
        // and 16 % 16 = 0, the top of the second column; the integer division matters.
        const double x = MARGIN + ((id - 1) / perColumn) * BESTIARY_ENTRY;
        const double y = MARGIN + ((id - 1) % perColumn) * BESTIARY_ROW;
        addText(stage, std::to_string(id) + " " + kind.enemy_name, x, y + 8, 12, NAME_COLOUR, NAME_WIDTH);
        addText(stage, kind.map_symbol + (kind.flying ? ", flies" : ""), x, y + 26, 10, NOTE_COLOUR, NAME_WIDTH);
        auto sheet = library.bitmapData(kind.map_symbol);
        for (int cell = 0; cell < MAP_CELLS; ++cell) {
            // The idle cells lie side by side along the top of the sheet, so only the left edge
            // moves: 0, 35, 70, 105. The height comes from the record.
            const pf::Rect cut{static_cast<double>(cell * MAP_CELL), 0, MAP_CELL, static_cast<double>(kind.frame_height)};
            addCell(stage, sheet, cut, x + NAME_WIDTH + cell * MAP_CELL_PITCH, y, MAP_ZOOM);
        }
    }
}

// Rounded up, so a part-filled last row counts: 12 cells take 3 rows.
int sheetRows(const Enemy& kind) { return (kind.attack_frames + SHEET_COLUMNS - 1) / SHEET_COLUMNS; }
// A cell 40 wide is drawn 80 wide and the next starts 90 further on.
int cellPitchX(const Enemy& kind) { return static_cast<int>(kind.cellWidth() * SHEET_ZOOM) + SHEET_GAP; }
int cellPitchY(const Enemy& kind) { return static_cast<int>(kind.frame_height * SHEET_ZOOM) + NUMBER_HEIGHT + SHEET_GAP; }

// Sizes the scene at once but leaves drawing to the build function, which keeps just the id and
// looks the record up again. The id must be a known kind, since the result of find is dereferenced
// unchecked.
Scene battleScene(int id) {
    const Enemy& kind = *bestiary().find(id);
    Scene scene;
    // Cells 30 wide need 16 + 5 * 70 = 366 and get the minimum of 470; cells 50 wide need 16 + 5 *
    // 110 = 566 and get that.
    scene.width = std::max(SHEET_MIN_WIDTH, 2 * MARGIN + SHEET_COLUMNS * cellPitchX(kind));
    scene.height = 2 * MARGIN + TITLE_HEIGHT + sheetRows(kind) * cellPitchY(kind);
    scene.build = [id](pf::Stage& stage) {
        const Enemy& kind = *bestiary().find(id);
        fillGround(stage);
        const int width = kind.cellWidth(), height = kind.frame_height;
        std::string note = std::to_string(kind.attack_frames) + " cells of " + cellSize(width, height) + ", the hit on " +
                           std::to_string(kind.damage_frame);
        if (kind.flying) note += ", wings beat in 1-4";
        addText(stage, std::to_string(id) + " " + kind.enemy_name + "  " + kind.battle_mc_symbol, MARGIN, MARGIN, 12, NAME_COLOUR,
                stage.stageWidth() - 2 * MARGIN);
        addText(stage, note, MARGIN, MARGIN + 17, 10, NOTE_COLOUR, stage.stageWidth() - 2 * MARGIN);
        auto sheet = assets::AssetLibrary::instance().bitmapData(kind.battle_mc_symbol);
        for (int cell = 0; cell < kind.attack_frames; ++cell) {
            // The same column and row serve for cutting the sheet and for placing the cell, so the
            // scene mirrors the sheet: cell 7 is column 2, row 1.
            const int column = cell % SHEET_COLUMNS, row = cell / SHEET_COLUMNS;
            const double x = MARGIN + column * cellPitchX(kind), y = MARGIN + TITLE_HEIGHT + row * cellPitchY(kind);
            const pf::Rect cut{static_cast<double>(column * width), static_cast<double>(row * height), static_cast<double>(width),
                               static_cast<double>(height)};
            addCell(stage, sheet, cut, x, y, SHEET_ZOOM);
            // Cells are numbered from 1, as the hit frame counts them.
            const bool hit = cell + 1 == kind.damage_frame;
            addText(stage, std::to_string(cell + 1) + (hit ? " hit" : ""), x, y + height * SHEET_ZOOM, 10,
                    hit ? HIT_COLOUR : NOTE_COLOUR, width * SHEET_ZOOM);
            // The outline stands 2 units outside the cell on every side, within SHEET_GAP, and is
            // added after the cell so it lies on top.
            if (hit) {
                auto outline = std::make_shared<pf::Shape>();
                outline->graphics.lineStyle(2, HIT_COLOUR, 1.0);
                outline->graphics.drawRect(x - 2, y - 2, width * SHEET_ZOOM + 4, height * SHEET_ZOOM + 4);
                stage.addChild(outline);
            }
        }
    };
    return scene;
}

struct Registrar {
    Registrar() {
        // Has to be the same sum as in bestiaryScene, or the scene's height would not match the
        // rows drawn.
        const int perColumn = (kindCount() + BESTIARY_COLUMNS - 1) / BESTIARY_COLUMNS;
        SceneRegistry::shared().add("bestiary", Scene{.width = 2 * MARGIN + BESTIARY_COLUMNS * BESTIARY_ENTRY,
                                                      .height = 2 * MARGIN + perColumn * BESTIARY_ROW,
                                                      .build = bestiaryScene});
        for (int id = 1; id <= kindCount(); ++id) SceneRegistry::shared().add("battle-" + std::to_string(id), battleScene(id));
    }
};
// Defining this object is what runs the registration.
const Registrar REGISTRAR;

}  // namespace

}  // namespace gallery
