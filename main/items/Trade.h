#pragma once
#include <vector>

#include "platform/Ptr.h"

class GameItems;
struct Item;

// The merchant's trades as plain operations on the quest's state: each takes the records and
// the purse it changes and says what happened, and the shop's windows only show it.
namespace Trade {

enum class Result {
    Done,
    NoneLeft,  // the merchant's stock (a purchase) or the pack (a sale) holds none
    TooPoor,   // the price is more than the purse
    Refused,   // the merchant does not buy that kind of thing
};

struct Outcome {
    Result result = Result::NoneLeft;
    int units = 0;  // units that changed hands
    int gold = 0;   // gold paid for a purchase or received for a sale; a refused purchase's price
};

// One unit from the merchant's stock into the pack, at his price with charm `wornCharm`.
Outcome buy(Item& item, int& gold, int wornCharm);

// `units` units from the pack to the merchant at his sale price; the purse never passes its most.
Outcome sell(Item& item, int units, int& gold);

// The pack's junk marked for the quick sale, in table and id order, and what it fetches.
struct JunkSale {
    std::vector<Ptr<Item>> items;
    int total = 0;
};

// Marks all of every junk record (`markAll`) or keeps the marks, never more than the pack
// holds, and lists what is marked.
JunkSale markJunk(GameItems& items, bool markAll);

// Takes one unit off the quick sale; false when none of it is marked.
bool unmark(Item& item);

// Clears every mark.
void unmarkAll(GameItems& items);

// Sells every marked unit of `sale` for its total and clears the marks.
Outcome sellJunk(const JunkSale& sale, int& gold);

}  // namespace Trade
