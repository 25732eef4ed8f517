#pragma once
#include <functional>

class GameItems;
struct Item;

// What the merchant stocks, buys and counts as junk, apart from any window so the rules can be
// checked on their own. Prices themselves live with the charm rules.
namespace ShopRules {

using Draw = std::function<double()>;  // a uniform number in [0, 1)

// How near an item's home floor must lie for the merchant to roll it, and how sure he is.
inline constexpr int CONSUMABLE_REACH = 50;
inline constexpr double CONSUMABLE_SPREAD = 35;
inline constexpr int CONSUMABLE_MOST = 3;
inline constexpr int GEAR_REACH = 10;
inline constexpr double GEAR_SPREAD = 10;
inline constexpr int GEAR_MOST = 2;

// Rolls the stock of floor `floor` into every `shop_amount` of tables 0 to 9, table by table
// and by id. Only records within reach draw, the chance first and the count after it, so the
// sequence of draws depends on the floor alone. Eyes and the wings are never touched.
void rollStock(GameItems& items, int floor, const Draw& draw);

// The merchant will not take eyes, the wings or the Blade of the Chosen.
bool refusesToBuy(const Item& item);

// Ordinary gear in the pack: weapons to charms, held, no artifact.
bool isJunk(const Item& item);

// The charm worn in the charm slot, 0 for none.
int wornCharm();

// What the merchant asks for one unit, with the worn charm.
int buyPrice(const Item& item);

}  // namespace ShopRules
