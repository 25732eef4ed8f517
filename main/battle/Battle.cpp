#include "battle/Battle.h"

Battle::Battle() = default;
