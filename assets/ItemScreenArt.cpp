/*
 * Registers the pictures and clips of the item screens by walking small tables of names and
 * handing the library one lambda for each entry. A table row gives the symbol and a number; the
 * lambda keeps the number, or the enum value made from it, and passes it to the matching draw
 * function. No draw function is called directly here. The tables and the lambdas meet only through
 * these values, so a row with the wrong number still registers, but under a name that shows
 * another picture.
 */
#include <string>

#include "assets/AssetLibrary.h"
#include "assets/ui/ItemScreenPictures.h"

namespace assets {

namespace {

// The value is a plain int so that one struct can serve stats, elements and item types alike. The
// enum tables cast to int when they are built and the loops cast back, which returns the same
// enumerator.
struct Named {
    const char* symbol;
    int value;
};

// clang-format off
constexpr Named STAT_ICONS[] = {
    {.symbol = "atticon", .value = static_cast<int>(ui::Stat::Attack)},
    {.symbol = "deficon", .value = static_cast<int>(ui::Stat::Defence)},
    {.symbol = "inticon", .value = static_cast<int>(ui::Stat::Intelligence)},
    {.symbol = "agiicon", .value = static_cast<int>(ui::Stat::Agility)},
};
// clang-format on

// clang-format off
constexpr Named ELEMENTS[] = {
    {.symbol = "fire", .value = static_cast<int>(ui::Element::Fire)},
    {.symbol = "water", .value = static_cast<int>(ui::Element::Water)},
    {.symbol = "air", .value = static_cast<int>(ui::Element::Air)},
    {.symbol = "earth", .value = static_cast<int>(ui::Element::Earth)},
};
// clang-format on

// The empty-slot pictures by the item type whose shape they show.
// clang-format off
constexpr Named EMPTY_SLOTS[] = {
    {.symbol = "emptyweapon", .value = 1},
    {.symbol = "emptyhelmet", .value = 2},
    {.symbol = "emptybody", .value = 3},
    {.symbol = "emptylegs", .value = 4},
    {.symbol = "emptyhands", .value = 5},
    {.symbol = "emptyoffhand", .value = 6},
    {.symbol = "emptyboots", .value = 7},
    {.symbol = "emptyring", .value = 8},
    {.symbol = "emptycharm", .value = 9},
};
// clang-format on

// clang-format off
const char* const TABS[] = {"allTab",   "itemsTab",  "weaponsTab", "offHandTab", "headTab",     "bodyTab",
                            "handsTab", "legsTab",   "bootsTab",   "ringsTab",   "charmTab",    "artifactsTab"};
// clang-format on

}  // namespace

// The inventory, the equipment window and the details panel.
void registerItemScreenArt(AssetLibrary& library) {
    for (const Named& icon : STAT_ICONS)
        library.registerBitmap(icon.symbol, [stat = static_cast<ui::Stat>(icon.value)] { return ui::drawStatIcon(stat); });
    // Each element gives two names: "fire" becomes "attfireicon", drawn with true, and
    // "deffireicon", drawn with false. The std::string around the prefix is needed because two
    // char pointers cannot be joined with +.
    for (const Named& element : ELEMENTS) {
        const auto kind = static_cast<ui::Element>(element.value);
        library.registerBitmap(std::string("att") + element.symbol + "icon", [kind] { return ui::drawElementIcon(kind, true); });
        library.registerBitmap(std::string("def") + element.symbol + "icon", [kind] { return ui::drawElementIcon(kind, false); });
    }
    library.registerBitmap("iteminfo", [] { return ui::drawItemInfoBack(ui::ITEM_INFO_WIDTH, ui::ITEM_INFO_HEIGHT); });
    library.registerBitmap("equipmentslotglow", [] { return ui::drawSlotGlow(); });
    library.registerBitmap("ringglow", [] { return ui::drawRingGlow(); });
    library.registerBitmap("equipmentguy", [] { return ui::drawEquipmentFigure(); });
    // Here the number goes through without a cast, as drawEmptySlot takes the item type itself:
    // "emptyring" asks for type 8.
    for (const Named& slot : EMPTY_SLOTS)
        library.registerBitmap(slot.symbol, [type = slot.value] { return ui::drawEmptySlot(type); });
    library.registerClip("scrollerArrow", [] { return ui::makeScrollerArrow(); });
    // The tab's symbol is both the registered name and the argument of makeInventoryTab, so
    // renaming a tab here also changes what that function is given.
    for (const char* tab : TABS) library.registerClip(tab, [symbol = std::string(tab)] { return ui::makeInventoryTab(symbol); });
}

}  // namespace assets
