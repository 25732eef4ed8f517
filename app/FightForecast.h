#pragma once

struct Enemy;
class Hero;

namespace app {

// What a fight with a kind would cost the hero, worked out with the game's own damage and
// turn rules at the middle of the random spread: the hero's hits and the foe's come at their
// fixed intervals, and the foe lands every hit that falls before the hero's killing blow.
struct FightForecast {
    int heroHit = 0;   // damage of one of the hero's plain hits
    int foeHit = 0;    // damage of one of the foe's hits
    int heroHits = 0;  // hits the hero needs
    int foeHits = 0;   // hits the foe lands before it falls
    int frames = 0;    // from the opening's end to the killing blow
    int heroLoss = 0;  // HP the hero is expected to lose

    static FightForecast of(const Hero& hero, const Enemy& kind);
};

}  // namespace app
