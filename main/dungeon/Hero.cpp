#include "dungeon/Hero.h"

#include <cmath>
#include <vector>

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/Item.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/AreaStyle.h"
#include "dungeon/FloorHolder.h"
#include "platform/FrameDispatcher.h"
#include "platform/Services.h"
#include "windows/WindowClass.h"

namespace {

constexpr int POOL_SIZE = 20;
constexpr std::uint32_t GOLD_LABEL_COLOUR = 0xFFFF99;
constexpr std::uint32_t MP_LABEL_COLOUR = 0x88FFAA;
constexpr int LABEL_FONT_SIZE = 10;

// Top of each facing's row on the walk sheet.
int sheetRowTop(int facing) {
    switch (facing) {
        case TilesetData::FACING_DOWN: return 0;
        case TilesetData::FACING_LEFT: return 34;
        case TilesetData::FACING_RIGHT: return 68;
        default: return 102;
    }
}

// The in-quest window layer, once it is set up; its HUD follows the hero's gains.
WindowClass* questLayer() { return global::windows && global::windows->initiated() ? global::windows.get() : nullptr; }

void playMusic(int id) {
    if (global::audio) global::audio->play_bgm(id);
}

// The ids of a pool that this quest has not used yet, in ascending order.
std::vector<int> unusedLayouts(int first) {
    std::vector<int> ids;
    for (int id = first; id < first + POOL_SIZE; ++id) {
        auto mark = global::used_tilesets.find(id);
        if (mark == global::used_tilesets.end() || !mark->second) ids.push_back(id);
    }
    return ids;
}

}  // namespace

Hero::Hero()
    : mp_gained(std::make_shared<pf::Container>()),
      gold_gained(std::make_shared<pf::Container>()),
      hero(std::make_shared<pf::Container>()),
      frames(assets::AssetLibrary::instance().bitmap("herowalkframes")),
      black_rect(std::make_shared<pf::Shape>()) {}

Hero::~Hero() {
    pf::frames().remove(&gold_timer);
    pf::frames().remove(&gainmp_timer);
}

Ptr<pf::TextField> Hero::labelText(std::uint32_t colour) {
    auto text = WindowClass::averiaTextField("", LABEL_FONT_SIZE, colour);
    text->mouseEnabled = false;
    return text;
}

void Hero::initialize_hero() {
    tileset_data = global::game_tilesets;

    gold_text = labelText(GOLD_LABEL_COLOUR);
    gold_text->x = 10;
    gold_text->y = -4;
    gold_icon = assets::AssetLibrary::instance().bitmap("goldicon");
    gold_icon->mouseEnabled = false;
    gold_gained->addChild(gold_text);
    gold_gained->addChild(gold_icon);

    mp_text = labelText(MP_LABEL_COLOUR);
    mp_gained->addChild(mp_text);
    // Gain labels float over the map; a tap on one reaches the cell below.
    for (const auto& label : {gold_gained, mp_gained}) {
        label->mouseEnabled = false;
        label->mouseChildren = false;
    }

    coverScreen();
    all_equipment = {};

    addChild(hero);
    hero->addChild(frames);
    showStanding();
    correctPosition(grid_x, grid_y);
}

void Hero::coverScreen() {
    // The logical stage is scaled and moved on the device; the curtain is drawn in its units,
    // so the device's rectangle is mapped back through that transform. A unit of margin on
    // every side keeps rounding from leaving a hairline.
    double scaleX = 1, scaleY = 1, left = 0, top = 0;
    if (global::game_stage) {
        scaleX = global::game_stage->scaleX > 0 ? global::game_stage->scaleX : 1;
        scaleY = global::game_stage->scaleY > 0 ? global::game_stage->scaleY : 1;
        left = global::game_stage->x;
        top = global::game_stage->y;
    }
    black_rect->graphics.clear();
    black_rect->graphics.beginFill(0x000000, 1);
    black_rect->graphics.drawRect(-left / scaleX - 1, -top / scaleY - 1, global::SCREEN_WIDTH / scaleX + 2,
                                  global::SCREEN_HEIGHT / scaleY + 2);
    black_rect->graphics.endFill();
}

void Hero::determineTileSet() {
    int floor = global::current_floor;
    if (floor % 10 == 9 || floor == 1) {
        playMusic(BGM_SHOP);
        global::current_tileset = TilesetData::SHOP_FLOOR_TILESET;
        return;
    }
    const AreaStyle& area = areaStyleOfFloor(floor);
    if (floor % 10 == 0)
        playMusic(area.introMusic);
    else if (floor == 2)
        playMusic(BGM_ANCIENT_TEMPLE_INTRO);
    if (floor % 25 == 0 && floor != 100) {
        global::current_tileset = TilesetData::TREASURE_FLOOR_TILESET;
        return;
    }
    if (floor == 100) {
        global::current_tileset = TilesetData::FINAL_FLOOR_TILESET;
        return;
    }
    std::vector<int> ids = unusedLayouts(area.firstLayout);
    if (ids.empty()) {
        // A quest draws at most 18 times from a pool of 20, so only marks changed outside the
        // game can use a pool up; then the pool starts afresh rather than draw from nothing.
        for (int id = area.firstLayout; id < area.firstLayout + POOL_SIZE; ++id) global::used_tilesets.erase(id);
        ids = unusedLayouts(area.firstLayout);
    }
    double r = pf::random().next();
    int chosen = ids[std::min(ids.size() - 1, static_cast<std::size_t>(std::floor(r * ids.size())))];
    global::current_tileset = chosen;
    global::used_tilesets[chosen] = true;
}

void Hero::applyItem(const Item& item, int sign) {
    att += sign * item.att;
    def += sign * item.def;
    intel += sign * item.intel;
    agi += sign * item.agi;
    maxHP += sign * item.maxHP;
    maxMP += sign * item.maxMP;
    elem_att_fire += sign * item.elem_att_fire;
    elem_att_water += sign * item.elem_att_water;
    elem_att_air += sign * item.elem_att_air;
    elem_att_earth += sign * item.elem_att_earth;
    elem_def_fire += sign * item.elem_def_fire;
    elem_def_water += sign * item.elem_def_water;
    elem_def_air += sign * item.elem_def_air;
    elem_def_earth += sign * item.elem_def_earth;
}

void Hero::clampCurrentValues(bool clampHp) {
    if (clampHp && hp > maxHP) hp = maxHP;
    if (mp > maxMP) mp = maxMP;
}

void Hero::addItemStats(const Item& item) {
    applyItem(item, 1);
    clampCurrentValues(true);
}

void Hero::removeItemStats(const Item& item, bool lowerHp) {
    applyItem(item, -1);
    clampCurrentValues(lowerHp);
}

void Hero::showLabel(const Ptr<pf::Container>& label, const Ptr<pf::TextField>& text, const std::string& value,
                     double centreX, double offsetY, bool stretch) {
    label->alpha = 1;
    if (global::floorHolder) global::floorHolder->addChild(label);
    text->setText(value);
    text->setWidth(text->textWidth() + 4);
    text->setHeight(text->textHeight() + 4);
    // The gold label is stretched to leave room for its coin beside the text.
    if (stretch) label->setWidth(text->width() + 12);
    double holderX = x + hero->x, holderY = y + hero->y;
    label->x = holderX + centreX - static_cast<int>(label->width() / 2);
    label->y = holderY + offsetY;
}

void Hero::gainGold(int amount) {
    if (global::audio) global::audio->play_se(SE_GAIN_GOLD);
    gold_timer = 0;
    global::gold += amount;
    showLabel(gold_gained, gold_text, std::to_string(amount), 17, -9, true);
    if (questLayer()) questLayer()->updateGold();
    // One label at a time: a gain while it rises restarts it (the key is already registered).
    pf::frames().add(&gold_timer, [this] { updateGoldGain(); }, shared_from_this());
}

void Hero::gainMP(int amount) {
    if (mp + amount > maxMP) return;
    mp += amount;
    if (questLayer()) questLayer()->updateHud();
    gainmp_timer = 0;
    showLabel(mp_gained, mp_text, "MP+" + std::to_string(amount), 16, 1, false);
    pf::frames().add(&gainmp_timer, [this] { updateMPGain(); }, shared_from_this());
}

void Hero::riseLabel(const Ptr<pf::Container>& label, int& timer) {
    double rise = timer < 10 ? 1 : timer < 20 ? 0.75 : timer < 30 ? 0.5 : 0.25;
    label->y -= rise;
    label->alpha = (LABEL_FRAMES - timer) / double(LABEL_FRAMES);
    if (timer == LABEL_FRAMES) {
        label->removeFromParent();
        pf::frames().remove(&timer);
    }
    ++timer;
}

void Hero::updateGoldGain() { riseLabel(gold_gained, gold_timer); }

void Hero::updateMPGain() { riseLabel(mp_gained, gainmp_timer); }

void Hero::showSheetCell(int column) {
    hero->scrollRect = pf::Rect{double(column * SPRITE_WIDTH), double(sheetRowTop(facing)), SPRITE_WIDTH, SPRITE_HEIGHT};
}

void Hero::showStanding() { showSheetCell(0); }

void Hero::correctPosition(int gridX, int gridY) {
    hero->x = gridX * CELL - SPRITE_OFFSET_X;
    hero->y = gridY * CELL - SPRITE_OFFSET_Y;
    grid_x = gridX;
    grid_y = gridY;
}

void Hero::setPosition(int gridX, int gridY) {
    correctPosition(gridX, gridY);
    const Ptr<TilesetData>& layouts = tileset_data ? tileset_data : global::game_tilesets;
    if (layouts && global::current_tileset >= 0 && global::current_tileset <= TilesetData::LAYOUT_COUNT)
        facing = layouts->_facing[global::current_tileset];
    showStanding();
}
