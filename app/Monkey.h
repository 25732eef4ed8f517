#pragma once
#include <cstdint>
#include <random>
#include <string>

namespace app {

class Session;

// A seeded stream of nonsense input: taps, holds and drags anywhere on the window, the mute
// key, the Back key, the window losing and regaining focus, and resizes, at any moment of
// the game (fades, descents, fights, open windows). It feeds the stage like a player, so a
// recording of a monkey's run replays exactly. Its draws come from its own generator, never
// from the game's source.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : rng_(seed ^ 0x6d6f6e6b6579ull) {}
    // Input for the frame about to run.
    void beforeFrame(Session& session);

private:
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    int upTo(int n) { return static_cast<int>(uniform() * n); }

    std::mt19937_64 rng_;
    bool down_ = false;
    int holdLeft_ = 0;
    double x_ = 0, y_ = 0, dx_ = 0, dy_ = 0;
    int focusBack_ = 0;  // frames until the window has its focus again (0: it has it)
};

// The game's invariants, checked after every frame of a proving run: values within their
// bounds, nothing of an ended quest still running, the display tree consistent. Each broken
// one is logged (the first few times) and counted.
class InvariantCheck {
public:
    void afterFrame(Session& session);
    long broken() const { return broken_; }

private:
    void fail(const std::string& what);
    long broken_ = 0;
};

}  // namespace app
