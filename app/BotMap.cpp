/*
 * Builds a snapshot of the floor and answers route questions from it. One pass over the tiles
 * gives each cell a kind and a cost of entry, then a cheapest-first search from the hero fills a
 * total cost and a link back to the previous cell. The queries only look into these grids, so they
 * answer for the floor as it stood at the last successful read.
 */
#include "app/BotMap.h"

#include <algorithm>
#include <queue>

#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/MapObject.h"
#include "dungeon/Tile.h"
#include "dungeon/TilesetData.h"

namespace app {

// Null for an empty cell as well as for an object of another type. The cell is not range-checked
// here.
const MapObject* BotMap::objectAt(Cell cell) const {
    return dynamic_cast<const MapObject*>(global::floor_objects[cell.column][cell.row].get());
}

bool BotMap::read(const FightCost& fightCost, double stepCost) {
    const Ptr<FloorHolder>& view = global::floorHolder;
    if (!view || !global::hero || view->tiles.size() != SIZE) return false;
    // The hero's grid position counts from 1, the arrays from 0: grid_x 1 is column 0.
    hero_ = {global::hero->grid_x - 1, global::hero->grid_y - 1};
    if (hero_.column < 0 || hero_.row < 0 || hero_.column >= SIZE || hero_.row >= SIZE) return false;

    std::array<std::array<double, SIZE>, SIZE> enterCost{};
    for (int c = 0; c < SIZE; ++c) {
        for (int r = 0; r < SIZE; ++r) {
            const Tile& tile = view->tiles[c][r];
            const MapObject* object = objectAt({c, r});
            Kind kind = Kind::OPEN;
            double enter = stepCost;
            if (tile.wall) {
                kind = Kind::WALL;
            } else if (!tile.isAGoodPath()) {
                switch (tile.obj) {
                    case TilesetData::MONSTER: kind = Kind::MONSTER; break;
                    case TilesetData::FINAL_BOSS: kind = Kind::BOSS; break;
                    case TilesetData::STAIRS: kind = Kind::STAIRS; break;
                    case TilesetData::SHOP: kind = Kind::MERCHANT; break;
                    // A chest that is gone, or has no object behind its tile, blocks the cell
                    // instead of being a goal.
                    case TilesetData::TREASURE: kind = object && !object->gone ? Kind::TREASURE : Kind::BLOCKED; break;
                    default: kind = Kind::BLOCKED; break;
                }
                // A fight never costs less than nothing: a way that grew cheaper each time
                // round a monster would never end.
                if ((kind == Kind::MONSTER || kind == Kind::BOSS) && object) enter = stepCost + std::max(0.0, fightCost(*object));
            }
            kinds_[c][r] = kind;
            enterCost[c][r] = enter;
            cost_[c][r] = NO_WAY;
            from_[c][r].reset();
        }
    }

    // Cheapest ways out from the hero. Monsters are passed through once beaten; chests, the
    // stairs and the merchant end a way, as a step into them never enters the cell. Each cell
    // is left once, at its cheapest, so the search ends within four ways a cell.
    using Entry = std::pair<double, int>;
    // std::greater puts the smallest cost on top; the default order would hand out the dearest
    // first.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::array<std::array<bool, SIZE>, SIZE> settled{};
    cost_[hero_.column][hero_.row] = 0;
    open.emplace(0, hero_.column * SIZE + hero_.row);
    while (!open.empty()) {
        const auto [cost, index] = open.top();
        open.pop();
        const Cell at{index / SIZE, index % SIZE};
        // A cell is queued again whenever a cheaper way to it turns up, so its older, dearer
        // entries surface later and are dropped here.
        if (settled[at.column][at.row]) continue;
        settled[at.column][at.row] = true;
        const Kind here = kinds_[at.column][at.row];
        // The hero's own cell is always left, whatever kind its tile reads as.
        if (!(at == hero_) && here != Kind::OPEN && here != Kind::MONSTER) continue;
        for (const Cell side : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const Cell next{at.column + side.column, at.row + side.row};
            if (next.column < 0 || next.row < 0 || next.column >= SIZE || next.row >= SIZE) continue;
            const Kind kind = kinds_[next.column][next.row];
            if (settled[next.column][next.row]) continue;
            if (kind == Kind::WALL || kind == Kind::BLOCKED || !view->sideOpen({at.column, at.row}, {next.column, next.row}))
                continue;
            const double step = enterCost[next.column][next.row];
            // A fight priced at NO_WAY closes the cell: the monster keeps its kind, but its cost
            // stays NO_WAY.
            if (step >= NO_WAY) continue;
            const double total = cost + step;
            if (total < cost_[next.column][next.row]) {
                cost_[next.column][next.row] = total;
                from_[next.column][next.row] = at;
                open.emplace(total, next.column * SIZE + next.row);
            }
        }
    }
    return true;
}

std::vector<BotMap::Cell> BotMap::wayTo(Cell goal) const {
    std::vector<Cell> way;
    // An empty way means either no way or a goal that is the hero's own cell; costTo tells them
    // apart, with 0 for the latter.
    if (cost_[goal.column][goal.row] >= NO_WAY) return way;
    // Follows the links backwards from the goal, so each cell goes in at the front.
    for (Cell at = goal; !(at == hero_);) {
        way.insert(way.begin(), at);
        const auto& back = from_[at.column][at.row];
        if (!back) return {};
        at = *back;
    }
    return way;
}

std::vector<BotMap::Cell> BotMap::cellsOf(Kind kind) const {
    std::vector<Cell> cells;
    for (int c = 0; c < SIZE; ++c) {
        for (int r = 0; r < SIZE; ++r) {
            if (kinds_[c][r] == kind) cells.push_back({c, r});
        }
    }
    return cells;
}

}  // namespace app
