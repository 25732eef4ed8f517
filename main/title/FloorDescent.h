#pragma once
#include <map>

namespace pf {
class LocalStore;
}

// The descent's rules on the quest's state, apart from the floor's pictures and the curtain
// that the hero shows them under: the floor number, the stat gem counts, what the arrival
// starts and the floors-descended count.
class FloorDescent {
public:
    // What the arrival on a floor starts besides the depth medals.
    struct Arrival {
        bool stockMerchant = false;  // the merchant's floor: his stock is drawn anew
        bool finalBoss = false;      // the last floor: the final boss speaks
        bool operator==(const Arrival&) const = default;
    };

    // Leaves `floor` for the one below and returns it. The count of stat gems taken on the
    // floor left goes from `gemsFound` to the store's array; the next floor's count comes from
    // the store (0 for a floor never entered, set there as 0 when it holds no number) and is
    // read into `gemsFound` the way Continue reads it. The caller flushes.
    static int leaveFloor(pf::LocalStore& store, int floor, std::map<int, int>& gemsFound);
    // `layout` is the layout the floor was built on.
    static Arrival arrivalOn(int floor, int layout);
    // One more floor descended, in the store's lifetime count.
    static void countDescended(pf::LocalStore& store);
};
