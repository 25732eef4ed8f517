#pragma once
#include <filesystem>
#include <memory>

#include "dungeon/FloorHolder.h"
#include "platform/Stage.h"

class Main;

namespace bench {

// A quest begun on a device stage of the given size, with a scripted random source and a store
// in a fresh folder; everything is taken down again when it goes. With `throughMain` the game
// boots as the front end boots it (the logical stage fitted to the device), else the registry
// is built on its own and nothing is fitted.
class BenchQuest {
public:
    BenchQuest(int width, int height, bool throughMain);
    ~BenchQuest();
    BenchQuest(const BenchQuest&) = delete;
    BenchQuest& operator=(const BenchQuest&) = delete;

    pf::Stage& stage() { return *stage_; }
    // Puts the hero on the merchant floor's stairs and runs the descent to the next floor.
    void descendOnce();

private:
    std::filesystem::path dir_;
    Ptr<pf::Stage> stage_;
    std::unique_ptr<Main> main_;
};

// Taps that walk the hero to and fro along his longest path on the floor, one walk begun
// whenever the last is over.
class PacedWalk {
public:
    PacedWalk();
    void step();
    long walks() const { return walks_; }

private:
    FloorHolder::Cell ends_[2];
    int next_ = 0;
    long walks_ = 0;
};

}  // namespace bench
