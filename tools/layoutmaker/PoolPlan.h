#pragma once
#include <array>
#include <random>
#include <vector>

class TilesetData;

enum class PoolStyle { TEMPLE, CATACOMBS, EARTH_CAVE, SWAMP, VOLCANO };

// What one pool's twenty layouts add up to.
struct PoolTargets {
    const char* name;
    PoolStyle style;
    int firstId;
    int openMin, openMax, openTotal;
    int monsterMin, monsterMax, monsterTotal;
    int treasureMin, treasureMax, treasureTotal;
    std::array<int, 4> facings;         // down, left, up, right
    std::array<int, 6> fewestMonsters;  // how many layouts need 0, 1 ... 5 fights on the way
    int borderStarts;                   // layouts whose start touches the border wall
};

// What one layout is made to.
struct LayoutTarget {
    int id = 0;
    int open = 0;
    int monsters = 0;
    int treasure = 0;
    int facing = 0;
    int fewest = 0;
    bool borderStart = false;
    bool facesWall = false;   // the arrival facing looks at a wall
    bool sealedCell = false;  // one open cell walled off from the rest
    bool given = false;       // a layout kept as it is, not made
};

class PoolPlan {
public:
    static const std::vector<PoolTargets>& pools();
    static bool facesWall(int id);
    static bool hasSealedCell(int id);
    static bool isGiven(int id);
    static bool borderStart(int row, int column);

    // Deals the pool's figures out to its twenty layouts; the given layouts keep their own.
    static std::vector<LayoutTarget> deal(const PoolTargets& pool, const TilesetData& data, std::mt19937& rng);
};
