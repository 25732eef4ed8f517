/*
 * Moves units between pack and merchant by changing the counts in the item record and the caller's
 * purse. A purchase or a direct sale is one call; the quick sale goes through markJunk, which
 * lists and prices the marks, and then sellJunk. The marks live in junk_amount on the records, so
 * they last between calls.
 */
#include "items/Trade.h"

#include <algorithm>

#include "core/CharmRules.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/GameMath.h"
#include "core/Item.h"
#include "items/ShopRules.h"

namespace Trade {

Outcome buy(Item& item, int& gold, int wornCharm) {
    // The merchant sells only what he still has, whatever the list showed.
    if (item.shop_amount <= 0) return {.result = Result::NoneLeft};
    const int price = CharmRules::buyPrice(wornCharm, item.gold);
    // Both refusals come before the first change, so a failed purchase leaves stock, pack and
    // purse as they were.
    if (price > gold) return {.result = Result::TooPoor, .gold = price};
    gold -= price;
    --item.shop_amount;
    ++item.amount;
    return {.result = Result::Done, .units = 1, .gold = price};
}

// Only units still in the pack can be sold (worn ones never are), and nothing left to sell is
// no sale.
Outcome sell(Item& item, int units, int& gold) {
    if (ShopRules::refusesToBuy(item)) return {.result = Result::Refused};
    if (item.amount <= 0) return {.result = Result::NoneLeft};
    const int before = gold;
    // The price is widened before multiplying, so a large sale can't overflow int on its way to
    // goldAfter. The outcome reports the purse's real gain, which may be less than the full price.
    gold = GameMath::goldAfter(gold, static_cast<long long>(CharmRules::salePrice(item.gold)) * units);
    item.shop_amount += units;
    item.amount -= units;
    return {.result = Result::Done, .units = units, .gold = gold - before};
}

JunkSale markJunk(GameItems& items, bool markAll) {
    JunkSale sale;
    for (int type = ITEM_WEAPON; type <= ITEM_CHARM; ++type)
        for (const auto& item : items.all_items[type]) {
            if (!item || !ShopRules::isJunk(*item)) continue;
            if (markAll) item->junk_amount = item->amount;
            // Marks can outlive units: 5 marked with 3 left in the pack becomes 3.
            item->junk_amount = std::min(item->junk_amount, item->amount);
            if (item->junk_amount <= 0) continue;
            sale.items.push_back(item);
            sale.total =
                GameMath::goldAfter(sale.total, static_cast<long long>(CharmRules::salePrice(item->gold)) * item->junk_amount);
        }
    return sale;
}

bool unmark(Item& item) {
    if (item.junk_amount <= 0) return false;
    --item.junk_amount;
    return true;
}

void unmarkAll(GameItems& items) {
    for (int type = ITEM_WEAPON; type <= ITEM_CHARM; ++type)
        for (const auto& item : items.all_items[type])
            if (item) item->junk_amount = 0;
}

Outcome sellJunk(const JunkSale& sale, int& gold) {
    if (sale.items.empty()) return {.result = Result::NoneLeft};
    int units = 0;
    // Units come from the records as they stand now but the total from when markJunk built the
    // list, so after unmark the list must be built again before selling.
    for (const auto& item : sale.items) {
        units += item->junk_amount;
        item->amount -= item->junk_amount;
        item->shop_amount += item->junk_amount;
        item->junk_amount = 0;
    }
    const int before = gold;
    gold = GameMath::goldAfter(gold, sale.total);
    return {.result = Result::Done, .units = units, .gold = gold - before};
}

}  // namespace Trade
