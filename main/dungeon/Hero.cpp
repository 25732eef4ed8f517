#include "dungeon/Hero.h"

#include <cmath>
#include <vector>

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/GameMath.h"
#include "core/GameText.h"
#include "core/Item.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/AreaStyle.h"
#include "dungeon/CellTrigger.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Monster.h"
#include "dungeon/QuestEvents.h"
#include "dungeon/Treasure.h"
#include "platform/FrameDispatcher.h"
#include "platform/Services.h"
#include "platform/Tweener.h"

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
    pf::frames().remove(&stair_timer);
    pf::frames().remove(&gold_timer);
    pf::frames().remove(&gainmp_timer);
}

Ptr<pf::TextField> Hero::labelText(std::uint32_t colour) {
    auto text = gametext::averiaTextField("", LABEL_FONT_SIZE, colour);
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

    all_equipment = {};

    addChild(hero);
    hero->addChild(frames);
    showStanding();
    correctPosition(grid_x, grid_y);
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
    elemAtt.add(item.elemAtt, sign);
    elemDef.add(item.elemDef, sign);
}

void Hero::clampCurrentValues(bool clampHp) {
    if (clampHp && hp > maxHP) hp = maxHP;
    if (mp > maxMP) mp = maxMP;
}

int Hero::charmId() const {
    const Ptr<Item>& charm = all_equipment[CHARM_SLOT];
    return charm ? charm->_id : 0;
}

void Hero::addItemStats(const Item& item) {
    applyItem(item, 1);
    clampCurrentValues(true);
}

void Hero::removeItemStats(const Item& item, bool lowerHp) {
    applyItem(item, -1);
    clampCurrentValues(lowerHp);
}

void Hero::showLabel(const Ptr<pf::Container>& label, const Ptr<pf::TextField>& text, const std::string& value, double centreX,
                     double offsetY) {
    label->alpha = 1;
    if (global::floorHolder) global::floorHolder->addChild(label);
    text->setText(value);
    text->setWidth(text->textWidth() + 4);
    text->setHeight(text->textHeight() + 4);
    // Both labels take the same box: the text's width and 12 units for the coin's room.
    label->setWidth(text->width() + 12);
    double holderX = x + hero->x, holderY = y + hero->y;
    label->x = holderX + centreX - static_cast<int>(label->width() / 2);
    label->y = holderY + offsetY;
}

void Hero::gainGold(int amount) {
    if (global::audio) global::audio->play_se(SE_GAIN_GOLD);
    gold_timer = 0;
    global::gold = GameMath::goldAfter(global::gold, amount);
    showLabel(gold_gained, gold_text, std::to_string(amount), 17, -9);
    if (QuestEvents* events = QuestEvents::current()) events->goldGained();
    // One label at a time: a gain while it rises restarts it under the running registration.
    if (!pf::frames().has(&gold_timer))
        pf::frames().add(
            &gold_timer, [this] { updateGoldGain(); }, shared_from_this());
}

void Hero::gainMP(int amount) {
    if (mp + amount > maxMP) return;
    mp += amount;
    if (QuestEvents* events = QuestEvents::current()) events->mpGained();
    gainmp_timer = 0;
    showLabel(mp_gained, mp_text, "MP+" + std::to_string(amount), 16, 1);
    if (!pf::frames().has(&gainmp_timer))
        pf::frames().add(
            &gainmp_timer, [this] { updateMPGain(); }, shared_from_this());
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

// ---------------------------------------------------------------------------------------
// Stepping and the triggers of the cell underfoot

namespace {

// A walk command: the facing it turns to and the cell it steps onto.
struct WalkStep {
    int command;
    int facing;
    int dx;
    int dy;
};

constexpr WalkStep WALK_STEPS[] = {
    {.command = Hero::WALK_UP, .facing = TilesetData::FACING_UP, .dx = 0, .dy = -1},
    {.command = Hero::WALK_LEFT, .facing = TilesetData::FACING_LEFT, .dx = -1, .dy = 0},
    {.command = Hero::WALK_RIGHT, .facing = TilesetData::FACING_RIGHT, .dx = 1, .dy = 0},
    {.command = Hero::WALK_DOWN, .facing = TilesetData::FACING_DOWN, .dx = 0, .dy = 1},
};

const WalkStep* stepOfCommand(int command) {
    for (const WalkStep& step : WALK_STEPS)
        if (step.command == command) return &step;
    return nullptr;
}

const WalkStep* stepOfFacing(int facing) {
    for (const WalkStep& step : WALK_STEPS)
        if (step.facing == facing) return &step;
    return nullptr;
}

constexpr int LEG_ONE_COLUMN = 1;     // sheet columns 1 and 2: a step led by one leg
constexpr int LEG_TWO_COLUMN = 3;     // columns 3 and 4: led by the other
constexpr int FIRST_CELL_FRAMES = 5;  // frames 0 to 4 show a pair's first cell, frame 5 its second

bool onGrid(int row, int column) { return row >= 0 && row < TilesetData::SIZE && column >= 0 && column < TilesetData::SIZE; }

}  // namespace

void Hero::takeStep(int command) {
    const WalkStep* step = stepOfCommand(command);
    if (step == nullptr) return;
    facing = step->facing;
    if (approachCell(grid_y - 1 + step->dy, grid_x - 1 + step->dx)) {
        walk.beginStep(facing);
        // From the step's first frame the hero's cell is the one being entered.
        grid_x += step->dx;
        grid_y += step->dy;
    } else {
        // Turned towards the cell that was refused.
        showStanding();
    }
    updateHero();
}

void Hero::stepDue(GridCell next) {
    const int hereX = grid_x - 1;
    const int hereY = grid_y - 1;
    if (next.x == hereX)
        takeStep(next.y < hereY ? WALK_UP : WALK_DOWN);
    else
        takeStep(next.x < hereX ? WALK_LEFT : WALK_RIGHT);
}

bool Hero::approachCell(int row, int column) {
    const TilesetData& layouts = tileset_data ? *tileset_data : *global::game_tilesets;
    const int id = global::current_tileset;
    if (!onGrid(row, column) || global::battle || layouts._floor[id][row][column] != TilesetData::FLOOR) {
        // The walk goes on: the view tries the path's next cell in the next frame.
        walk.refuseStep();
        return false;
    }
    switch (layouts._floor_objects[id][row][column]) {
        case TilesetData::TREASURE: {
            auto* treasure = dynamic_cast<Treasure*>(global::floor_objects[column][row].get());
            if (treasure && treasure->gone &&
                (treasure->_type == MapObject::OBJ_GOLD_BAG || treasure->_type == MapObject::OBJ_STAT_GEM))
                return true;
            // A closed treasure is opened from beside it; an opened chest stays in the way.
            if (treasure && !treasure->gone) treasure->activateObject();
            walk.stop();
            return false;
        }
        case TilesetData::SHOP:
            // The merchant is never walked into: he speaks, and his shop opens after.
            if (QuestEvents* events = QuestEvents::current()) events->merchantReached();
            walk.stop();
            return false;
        default: return true;
    }
}

void Hero::updateHero() {
    walk.frame();
    if (global::floorHolder) global::floorHolder->updatePosition();
}

void Hero::standing() {
    // Off the dungeon view (a test's bare hero) no cell triggers.
    if (global::floorHolder) triggerCell();
}

TriggerHolds Hero::triggerHolds() const {
    const QuestEvents* events = QuestEvents::current();
    return {.stopMovement = global::stop_movement,
            .fightRuns = global::battle,
            .gameOver = global::game_over,
            .descending = descending_,
            .messageShown = events != nullptr && events->messageShown()};
}

// Tested every frame while the hero stands, so a flag that holds a trigger back only delays it.
void Hero::triggerCell() {
    const TilesetData& layouts = tileset_data ? *tileset_data : *global::game_tilesets;
    const int column = grid_x - 1;
    const int row = grid_y - 1;
    if (!onGrid(row, column)) return;
    const int code = layouts._floor_objects[global::current_tileset][row][column];
    Ptr<Monster> monster;
    if (code == TilesetData::MONSTER || code == TilesetData::FINAL_BOSS)
        monster = std::dynamic_pointer_cast<Monster>(global::floor_objects[column][row]);
    const CellTrigger trigger = cellTrigger(code, monster != nullptr && !monster->gone, triggerHolds());
    if (trigger == CellTrigger::Nothing) return;
    // The fight and the descent are the quest's to run: the map only says which is due.
    QuestEvents* events = QuestEvents::current();
    if (events == nullptr) return;
    if (trigger == CellTrigger::Fight)
        events->fightDue(monster);
    else
        events->stairsReached();
}

void Hero::stepFrame(int walkFacing, int frame) {
    const WalkStep& step = *stepOfFacing(walkFacing);
    showSheetCell((leg_switch ? LEG_ONE_COLUMN : LEG_TWO_COLUMN) + frame / FIRST_CELL_FRAMES);
    hero->x += step.dx * walkSpeed;
    hero->y += step.dy * walkSpeed;
}

void Hero::stepEnded() {
    leg_switch = !leg_switch;
    showStanding();
    correctPosition(grid_x, grid_y);
}

// ---------------------------------------------------------------------------------------
// The descent

bool Hero::descending() const { return descending_; }

void Hero::finishDescent() {
    if (!descending_) return;
    if (stair_timer < DESCENT_REBUILD_FRAME) {
        stair_timer = DESCENT_REBUILD_FRAME;
        rebuildFloor();
    }
    stair_timer = DESCENT_FRAMES;
    arriveOnFloor();
}

void Hero::startDescent() {
    // The descent's hold is its own, so a window closing meanwhile cannot free the hero.
    freeze_movement.take(&stair_timer);
    if (global::audio) global::audio->play_se(SE_STAIRS);
    global::stop_movement = true;
    black_rect->alpha = 0;
    // While it darkens the curtain takes every tap, the buttons' too: the floor is about to go.
    black_rect->mouseEnabled = true;
    global::game_stage->addChild(black_rect);
    pf::tweens().to(black_rect, STAIRS_FADE_FRAMES, {{pf::TweenProperty::Alpha, 1}}, pf::Ease::Linear);
    stair_timer = 0;
    descending_ = true;
    pf::frames().add(
        &stair_timer, [this] { goDownStairs(); }, shared_from_this());
}

void Hero::goDownStairs() {
    ++stair_timer;
    if (stair_timer == DESCENT_REBUILD_FRAME)
        rebuildFloor();
    else if (stair_timer == DESCENT_FRAMES)
        arriveOnFloor();
}

void Hero::rebuildFloor() {
    freeze_movement.release(&stair_timer);
    if (QuestEvents* events = QuestEvents::current()) events->floorDue();
    // Clearing, it lets taps through to the new floor and the buttons.
    black_rect->mouseEnabled = false;
    global::game_stage->addChild(black_rect);
    pf::tweens().to(black_rect, STAIRS_FADE_FRAMES, {{pf::TweenProperty::Alpha, 0}}, pf::Ease::Linear);
}

void Hero::arriveOnFloor() {
    black_rect->removeFromParent();
    global::stop_movement = false;
    pf::frames().remove(&stair_timer);
    descending_ = false;
    if (QuestEvents* events = QuestEvents::current()) events->floorReached();
}
