#include "app/FightForecast.h"

#include <algorithm>

#include "battle/BattleRules.h"
#include "core/Enemy.h"
#include "core/GameConstants.h"
#include "dungeon/Hero.h"

namespace app {
namespace {

constexpr int SWING_HIT = 12;      // the swing frame on which the hero's hit lands
constexpr int ACTION_FRAMES = 30;  // frames of one swing or attack
constexpr int FLYING_START = 4;    // a flying foe's attack starts at this frame

}  // namespace

FightForecast FightForecast::of(const Hero& hero, const Enemy& kind) {
    const int charm = hero.charmId();
    const auto middle = [] { return 0.5; };  // the spread's middle: x 1.0
    const auto heroValues = BattleRules::valuesOf(hero);
    const auto foeValues = BattleRules::valuesOf(kind);
    FightForecast f;
    f.heroHit = std::max(1, BattleRules::damageToEnemy(heroValues, foeValues, ELEM_PLAIN, charm, middle));
    f.foeHit = std::max(1, BattleRules::damageToHero(foeValues, heroValues, charm, middle));
    f.heroHits = (static_cast<std::int64_t>(kind.hp) + f.heroHit - 1) / f.heroHit;

    const int heroTurn = BattleRules::turnLength(hero.agi);
    const int foeTurn = BattleRules::enemyTurnLength(kind.agi, charm);
    const int foeWindUp = kind.flying ? kind.damage_frame - FLYING_START : kind.damage_frame;
    // First hits, counted from the opening's end: a side's meter fills on frame 1 at the
    // earliest, and its hit lands a fixed number of frames later.
    const auto meters = BattleRules::startingMeters(heroTurn, foeTurn);
    const int heroFirst = std::max(1, heroTurn - meters.hero) + SWING_HIT;
    const int foeFirst = std::max(1, foeTurn - meters.enemy) + foeWindUp;
    const std::int64_t heroPeriod = std::max(heroTurn, 1) + ACTION_FRAMES;
    const std::int64_t foePeriod = std::max(foeTurn, 1) + (kind.flying ? ACTION_FRAMES - FLYING_START : ACTION_FRAMES);

    f.frames = heroFirst + (f.heroHits - 1) * heroPeriod;
    // The hero's turn comes first within a frame, so a hit due on the killing frame never lands.
    f.foeHits = foeFirst < f.frames ? (f.frames - 1 - foeFirst) / foePeriod + 1 : 0;
    f.heroLoss = f.foeHits * f.foeHit;
    return f;
}

}  // namespace app
