#pragma once

// The game's two ways of turning a real into a whole number. Reals are doubles throughout,
// so 90 x 0.70 gives 62.999... and is stored as 62, while 30 x 0.85 is exactly 25.5 and
// rounds to 26.
namespace GameMath {

// A real stored into a whole-number field: the fraction is dropped, toward zero.
int cut(double value);
// Where a rule rounds: to the nearest whole number, halves going up (never to even).
int roundHalfUp(double value);
// A real that is already whole, as an int: past an int's range it stops at the nearest end,
// and one that is no number counts 0. Every real the rules turn into an int goes through here.
int wholeNumber(double value);

// The most gold a hero holds: what a saved quest may hold, so a rich quest can still be
// continued, and far inside an int.
constexpr int MAX_GOLD = 1'000'000'000;
// Gold after a gain of any size (or a loss), kept from 0 to MAX_GOLD: a purse or a sum of
// sales never overflows, whatever the saved counts and bags held.
int goldAfter(int held, long long gained);

}  // namespace GameMath
