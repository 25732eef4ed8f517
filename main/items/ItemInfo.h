#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "platform/TextField.h"

struct Item;

// The one item details panel of the whole run (the registry's itemInfo): name, description,
// each bonus that is not 0 with its icon, grouped in rows, and the base price with a coin.
// Whichever window describes items takes the panel into itself when it opens; the window
// shows the details while an item is selected and hides them otherwise. The background always
// shows with its window and is as tall as what it shows: the rows of the item described, or
// the bare back while nothing is.
class ItemInfo : public pf::Container {
public:
    static constexpr int WIDTH = 156;
    static constexpr int BASE_HEIGHT = 44;  // the background with no bonus row
    static constexpr int ROW = 10;
    static constexpr int FIRST_ROW_Y = 30;
    static constexpr int ENTRY_SPACING = 34;
    static constexpr int TIGHT_ROW = 8;  // the closest the rows of a tall item come
    static constexpr double ANY_HEIGHT = 1e9;

    // An icon and its value, one entry of a bonus row.
    struct Bonus {
        Ptr<pf::Bitmap> icon;
        Ptr<pf::TextField> text;
    };

    ItemInfo();

    // Fills the panel for an item (never a spell). `room` is the height its window leaves
    // below the panel's top: an item whose rows would reach further has them drawn closer.
    void setItem(const Item& item, double room = ANY_HEIGHT);
    // Fills the panel for an item and shows its details.
    void showItem(const Item& item, double room = ANY_HEIGHT);
    // Hides the details; the back shrinks to its bare height, so a tall item shown before
    // leaves no empty slate hanging below the window.
    void hideDetails();

    int stats = 0;
    int hpmp_stats = 0;
    int elem_stats = 0;
    int elem_def_stats = 0;
    int rows = 0;
    Ptr<pf::Bitmap> info_back;
    Ptr<pf::Container> itemDetails;
    Ptr<pf::TextField> item_desc;
    Ptr<pf::TextField> item_name;
    std::array<Bonus, 4> baseBonuses;     // attack, defence, intelligence, agility
    std::array<Bonus, 4> elemAttBonuses;  // fire, water, air, earth
    std::array<Bonus, 4> elemDefBonuses;  // fire, water, air, earth
    Ptr<pf::TextField> item_maxHP;
    Ptr<pf::TextField> item_maxMP;
    Ptr<pf::Bitmap> gold_icon;
    Ptr<pf::TextField> gold_text;

    // Where the price's text and coin go for a price of that size: the number ends near the
    // right edge whatever its length.
    static double priceTextX(int gold);

private:
    Ptr<pf::TextField> addText(double x, double y, double width, double height, std::uint32_t color);
    Bonus addBonus(const std::string& iconSymbol);
    // Lays out one group's entries that are not 0 on a row of their own; returns how many.
    int placeRow(std::array<Bonus, 4>& group, const std::array<int, 4>& values, double iconY, double textY, double textOffset);
    // Places the rows from `firstRowY` on, `pitch` apart, the price below them, and sizes the
    // back, never taller than `room`.
    void layOut(const Item& item, double firstRowY, double pitch, double room);
    void setBackHeight(int height);
};
