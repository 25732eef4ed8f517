/*
 * Builds one set of text fields and icons in the constructor and reuses it for whichever item is
 * shown. Showing an item sets the two texts, then layOut hides the previous entries, places the
 * rows that have something to show, puts the price below them and redraws the back to match.
 * setItem reads the height of that back to decide whether a second, closer layOut is needed, and
 * divides by the row count the first pass left in rows.
 */
#include "items/ItemInfo.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetLibrary.h"
#include "assets/ui/ItemScreenPictures.h"
#include "core/Item.h"

namespace {

constexpr double TEXT_HEIGHT = 12;
constexpr double VALUE_WIDTH = 22;
constexpr double ROW_X = 3;
constexpr double BASE_TEXT_OFFSET = 8;   // after a base icon
constexpr double ELEM_TEXT_OFFSET = 16;  // after the wider elemental icons
constexpr double MAXMP_BESIDE_HP_X = 73;
constexpr double COIN_BEFORE_TEXT = 10;

const char* const BASE_ICONS[] = {"atticon", "deficon", "inticon", "agiicon"};
const char* const ELEM_ATT_ICONS[] = {"attfireicon", "attwatericon", "attairicon", "attearthicon"};
const char* const ELEM_DEF_ICONS[] = {"deffireicon", "defwatericon", "defairicon", "defearthicon"};

}  // namespace

ItemInfo::ItemInfo() {
    info_back = std::make_shared<pf::Bitmap>();
    setBackHeight(BASE_HEIGHT);
    addChild(info_back);
    itemDetails = std::make_shared<pf::Container>();
    addChild(itemDetails);

    item_desc = addText(ROW_X, 10, 148, 24, 0xAAAAAA);
    item_desc->setWordWrap(true);
    item_name = addText(ROW_X, 0, 148, TEXT_HEIGHT, 0xFFFFFF);
    for (int i = 0; i < 4; ++i) baseBonuses[i] = addBonus(BASE_ICONS[i]);
    for (int i = 0; i < 4; ++i) elemAttBonuses[i] = addBonus(ELEM_ATT_ICONS[i]);
    for (int i = 0; i < 4; ++i) elemDefBonuses[i] = addBonus(ELEM_DEF_ICONS[i]);
    item_maxHP = addText(ROW_X, FIRST_ROW_Y, 70, TEXT_HEIGHT, 0xFFFFFF);
    item_maxMP = addText(ROW_X, FIRST_ROW_Y, 70, TEXT_HEIGHT, 0xFFFFFF);
    gold_icon = assets::AssetLibrary::instance().bitmap("goldicon");
    gold_icon->mouseEnabled = false;
    itemDetails->addChild(gold_icon);
    gold_text = addText(0, FIRST_ROW_Y, 50, TEXT_HEIGHT, 0xFFFFFF);
    // Runs after the last field is added, so that only the description and name, turned back on
    // below, show before layOut has placed the rest.
    for (const auto& part : itemDetails->children()) part->visible = false;
    item_desc->visible = item_name->visible = true;
    // The panel only shows; taps go through to what lies under it.
    mouseEnabled = false;
    mouseChildren = false;
}

Ptr<pf::TextField> ItemInfo::addText(double x, double y, double width, double height, std::uint32_t color) {
    auto text = std::make_shared<pf::TextField>();
    text->setFormat({.font = "fixed", .size = 8, .color = color});
    text->selectable = false;
    text->embedFonts = true;
    text->mouseEnabled = false;
    text->x = x;
    text->y = y;
    text->setWidth(width);
    text->setHeight(height);
    itemDetails->addChild(text);
    return text;
}

ItemInfo::Bonus ItemInfo::addBonus(const std::string& iconSymbol) {
    Bonus bonus;
    bonus.icon = assets::AssetLibrary::instance().bitmap(iconSymbol);
    bonus.icon->mouseEnabled = false;
    itemDetails->addChild(bonus.icon);
    bonus.text = addText(0, 0, VALUE_WIDTH, TEXT_HEIGHT, 0xFFFFFF);
    return bonus;
}

void ItemInfo::showItem(const Item& item, double room) {
    setItem(item, room);
    itemDetails->visible = true;
}

void ItemInfo::hideDetails() {
    itemDetails->visible = false;
    setBackHeight(BASE_HEIGHT);
}

void ItemInfo::setBackHeight(int height) { info_back->setBitmapData(assets::ui::drawItemInfoBack(WIDTH, height)); }

// Moves the text 5 units left for each further digit up to five: a price of 250 starts at 126, and
// layOut puts the coin at 116. Prices of 10000 and more start at 116.
double ItemInfo::priceTextX(int gold) {
    if (gold < 10) return 136;
    if (gold < 100) return 131;
    if (gold < 1000) return 126;
    if (gold < 10000) return 121;
    return 116;
}

int ItemInfo::placeRow(std::array<Bonus, 4>& group, const std::array<int, 4>& values, double iconY, double textY,
                       double textOffset) {
    int placed = 0;
    for (int i = 0; i < 4; ++i) {
        if (values[i] == 0) continue;
        Bonus& bonus = group[i];
        // Counts entries placed, not i, so zero values leave no gap: values 5, 0, 3, 0 with a text
        // offset of 8 put icons at x 3 and 37 and texts at 11 and 45.
        const double x = ENTRY_SPACING * placed + ROW_X;
        bonus.icon->x = x;
        bonus.icon->y = iconY;
        bonus.text->x = x + textOffset;
        bonus.text->y = textY;
        bonus.text->setText(std::to_string(values[i]));
        bonus.icon->visible = bonus.text->visible = true;
        ++placed;
    }
    return placed;
}

void ItemInfo::setItem(const Item& item, double room) {
    item_desc->setText(item.desc);
    item_name->setText(item.item_name);
    layOut(item, FIRST_ROW_Y, ROW, ANY_HEIGHT);
    // The first pass at normal spacing serves as the measurement. The test for no rows also keeps
    // the division by rows below from dividing by zero.
    if (info_back->height() <= room || rows == 0) return;
    // Too tall for the room its window leaves: the rows start right under a description of
    // one line, then close up as far as they stay readable.
    const double firstRowY = item_desc->numLines() == 1 ? FIRST_ROW_Y - ROW : FIRST_ROW_Y;
    // The 14 units from the price's top to the back's end and the start of the rows come off the
    // room. With room 70, four rows and a one-line description, 70 - 14 - 20 leaves 36, so the
    // pitch is 9 and the back ends at 70. With two lines the rows start at 30, 26 / 4 floors to 6,
    // and the clamp raises it to 8.
    const double spare = room - (BASE_HEIGHT - FIRST_ROW_Y) - firstRowY;
    const double pitch = std::clamp(std::floor(spare / rows), static_cast<double>(TIGHT_ROW), static_cast<double>(ROW));
    layOut(item, firstRowY, pitch, room);
}

void ItemInfo::layOut(const Item& item, double firstRowY, double pitch, double room) {
    // Needed on each pass: placeRow only turns entries on, so those of an earlier item would stay
    // visible beside the new ones.
    for (auto* group : {&baseBonuses, &elemAttBonuses, &elemDefBonuses})
        for (Bonus& bonus : *group) bonus.icon->visible = bonus.text->visible = false;
    item_maxHP->visible = item_maxMP->visible = false;
    gold_icon->visible = gold_text->visible = false;
    stats = hpmp_stats = elem_stats = elem_def_stats = rows = 0;

    stats = placeRow(baseBonuses, {item.att, item.def, item.intel, item.agi}, firstRowY + 1, firstRowY, BASE_TEXT_OFFSET);
    if (stats > 0) rows = 1;

    // A group with no entry takes no room, so rows stack only as used.
    auto nextRowY = [&] { return firstRowY + pitch * static_cast<double>(rows); };
    // Read before the group's own row is counted; when the group turns out empty, rows stays put
    // and the next group gets the same y.
    const double attY = nextRowY();
    elem_stats = placeRow(elemAttBonuses, item.elemAtt.inOrder(), attY, attY, ELEM_TEXT_OFFSET);
    if (elem_stats > 0) ++rows;
    const double defY = nextRowY();
    elem_def_stats = placeRow(elemDefBonuses, item.elemDef.inOrder(), defY, defY, ELEM_TEXT_OFFSET);
    if (elem_def_stats > 0) ++rows;

    const double hpmpY = nextRowY();
    if (item.maxHP != 0) {
        item_maxHP->setText("MaxHP + " + std::to_string(item.maxHP));
        item_maxHP->x = ROW_X;
        item_maxHP->y = hpmpY;
        item_maxHP->visible = true;
        ++hpmp_stats;
    }
    if (item.maxMP != 0) {
        item_maxMP->setText("MaxMP + " + std::to_string(item.maxMP));
        item_maxMP->x = item.maxHP != 0 ? MAXMP_BESIDE_HP_X : ROW_X;
        item_maxMP->y = hpmpY;
        item_maxMP->visible = true;
        ++hpmp_stats;
    }
    // MaxHP and MaxMP share a line, so the two together count as one row.
    if (hpmp_stats > 0) ++rows;

    gold_text->setText(std::to_string(item.gold));
    gold_text->x = priceTextX(item.gold);
    gold_text->y = nextRowY();
    gold_icon->x = gold_text->x - COIN_BEFORE_TEXT;
    gold_icon->y = gold_text->y + 1;
    gold_icon->visible = gold_text->visible = true;

    // The back keeps the bare panel's room below the price, as far as its window leaves room.
    setBackHeight(static_cast<int>(std::min(gold_text->y + (BASE_HEIGHT - FIRST_ROW_Y), room)));
}
