// layoutmaker: makes floor layouts for one pool and prints the ones the game holds.
//
//   layoutmaker show [id ...]            the game's layouts as maps with their measures
//   layoutmaker make <pool> <seed>       a whole data file for the pool, on stdout
//   layoutmaker propose <pool> <seed> <id> <count>
//                                        several candidates for one layout's target
//
// Pools: temple, catacombs, earthCave, swamp, volcano. The same seed gives the same output.
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

#include "LayoutGrid.h"
#include "ObjectPlacer.h"
#include "PoolPlan.h"
#include "RecordWriter.h"
#include "WallCarver.h"
#include "dungeon/TilesetData.h"

namespace {

using WallKey = std::array<std::array<int, LayoutGrid::SIZE>, LayoutGrid::SIZE>;

// The match is exact, so letter case counts. The pointer leads into the list that PoolPlan keeps,
// and an unknown name gives null, which sends main to the usage text.
const PoolTargets* findPool(const std::string& name) {
    for (const PoolTargets& p : PoolPlan::pools())
        if (name == p.name) return &p;
    return nullptr;
}

// Reduces wall codes to 0 or 1, so two floors of the same shape compare equal even when one
// already carries the face codes 2 to 4.
WallKey wallsOnly(const LayoutGrid& g) {
    WallKey k{};
    for (int r = 0; r < LayoutGrid::SIZE; ++r)
        for (int c = 0; c < LayoutGrid::SIZE; ++c) k[r][c] = g.wall[r][c] != 0;
    return k;
}

// Draws floors until one has a new wall shape and takes all its objects; after 400 failed tries
// the caller gets nothing. The repeat test comes before placing, which is the longer job. Faces
// are set last and leave the key of the floor unchanged, because wallsOnly flattens them.
std::optional<LayoutGrid> makeOne(const PoolTargets& pool, const LayoutTarget& target, std::mt19937& rng,
                                  const std::set<WallKey>& taken) {
    WallCarver carver(rng);
    ObjectPlacer placer(rng);
    for (int tries = 0; tries < 400; ++tries) {
        auto walls = carver.carve(pool.style, target.open, target.sealedCell);
        if (!walls || taken.count(wallsOnly(*walls))) continue;
        auto layout = placer.place(*walls, target);
        if (!layout) continue;
        layout->applyFaceRule();
        return layout;
    }
    return std::nullopt;
}

int show(const TilesetData& data, int argc, char** argv) {
    for (int id = 1; id <= TilesetData::LAYOUT_COUNT; ++id) {
        // Without ids after the command every layout is wanted. A word that is no number reads as
        // 0 and matches nothing, as ids start at 1.
        bool wanted = argc <= 2;
        for (int i = 2; i < argc; ++i) wanted = wanted || std::atoi(argv[i]) == id;
        if (wanted && data._facing[id] != 0) RecordWriter::writeMap(std::cout, id, LayoutGrid::fromData(data, id));
    }
    return 0;
}

int make(const TilesetData& data, const PoolTargets& pool, unsigned seed, int onlyId, int count) {
    std::mt19937 rng(seed);
    // The whole pool is dealt even when one id is asked for, so a seed gives that layout the same
    // target under make and propose.
    const auto plan = PoolPlan::deal(pool, data, rng);
    std::set<WallKey> taken;
    // Made floors must not repeat the walls of a given layout from whichever pool, nor those of
    // the ids above the regular ones.
    for (int id = 1; id <= TilesetData::LAYOUT_COUNT; ++id)
        if (PoolPlan::isGiven(id) || id > TilesetData::REGULAR_LAYOUT_COUNT)
            taken.insert(wallsOnly(LayoutGrid::fromData(data, id)));
    std::vector<LayoutGrid> layouts;
    for (const LayoutTarget& t : plan) {
        if (onlyId && t.id != onlyId) continue;
        std::cerr << "layout " << t.id << ": open " << t.open << " monsters " << t.monsters << " treasure " << t.treasure
                  << " fewest " << t.fewest << (t.borderStart ? " border" : "") << (t.facesWall ? " faces-wall" : "")
                  << (t.sealedCell ? " sealed" : "") << "\n";
        if (t.given) {
            layouts.push_back(LayoutGrid::fromData(data, t.id));
            continue;
        }
        for (int k = 0; k < count; ++k) {
            auto g = makeOne(pool, t, rng, taken);
            if (!g) {
                // In a whole-pool run nothing has reached stdout yet, so a failure leaves no
                // half-written data file.
                std::cerr << "  no layout found for " << t.id << "\n";
                return 1;
            }
            taken.insert(wallsOnly(*g));
            if (onlyId)
                RecordWriter::writeMap(std::cout, t.id, *g);
            else
                layouts.push_back(*g);
        }
    }
    // The writer numbers layouts by position. With a count of 1, each target has added exactly one
    // layout in id order.
    if (!onlyId) RecordWriter::writePoolFile(std::cout, pool, layouts);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const TilesetData data;
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "show") return show(data, argc, argv);
    const PoolTargets* pool = argc > 3 ? findPool(argv[2]) : nullptr;
    // An onlyId of 0 stands for the whole pool.
    if (command == "make" && pool) return make(data, *pool, std::stoul(argv[3]), 0, 1);
    if (command == "propose" && pool && argc > 5)
        return make(data, *pool, std::stoul(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    std::cerr << "usage: layoutmaker show [id ...] | make <pool> <seed> | propose <pool> <seed> <id> <count>\n";
    return 2;
}
