#include "dungeon/FloorHolder.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/MapObject.h"
#include "dungeon/QuestEvents.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "platform/Services.h"
#include "platform/Tweener.h"

namespace {

constexpr int LAST = FloorHolder::GRID_SIZE - 1;
constexpr double HIGHLIGHT_INSET = 5;
constexpr double HIGHLIGHT_SIZE = 25;
constexpr std::uint32_t HIGHLIGHT_FILL = 0xCCFFFF;
constexpr double HIGHLIGHT_FILL_ALPHA = 0.75;
constexpr std::uint32_t HIGHLIGHT_LINE = 0xFFFFFF;

// The selection starts above every distance; the root sits one below it, so it is chosen
// only when no other node is live.
constexpr double SELECTION_START = std::numeric_limits<std::int32_t>::max();
constexpr double ROOT_DIST = SELECTION_START - 1;

// The four sides in the order a node grows: left, up, right, down.
constexpr FloorHolder::Cell SIDES[] = {{.x = -1, .y = 0}, {.x = 0, .y = -1}, {.x = 1, .y = 0}, {.x = 0, .y = 1}};

bool onGrid(FloorHolder::Cell cell) { return cell.x >= 0 && cell.x <= LAST && cell.y >= 0 && cell.y <= LAST; }

FloorHolder::Cell heroCell(const Hero& hero) { return {.x = hero.grid_x - 1, .y = hero.grid_y - 1}; }

}  // namespace

FloorHolder::FloorHolder()
    : touchGrabber(std::make_shared<pf::Container>()),
      flashHolder(std::make_shared<pf::Container>()),
      tileFlash(std::make_shared<pf::Shape>()),
      flashHolderStairs(std::make_shared<pf::Container>()),
      tileFlashStairs(std::make_shared<pf::Shape>()) {
    scaleX = scaleY = START_SCALE;

    // The catcher's rectangle is its hit area only; it is never drawn.
    auto area = std::make_shared<pf::Shape>();
    area->graphics.beginFill(0x000000, 0);
    area->graphics.drawRect(0, 0, CATCHER_WIDTH, CATCHER_HEIGHT);
    area->graphics.endFill();
    touchGrabber->hitArea = area;
    // The catcher lives inside the view, so the view outlives every call of its listeners.
    touchGrabber->addEventListener(pf::PointerEventType::Press, [this](pf::PointerEvent& e) { touchDown(e); });
    touchGrabber->addEventListener(pf::PointerEventType::Release, [this](pf::PointerEvent& e) { touchUp(e); });

    drawHighlight(flashHolder, tileFlash);
    drawHighlight(flashHolderStairs, tileFlashStairs);
    addNewStuff();
    updatePosition();
}

FloorHolder::~FloorHolder() {
    if (auto stage = releaseStage_.lock()) stage->removeEventListenerByKey(pf::PointerEventType::Release, this);
    pf::tweens().killTweensOf(flashHolder.get());
    pf::tweens().killTweensOf(flashHolderStairs.get());
}

void FloorHolder::drawHighlight(const Ptr<pf::Container>& holder, const Ptr<pf::Shape>& shape) {
    shape->graphics.lineStyle(1, HIGHLIGHT_LINE, 1);
    shape->graphics.beginFill(HIGHLIGHT_FILL, HIGHLIGHT_FILL_ALPHA);
    shape->graphics.drawRect(HIGHLIGHT_INSET, HIGHLIGHT_INSET, HIGHLIGHT_SIZE, HIGHLIGHT_SIZE);
    shape->graphics.endFill();
    holder->addChild(shape);
    holder->visible = false;
    // The catcher above takes the taps; a highlight is only seen.
    holder->mouseEnabled = false;
    holder->mouseChildren = false;
}

// ---------------------------------------------------------------------------------------
// Children and camera

std::array<Ptr<pf::DisplayObject>, 7> FloorHolder::ownChildren() const {
    return {floor_, flashHolder, objects_, flashHolderStairs, hero_, tops_, touchGrabber};
}

void FloorHolder::removeOldStuff() {
    for (const Ptr<pf::DisplayObject>& child : ownChildren())
        if (child) removeChild(child.get());
}

void FloorHolder::addNewStuff() {
    floor_ = global::new_floor;
    objects_ = global::new_floor_objects;
    tops_ = global::new_floor_tops;
    hero_ = global::hero;
    // Bottom to top, under whatever passing effects lie on the view.
    std::size_t index = 0;
    for (const Ptr<pf::DisplayObject>& child : ownChildren())
        if (child) addChildAt(child, index++);
}

void FloorHolder::updatePosition() {
    if (!hero_ || !hero_->hero) return;
    // The half-cell is not scaled: the sprite's corner, not its middle, is what stays put.
    x = HERO_SCREEN_X - (hero_->x + hero_->hero->x) * scaleX;
    y = HERO_SCREEN_Y - (hero_->y + hero_->hero->y) * scaleY;
}

// ---------------------------------------------------------------------------------------
// Presses

bool FloorHolder::pressAccepted() const {
    // The catcher reaches past the grid (columns 11 to 15 on its right): those are refused
    // before any grid is read.
    if (target.x < 1 || target.x > LAST || target.y < 1 || target.y > LAST) return false;
    if (!global::hero || global::hero->freeze_movement || global::battle) return false;
    return global::game_tilesets->_floor[global::current_tileset][target.y][target.x] == TilesetData::FLOOR;
}

void FloorHolder::touchDown(pf::PointerEvent& event) {
    const Cell previous = target;
    // Cut toward zero, so a press just above the first row's top edge is row 0.
    target = {.x = static_cast<int>(event.localX / CELL), .y = static_cast<int>((event.localY - GROUND_OFFSET_Y) / CELL)};
    if (!pressAccepted()) {
        target = previous;
        return;
    }
    const bool stairs = global::game_tilesets->_floor_objects[global::current_tileset][target.y][target.x] == TilesetData::STAIRS;
    showHighlight(stairs ? flashHolderStairs : flashHolder);
    touching = true;
    infoActivated = false;
    touchTime = 0;
    if (QuestEvents* events = QuestEvents::current()) events->mapPressed();
    listenForReleaseAnywhere();
}

// A release off the view (over a window, say) never reaches the catcher; the stage hears
// every release, so the press ends wherever its release lands. A release on the catcher has
// already ended it there: the stage hears it after the catcher.
void FloorHolder::listenForReleaseAnywhere() {
    if (!global::STAGE) return;
    releaseStage_ = global::STAGE;
    WeakPtr<pf::DisplayObject> self = weak_from_this();
    global::STAGE->addEventListener(
        pf::PointerEventType::Release,
        [self](pf::PointerEvent&) {
            auto view = std::static_pointer_cast<FloorHolder>(self.lock());
            if (!view || !view->touching) return;
            view->touching = false;
            // No look-up will fade the cell's highlight now, so it goes as after a tap.
            view->fadeHighlights();
        },
        this);
}

void FloorHolder::touchUp(pf::PointerEvent&) {
    if (touching && !infoActivated && global::hero && !global::hero->freeze_movement && !global::battle) {
        if (QuestEvents* events = QuestEvents::current()) events->walkTapped();
        fadeHighlights();
        global::hero->walk.clearPath();
        startPathSearch(heroCell(*global::hero), target);
    }
    touching = false;
}

void FloorHolder::showHighlight(const Ptr<pf::Container>& holder) {
    pf::tweens().killTweensOf(holder.get());
    holder->x = CELL * target.x;
    holder->y = CELL * target.y + GROUND_OFFSET_Y;
    holder->visible = true;
    holder->alpha = 1;
}

void FloorHolder::fadeHighlights() {
    for (const auto& holder : {flashHolder, flashHolderStairs})
        pf::tweens().to(holder, FADE_FRAMES, {{pf::TweenProperty::Alpha, 0}}, pf::Ease::Linear);
}

void FloorHolder::lookAtTarget() {
    infoActivated = true;
    global::statusObject.reset();
    const Ptr<pf::DisplayObject>& object = global::floor_objects[target.x][target.y];
    // Only monsters and treasure have a panel; the stairs and the stall are plain pictures.
    if (std::dynamic_pointer_cast<MapObject>(object)) global::statusObject = object;
    if (QuestEvents* events = QuestEvents::current()) events->statusObjectChanged();
    fadeHighlights();
}

// ---------------------------------------------------------------------------------------
// Frames and walking

void FloorHolder::update() {
    if (touching && !infoActivated && ++touchTime >= HOLD_TIME) lookAtTarget();
    if (findingPath) {
        continuePathSearch();
        return;
    }
    if (hero_) hero_->walk.nextStep();
}

// ---------------------------------------------------------------------------------------
// The next floor, built under the descent's curtain: its three layers drawn from the layout the
// hero's descent picks, and the cells the path search reads.

void FloorHolder::buildNextFloor() {
    global::new_floor = std::make_shared<Tileset>();
    global::new_floor_objects = std::make_shared<Tileset>();
    global::new_floor_tops = std::make_shared<Tileset>();
    global::hero->determineTileSet();
    const TilesetData& layouts = *global::game_tilesets;
    const int id = global::current_tileset;
    global::new_floor->createFloor(layouts._floor[id], Tileset::LAYER_FLOOR);
    global::new_floor_objects->createFloor(layouts._floor_objects[id], Tileset::LAYER_OBJECTS);
    global::new_floor_tops->createFloor(layouts._floor[id], Tileset::LAYER_TOPS);
    createTileArray();
    addNewStuff();
}

// ---------------------------------------------------------------------------------------
// The path search: greedy best-first from the tapped cell towards the hero, so that the path
// read back from the hero's end is already in walking order.

void FloorHolder::createTileArray() {
    tiles.assign(GRID_SIZE, {});
    for (int column = 0; column <= LAST; ++column) {
        tiles[column].reserve(GRID_SIZE);
        for (int row = 0; row <= LAST; ++row) tiles[column].emplace_back(column, row);
    }
    for (int column = 0; column <= LAST; ++column)
        for (int row = 0; row <= LAST; ++row) {
            Tile& tile = tiles[column][row];
            tile.leftBlocked = column == 0 || tiles[column - 1][row].wall;
            tile.rightBlocked = column == LAST || tiles[column + 1][row].wall;
            tile.upBlocked = row == 0 || tiles[column][row - 1].wall;
            tile.downBlocked = row == LAST || tiles[column][row + 1].wall;
        }
}

void FloorHolder::startPathSearch(Cell hero, Cell tapped) {
    // A tap on the hero's own cell starts nothing and leaves a running search to finish.
    if (hero == tapped) return;
    pnt1 = hero;
    pnt2 = tapped;
    path.clear();
    list.clear();
    list.reserve(GRID_SIZE * GRID_SIZE);
    listed_ = {};
    listed_[tapped.x][tapped.y] = true;
    list.push_back(PathNode{.x = tapped.x, .y = tapped.y, .c = 0, .dist = ROOT_DIST, .dead = false});
    findingPath = true;
}

void FloorHolder::continuePathSearch() {
    pf::Clock& clock = pf::clock();
    const double start = clock.nowMs();
    // At least one pass per slice, however slow the clock says the frame is.
    while (searchPass() && clock.nowMs() - start < SEARCH_BUDGET_MS) {
    }
}

int FloorHolder::selectClosest() {
    double nearest = SELECTION_START;
    int chosen = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Strictly nearer only: on a tie the node made first wins.
        if (!list[i].dead && list[i].dist < nearest) {
            nearest = list[i].dist;
            chosen = static_cast<int>(i);
        }
    }
    closest = nearest;
    closestTile = chosen;
    return chosen;
}

bool FloorHolder::sideOpen(Cell from, Cell to) const {
    const Tile& a = tileAt(from);
    const Tile& b = tileAt(to);
    if (to.x < from.x) return !a.leftBlocked && !b.rightBlocked;
    if (to.x > from.x) return !a.rightBlocked && !b.leftBlocked;
    if (to.y < from.y) return !a.upBlocked && !b.downBlocked;
    return !a.downBlocked && !b.upBlocked;
}

double FloorHolder::distanceToGoal(Cell cell) const {
    const double dx = cell.x - pnt1.x;
    const double dy = cell.y - pnt1.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool FloorHolder::searchPass() {
    const int selected = selectClosest();
    if (selected < 0) {
        endPathSearch(nullptr);
        return false;
    }
    const PathNode grown = list[selected];
    const Cell from{.x = grown.x, .y = grown.y};
    const std::size_t before = list.size();
    for (const Cell& side : SIDES) {
        const Cell next{.x = from.x + side.x, .y = from.y + side.y};
        if (!onGrid(next) || !sideOpen(from, next)) continue;
        if (listed_[next.x][next.y] || !tileAt(next).isAGoodPath()) continue;
        listed_[next.x][next.y] = true;
        // Nodes are appended as they are made; the growth that reaches the goal is undone,
        // as the path is read back from the grown node without it.
        list.push_back(PathNode{.x = next.x, .y = next.y, .c = grown.c + 1, .dist = distanceToGoal(next), .dead = false});
        if (next == pnt1) {
            list.resize(before);
            path = getPathFromList(list, from);
            endPathSearch(&path);
            return false;
        }
    }
    if (list.size() == before) list[selected].dead = true;
    return true;
}

void FloorHolder::endPathSearch(const Path* found) {
    if (found != nullptr && hero_) hero_->walk.follow(*found);
    findingPath = false;
}

FloorHolder::Path FloorHolder::getPathFromList(const std::vector<PathNode>& nodes, Cell cell) {
    Path found{cell};
    int depth = 0;
    for (const PathNode& node : nodes)
        if (node.x == cell.x && node.y == cell.y) {
            depth = node.c;
            break;
        }
    // Each step back takes the first node one level shallower beside the last cell. Depth
    // follows the grid's chequer parity, so such a node is always a side neighbour.
    while (depth > 0) {
        const Cell last = found.back();
        bool stepped = false;
        for (const PathNode& node : nodes)
            if (node.c == depth - 1 && std::abs(node.x - last.x) <= 1 && std::abs(node.y - last.y) <= 1) {
                found.push_back({.x = node.x, .y = node.y});
                stepped = true;
                break;
            }
        if (!stepped) break;  // only a list the search did not make could lack the parent
        --depth;
    }
    return found;
}
