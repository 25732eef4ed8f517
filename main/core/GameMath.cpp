#include "GameMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GameMath {

int wholeNumber(double value) {
    // A saved hero may hold values whose products leave an int: those stop at its ends, so a
    // stronger hero never hits for less. Casting them as they are would be undefined.
    if (std::isnan(value)) return 0;
    constexpr double LOW = std::numeric_limits<int>::min();
    constexpr double HIGH = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, LOW, HIGH));
}

int cut(double value) { return wholeNumber(std::trunc(value)); }

int roundHalfUp(double value) { return wholeNumber(std::floor(value + 0.5)); }

int goldAfter(int held, long long gained) {
    // Both sides are far inside a long long: a held purse and one gain of at most an int squared.
    return static_cast<int>(std::clamp<long long>(held + gained, 0, MAX_GOLD));
}

}  // namespace GameMath
