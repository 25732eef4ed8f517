#pragma once
#include <cstdint>

struct Enemy;
class Hero;

namespace app {

// What a fight with a kind would cost the hero, worked out with the game's own damage and
// turn rules at the middle of the random spread: the hero's hits and the foe's come at their
// fixed intervals, and the foe lands every hit that falls before the hero's killing blow.
// The counts are wide: a stored hero may act once in half a million frames and be struck for
// a million a hit, and such a fight must read as long and dear, never wrap round to cheap.
struct FightForecast {
    int heroHit = 0;            // damage of one of the hero's plain hits
    int foeHit = 0;             // damage of one of the foe's hits
    std::int64_t heroHits = 0;  // hits the hero needs
    std::int64_t foeHits = 0;   // hits the foe lands before it falls
    std::int64_t frames = 0;    // from the opening's end to the killing blow
    std::int64_t heroLoss = 0;  // HP the hero is expected to lose

    static FightForecast of(const Hero& hero, const Enemy& kind);
};

}  // namespace app
