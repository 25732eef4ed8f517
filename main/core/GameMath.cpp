#include "GameMath.h"

#include <algorithm>
#include <cmath>

namespace GameMath {

int cut(double value) { return static_cast<int>(std::trunc(value)); }

int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

int goldAfter(int held, long long gained) {
    // Both sides are far inside a long long: a held purse and one gain of at most an int squared.
    return static_cast<int>(std::clamp<long long>(held + gained, 0, MAX_GOLD));
}

}  // namespace GameMath
