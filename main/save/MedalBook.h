#pragma once

// The store's side of the medals: which the player has earned, kept under StoreKeys::MEDALS
// as a list indexed by medal id. The store is outside input, so only an entry of exactly true
// under an id 1..28 counts; a tampered value of another kind is not an earned medal.
class MedalBook {
public:
    MedalBook() = delete;

    static bool earned(int id);
    static int earnedCount();
    // Marks the medal earned in the store and flushes; false when the flush failed.
    static bool record(int id);
};
