/*
 * Keeps the keys in a plain vector that take() never lets hold one key twice, so count() is the
 * number of distinct holders.
 */
#include "dungeon/Holds.h"

#include <algorithm>

void Holds::take(const void* holder) {
    if (!heldBy(holder)) holders_.push_back(holder);
}

void Holds::release(const void* holder) { std::erase(holders_, holder); }

bool Holds::heldBy(const void* holder) const { return std::find(holders_.begin(), holders_.end(), holder) != holders_.end(); }
