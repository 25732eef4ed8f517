#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

class Battle;

namespace pf {
class DisplayObject;
}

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
// bounds, nothing of an ended quest still running, the display tree consistent, at most one
// fight running its turns. Each broken one is logged (the first few times) and counted.
class InvariantCheck {
public:
    void afterFrame(Session& session);
    long broken() const { return broken_; }

private:
    // What the tree walk needs to know of an object, which depends only on its dynamic type.
    struct Kind {
        bool container = false;
        bool floorHolder = false;
    };
    struct KindSlot {
        const std::type_info* type = nullptr;
        Kind kind;
    };
    Kind kindOf(const pf::DisplayObject& object);
    Kind learnKind(const pf::DisplayObject& object);
    void place(const KindSlot& slot);
    bool treeConsistent(const pf::DisplayObject& object, int depth, int& floorHolders, std::string& why);
    // Fights that still run their turns, counting every fight the registry has held: an older
    // one is kept alive by its own frame handler, out of the registry's sight.
    int fightsRunningTurns();
    void fail(const std::string& what);

    long broken_ = 0;
    std::vector<std::weak_ptr<Battle>> fights_;
    // Kinds by type, learnt once per type: the walk visits every object every frame, and a
    // cast per object and frame would cost more than the frame itself. An open-addressed
    // table (a power of two in size, at most half full) keyed by the type's address.
    std::vector<KindSlot> kinds_;
    std::size_t kindsKnown_ = 0;
};

}  // namespace app
