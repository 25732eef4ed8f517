/*
 * Builds on the platform layer below it: 1 + 4 gives 5.
 */
#pragma once
#include "platform/Plat.h"
inline int assetValue() { return platformValue() + 4; }
