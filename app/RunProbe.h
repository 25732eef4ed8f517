#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Services.h"

namespace pf {
class Stage;
}

namespace app {

// A random source that counts its draws, so a digest can tell two runs apart that drew a
// different number of times even where the state happens to agree.
class CountingRandom : public pf::Random {
public:
    explicit CountingRandom(std::unique_ptr<pf::Random> source) : source_(std::move(source)) {}
    double next() override {
        ++draws_;
        return source_->next();
    }
    std::uint64_t draws() const { return draws_; }

private:
    std::unique_ptr<pf::Random> source_;
    std::uint64_t draws_ = 0;
};

// A clock that stands still within a frame and moves on by one frame's length between
// frames: the path search's budget then never runs out mid-search, so a seeded run takes the
// same steps on a fast machine and a slow one.
class FrameClock : public pf::Clock {
public:
    explicit FrameClock(int fps) : frameMs_(1000.0 / fps) {}
    double nowMs() override { return now_; }
    void nextFrame() { now_ += frameMs_; }

private:
    double frameMs_;
    double now_ = 0;
};

// What a run did, as the --report file gives it.
struct RunReport {
    long frames = 0;
    int floor = 0;
    int deepestFloor = 0;
    int hp = 0;
    int mp = 0;
    int gold = 0;
    int fightsWon = 0;
    int fightsLost = 0;
    int medals = 0;
    int questsStarted = 0;
    int questsEnded = 0;
    long errors = 0;
    std::uint64_t digest = 0;
};

// Watches the game from outside after every frame: counts quests, fights and their ends,
// the deepest floor, and the lines the game logged.
class RunProbe {
public:
    RunProbe();
    ~RunProbe();
    RunProbe(const RunProbe&) = delete;
    RunProbe& operator=(const RunProbe&) = delete;

    void afterFrame();
    RunReport report(const pf::Stage& stage, long frames, std::uint64_t draws) const;
    long errors() const;

private:
    struct Counts;
    std::shared_ptr<Counts> counts_;
};

// True while a quest's dungeon view and window layer are on the stage.
bool questShowing();

// A hash of the game's state: the registry's quest values, the hero, every held count of the
// item tables, the map objects, the store's keys and values, and the display tree's layout.
std::uint64_t stateDigest(const pf::Stage& stage, long frames, std::uint64_t draws);
std::string digestText(std::uint64_t digest);
std::string reportJson(const RunReport& report);

}  // namespace app
