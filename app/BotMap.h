#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/FloorGrid.h"

class MapObject;

namespace app {

// The player bot's reading of the floor: which cells the hero can reach as the map stands,
// and the cheapest way to every cell worth a visit, where a live monster on the way costs the
// HP its fight is expected to take. Cells are tested by the game's own path rules, so a way
// found here is a way the game's search finds as well.
class BotMap {
public:
    static constexpr int SIZE = FLOOR_GRID_SIZE;
    static constexpr double NO_WAY = 1e18;

    struct Cell {
        int column = 0;
        int row = 0;
        bool operator==(const Cell&) const = default;
    };

    // What a cell holds for the bot.
    enum class Kind { OPEN, WALL, MONSTER, TREASURE, STAIRS, MERCHANT, BOSS, BLOCKED };

    // The cost of fighting the monster on a cell, or NO_WAY for a fight not to be taken.
    using FightCost = std::function<double(const MapObject& monster)>;

    // Reads the current floor and works out every way from the hero's cell. False without a floor.
    bool read(const FightCost& fightCost, double stepCost);

    Kind kindAt(Cell cell) const { return kinds_[cell.column][cell.row]; }
    const MapObject* objectAt(Cell cell) const;
    Cell hero() const { return hero_; }
    // The cost of the cheapest way to a cell (NO_WAY when there is none).
    double costTo(Cell cell) const { return cost_[cell.column][cell.row]; }
    // The cells from the hero's (not included) to the goal (included), cheapest first.
    std::vector<Cell> wayTo(Cell goal) const;
    // Every cell of a kind, in column then row order.
    std::vector<Cell> cellsOf(Kind kind) const;

private:
    std::array<std::array<Kind, SIZE>, SIZE> kinds_{};
    std::array<std::array<double, SIZE>, SIZE> cost_{};
    std::array<std::array<std::optional<Cell>, SIZE>, SIZE> from_{};
    Cell hero_;
};

}  // namespace app
