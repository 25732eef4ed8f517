#include "GameMath.h"

#include <cmath>

namespace GameMath {

int cut(double value) { return static_cast<int>(std::trunc(value)); }

int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

}  // namespace GameMath
