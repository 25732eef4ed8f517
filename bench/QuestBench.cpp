/*
 * Builds a running quest that benchmarks can time, and keeps its hero walking. The quest must
 * exist before a walk is made, because both work on the same global hero and floor. Each step then
 * dispatches one frame, starting a new path search first if the hero is idle.
 */
#include "QuestBench.h"

#include <unistd.h>

#include <string>

#include "core/global.h"
#include "dungeon/Hero.h"
#include "platform/FrameDispatcher.h"
#include "platform/Scripted.h"
#include "platform/Services.h"
#include "platform/Tweener.h"
#include "title/Main.h"
#include "title/QuestObjects.h"
#include "title/QuestStart.h"

namespace bench {

namespace {

using Cell = FloorHolder::Cell;

// The hero's grid position counts from 1 and cells from 0, so grid (6, 3) is cell {5, 2}.
Cell heroCell() { return {global::hero->grid_x - 1, global::hero->grid_y - 1}; }

// The open cell whose path from `from` is longest.
Cell farthestCell(FloorHolder& view, Cell from) {
    // Stays the answer if no search yields a path of at least one step.
    Cell farthest = from;
    std::size_t longest = 0;
    for (int column = 0; column < FloorHolder::GRID_SIZE; ++column)
        for (int row = 0; row < FloorHolder::GRID_SIZE; ++row) {
            if (!view.tileAt({column, row}).isAGoodPath() || Cell{column, row} == from) continue;
            view.startPathSearch(from, {column, row});
            while (view.findingPath) view.continuePathSearch();
            // Strictly longer, so among equal paths the first in column order wins.
            if (view.path.size() > longest) {
                longest = view.path.size();
                farthest = {column, row};
            }
        }
    // The scan must leave the hero standing, since step() starts a walk only when he follows none.
    global::hero->walk.clearPath();
    global::hero->walk.stop();
    return farthest;
}

}  // namespace

// The process id keeps concurrent runs apart, but two quests alive in one process would share the
// folder.
BenchQuest::BenchQuest(int width, int height, bool throughMain)
    : dir_(std::filesystem::temp_directory_path() / ("hd-bench-quest-" + std::to_string(::getpid()))),
      stage_(std::make_shared<pf::Stage>(width, height)) {
    std::filesystem::create_directories(dir_);
    pf::setDataDir(dir_.string());
    pf::setRandom(std::make_unique<pf::ScriptedRandom>(std::initializer_list<double>{}, 0.37));
    if (throughMain)
        main_ = std::make_unique<Main>(stage_);
    else
        QuestObjects::initialise(stage_);
    QuestStart::startNewQuest();
}

BenchQuest::~BenchQuest() {
    if (main_)
        main_.reset();
    else
        global::shutdown();
    pf::frames().clear();
    pf::tweens().clear();
    pf::setRandom(nullptr);
    // Last, once the game that was given this folder is down.
    std::filesystem::remove_all(dir_);
}

void BenchQuest::descendOnce() {
    global::hero->setPosition(6, 3);  // the stairs of the merchant's floor
    for (int frame = 0; frame <= Hero::DESCENT_FRAMES; ++frame) pf::frames().dispatch();
}

PacedWalk::PacedWalk() : ends_{heroCell(), farthestCell(*global::floorHolder, heroCell())} {}

void PacedWalk::step() {
    FloorHolder& view = *global::floorHolder;
    // A tap at the far end whenever the walk is over, as a player crossing the room would.
    if (!global::hero->walk.following() && !view.findingPath) {
        // A search may span several frames; findingPath keeps it from being restarted meanwhile.
        view.startPathSearch(heroCell(), ends_[next_]);
        next_ = 1 - next_;
        ++walks_;
    }
    pf::frames().dispatch();
}

}  // namespace bench
