#include "items/ItemInfo.h"

ItemInfo::ItemInfo() = default;
