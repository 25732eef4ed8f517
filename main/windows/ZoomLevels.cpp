#include "windows/ZoomLevels.h"

#include <algorithm>
#include <cmath>

double ZoomLevels::fromStored(double stored) {
    // A damaged store must not blow the view up or shrink it to nothing.
    if (!std::isfinite(stored)) return FIRST;
    const double steps = std::round((std::clamp(stored, MIN, MAX) - MIN) / STEP);
    return MIN + steps * STEP;
}
