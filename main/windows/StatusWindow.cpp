/*
 * Fills one panel from the registry's statusObject each time update is called. The update hides
 * both blocks, swaps the picture, then hands a monster to showMonster or a treasure to
 * showTreasure, and each of these turns its own block on at the end. The fields are built once and
 * reused for each object shown, so a show method must overwrite or clear what the last object left
 * in them. What the hero carries is looked up at each refill, so a newly gained eye takes effect
 * at the next update.
 */
#include "windows/StatusWindow.h"

#include <algorithm>
#include <optional>
#include <string>

#include "assets/AssetLibrary.h"
#include "core/ElementValues.h"
#include "core/Enemy.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/GameMath.h"
#include "core/global.h"
#include "dungeon/Monster.h"
#include "dungeon/TilesetData.h"
#include "dungeon/Treasure.h"
#include "platform/Services.h"
#include "windows/DialogueLines.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

constexpr double ICON_X = 9;
constexpr double BASE_TEXT_X = 16;
constexpr double ELEMENT_TEXT_X = 24;
constexpr double BASE_ICON_Y = 40;
constexpr double BASE_TEXT_Y = 41;
constexpr double ATTACK_ICON_Y = 53;
constexpr double ATTACK_TEXT_Y = 52;
constexpr double DEFENCE_ICON_Y = 65;
constexpr double DEFENCE_TEXT_Y = 64;
// The name face keeps much room above its capitals, so its field stands above the panel's
// top edge for the letters to sit just inside the border; the HP line then fits between the
// name's lowest letters and the bar.
constexpr double NAME_Y = -2;
constexpr double PICTURE_X = 4;
constexpr double PICTURE_Y = 6;
constexpr double PICTURE_CELL = 35;  // a map cell, from the top border down to the first row of values
constexpr double HP_TEXT_Y = 15.5;
constexpr double BAR_Y = 26;

// The panel's elemental columns: each element's attack over its defence, shown once the hero
// carries that element's eye. Earth comes before air in both rows.
struct ElementColumn {
    Element element;
    int eye;
    const char* attIcon;
    const char* defIcon;
    // Pointers to members let the constructor create, and showMonster fill, the fields of a column
    // through one table. A row's place in the table is also its column on the panel, so fire
    // stands in column 0.
    Ptr<pf::TextField> StatusWindow::*att;
    Ptr<pf::TextField> StatusWindow::*def;
};
// clang-format off
const ElementColumn ELEMENT_COLUMNS[] = {
    {.element = Element::FIRE,  .eye = EYE_INFERNO, .attIcon = "attfireicon",  .defIcon = "deffireicon",  .att = &StatusWindow::att_fire_text,  .def = &StatusWindow::def_fire_text},
    {.element = Element::WATER, .eye = EYE_OCEANS,  .attIcon = "attwatericon", .defIcon = "defwatericon", .att = &StatusWindow::att_water_text, .def = &StatusWindow::def_water_text},
    {.element = Element::EARTH, .eye = EYE_EARTH,   .attIcon = "attearthicon", .defIcon = "defearthicon", .att = &StatusWindow::att_earth_text, .def = &StatusWindow::def_earth_text},
    {.element = Element::AIR,   .eye = EYE_SKY,     .attIcon = "attairicon",   .defIcon = "defairicon",   .att = &StatusWindow::att_air_text,   .def = &StatusWindow::def_air_text},
};
// clang-format on

bool carries(int type, int id) {
    // No item table, no such item and an amount of 0 all count as not carried.
    if (!global::game_items) return false;
    const Ptr<Item> item = global::game_items->find(type, id);
    return item && item->amount > 0;
}

bool hasEye(int eye) { return carries(ITEM_EYE, eye); }

void align(pf::TextField& field, pf::TextAlign way) {
    // The field's present format is read, changed and written back, so its font, size and colour
    // stay as they were.
    pf::TextFormat format = field.format();
    format.align = way;
    field.setFormat(format);
}

void reveal(pf::TextField& field, bool shown, const std::string& value, const std::string& hidden = "?") {
    field.setText(shown ? value : hidden);
    pf::TextFormat format = field.format();
    // The colour is set in both cases because the fields are reused: one that was revealed for an
    // earlier refill must turn back when its value is hidden.
    format.color = shown ? StatusWindow::SHOWN_COLOR : StatusWindow::HIDDEN_COLOR;
    field.setFormat(format);
}

struct GemText {
    const char* name;
    const char* desc;
};

// Indexed by a gem's stat_type, so the rows must keep that order and there must be GEM_COUNT of
// them: a stat_type of 2 gives the Strength Gem.
const GemText GEM_TEXTS[] = {
    {.name = "Health Gem", .desc = "Increases maximum health"},
    {.name = "Magic Gem", .desc = "Increases maximum magic power"},
    {.name = "Strength Gem", .desc = "Increases strength"},
    {.name = "Defense Gem", .desc = "Increases defense"},
    {.name = "Intelligence Gem", .desc = "Increases intelligence"},
    {.name = "Agility Gem", .desc = "Increases agility"},
};

}  // namespace

StatusWindow::StatusWindow() {
    addChild(windowkit::newWindow(0, 0, WIDTH, HEIGHT));
    // An empty bitmap keeps the picture's place at index 1, just above the frame, until the first
    // update replaces it.
    icon = std::make_shared<pf::Bitmap>();
    addChild(icon);
    nameTF = windowkit::averiaTextField("", 12);
    nameTF->x = 39;
    nameTF->y = NAME_Y;
    nameTF->setWidth(116);
    nameTF->setHeight(14);
    addChild(nameTF);

    // The block must exist before the first valueText or addIcon, since both add their part to it.
    enemyInfo = std::make_shared<pf::Container>();
    enemyInfo->visible = false;
    addChild(enemyInfo);
    auto& library = assets::AssetLibrary::instance();
    hp_meter = library.bitmap("enemyhpmeter");
    hp_meter->x = 39;
    hp_meter->y = BAR_Y;
    enemyInfo->addChild(hp_meter);
    hp_stuff = library.bitmap("hpstuff");
    hp_stuff->x = 49;
    hp_stuff->y = BAR_Y + 1;
    enemyInfo->addChild(hp_stuff);
    hp_text = valueText(49, HP_TEXT_Y);
    // A fixed width is needed for the centring: with the bar's own x and width, the text is
    // centred over the bar from 49 to 149. Sized to itself, it would start at 49 whatever its
    // length.
    hp_text->setAutoSize(false);
    hp_text->setWidth(BAR_WIDTH);
    hp_text->setHeight(12);
    align(*hp_text, pf::TextAlign::Center);
    addIcon("goldicon", 144, 6);
    // The field runs from 94 to 144, so right-aligned gold of any length that fits ends at the
    // coin icon's left edge.
    gold_text = valueText(94, 5);
    gold_text->setAutoSize(false);
    gold_text->setWidth(50);
    gold_text->setHeight(12);
    align(*gold_text, pf::TextAlign::Right);

    const char* baseIcons[] = {"atticon", "deficon", "inticon", "agiicon"};
    for (int column = 0; column < 4; ++column) {
        const double step = SPACING * column;
        // The three icons of a column share one x: for column 2 it is 9 + 2 * 40 = 89.
        addIcon(baseIcons[column], ICON_X + step, BASE_ICON_Y);
        addIcon(ELEMENT_COLUMNS[column].attIcon, ICON_X + step, ATTACK_ICON_Y);
        addIcon(ELEMENT_COLUMNS[column].defIcon, ICON_X + step, DEFENCE_ICON_Y);
    }
    att_text = valueText(BASE_TEXT_X, BASE_TEXT_Y);
    def_text = valueText(BASE_TEXT_X + SPACING, BASE_TEXT_Y);
    intel_text = valueText(BASE_TEXT_X + 2 * SPACING, BASE_TEXT_Y);
    agi_text = valueText(BASE_TEXT_X + 3 * SPACING, BASE_TEXT_Y);
    for (int column = 0; column < 4; ++column)
        this->*ELEMENT_COLUMNS[column].att = valueText(ELEMENT_TEXT_X + column * SPACING, ATTACK_TEXT_Y);
    for (int column = 0; column < 4; ++column)
        this->*ELEMENT_COLUMNS[column].def = valueText(ELEMENT_TEXT_X + column * SPACING, DEFENCE_TEXT_Y);

    treasureInfo = std::make_shared<pf::Container>();
    treasureInfo->visible = false;
    addChild(treasureInfo);
    obj_desc = windowkit::averiaTextField("", 10, 0x441122);
    obj_desc->x = 39;
    obj_desc->y = 22;
    obj_desc->setWidth(122);
    obj_desc->setHeight(60);
    obj_desc->setWordWrap(true);
    treasureInfo->addChild(obj_desc);
    item_type = windowkit::averiaTextField("", 10);
    item_type->x = 8;
    item_type->y = 60;
    item_type->setWidth(160);
    item_type->setHeight(12);
    treasureInfo->addChild(item_type);

    for (const auto& part : children()) part->mouseEnabled = false;
    // This also covers children added later, such as the picture that update swaps in, which the
    // loop above cannot reach.
    mouseChildren = false;
}

// Makes a value field in its hidden state, a "?" in the hidden colour, so nothing is revealed
// before the first refill.
Ptr<pf::TextField> StatusWindow::valueText(double x, double y) {
    auto field = windowkit::customTextField("?", 1, 8, HIDDEN_COLOR);
    field->x = x;
    field->y = y;
    enemyInfo->addChild(field);
    return field;
}

void StatusWindow::addIcon(const char* symbol, double x, double y) {
    auto picture = assets::AssetLibrary::instance().bitmap(symbol);
    picture->x = x;
    picture->y = y;
    enemyInfo->addChild(picture);
}

void StatusWindow::update() {
    // Both blocks go first, so an object that is neither a monster nor a treasure, or no object at
    // all, leaves neither block of the last one standing.
    enemyInfo->visible = false;
    treasureInfo->visible = false;
    const auto* object = dynamic_cast<const MapObject*>(global::statusObject.get());
    if (object == nullptr) return;
    // The panel holds the picture itself, so it stays whole after its floor is gone.
    removeChild(icon.get());
    // The status copy is shared with the object, not duplicated, so the scale and position set
    // below stay on it for the next time it is shown.
    icon = object->status_copy ? object->status_copy : std::make_shared<pf::Bitmap>();
    // Tall kinds stand 45 units high on the map; here they would cover the first row of values,
    // so they shrink into one cell's height, centred in the cell's width.
    icon->scaleX = icon->scaleY = 1;
    // The height must be measured at scale 1. A picture 45 high gets 35 / 45, about 0.78; measured
    // again while still shrunk it would read 35, get scale 1 and stand at its full 45.
    const double tall = icon->height();
    const double scale = tall > PICTURE_CELL ? PICTURE_CELL / tall : 1;
    icon->scaleX = icon->scaleY = scale;
    // The width is read after scaling. A picture 21 wide lies at 4 + (35 - 21) / 2 = 11, and one
    // wider than the cell starts at 4 instead of running out to the left.
    icon->x = PICTURE_X + std::max(0.0, (PICTURE_CELL - icon->width()) / 2);
    icon->y = PICTURE_Y;
    // Index 1 puts the picture above the frame and below the name and both blocks.
    addChildAt(icon, 1);
    if (const auto* monster = dynamic_cast<const Monster*>(object))
        showMonster(*monster);
    else if (const auto* treasure = dynamic_cast<const Treasure*>(object))
        showTreasure(*treasure);
}

int StatusWindow::currentHp(const Monster& monster) const {
    if (fightHp)
        if (const std::optional<int> fought = fightHp(monster)) return *fought;
    // Outside a fight this is the same value that showMonster takes as the maximum, so the bar is
    // full.
    return monster.monster_ref ? monster.monster_ref->hp : 0;
}

void StatusWindow::showMonster(const Monster& monster) {
    // An empty record replaces a missing one, so the code below needs no null checks; it is static
    // so that the reference to it stays valid.
    static const Enemy NONE;
    const Enemy& kind = monster.monster_ref ? *monster.monster_ref : NONE;
    nameTF->setText(kind.enemy_name);
    const int maximum = kind.hp;
    const int current = currentHp(monster);
    // The filled length in whole units of the bar: 37 of 80 HP is 46.25, so 46 units and a scale
    // of 0.46. The cast keeps the division from being done in integers, which would give 0 for any
    // HP below the maximum. The tests keep a maximum of 0 out of the division and a count of 0 or
    // less at an empty bar. The bar shows without the Eye of Life, which reveals just the numbers.
    const int fill = maximum > 0 && current > 0 ? GameMath::cut(static_cast<double>(current) / maximum * BAR_WIDTH) : 0;
    hp_stuff->scaleX = static_cast<double>(fill) / BAR_WIDTH;
    reveal(*hp_text, hasEye(EYE_LIFE), std::to_string(current) + " / " + std::to_string(maximum), "?? / ??");
    reveal(*gold_text, hasEye(EYE_WEALTH), std::to_string(kind.gold));
    reveal(*att_text, hasEye(EYE_STRENGTH), std::to_string(kind.att));
    reveal(*def_text, hasEye(EYE_ENDURANCE), std::to_string(kind.def));
    reveal(*intel_text, hasEye(EYE_INTELLIGENCE), std::to_string(kind.intel));
    reveal(*agi_text, hasEye(EYE_AGILITY), std::to_string(kind.agi));
    for (const ElementColumn& column : ELEMENT_COLUMNS) {
        const bool shown = hasEye(column.eye);
        reveal(*(this->*column.att), shown, std::to_string(kind.elemAtt[column.element]));
        reveal(*(this->*column.def), shown, std::to_string(kind.elemDef[column.element]));
    }
    enemyInfo->visible = true;
}

void StatusWindow::showTreasure(const Treasure& treasure) {
    // Cleared first because several paths below never set it: a stat gem, or any treasure while
    // the Eye of Wealth is missing, would otherwise keep the last object's line.
    item_type->setText("");
    const bool wealth = hasEye(EYE_WEALTH);
    // On this floor the Eye of Wealth does not read out what a chest or bag really holds: the
    // chest gets a drawn line and the bag a fixed one. An artifact chest is described as on other
    // floors.
    const bool merchantFloor = global::current_tileset == TilesetData::SHOP_FLOOR_TILESET;
    // The spell is tested first, as its type does not come from an item's _type; -1 marks contents
    // with neither.
    const int contentType = treasure._item.spell ? ITEM_SPELL : treasure._item.item ? treasure._item.item->_type : -1;
    switch (treasure._type) {
        case MapObject::OBJ_CHEST:
            nameTF->setText("Treasure Chest");
            obj_desc->setText("Contains a consumable item or equipment");
            if (wealth) item_type->setText(merchantFloor ? randomShopTreasure() : "Contains " + getTypeName(contentType) + ".");
            break;
        case MapObject::OBJ_GOLD_BAG:
            nameTF->setText("Bag of Gold");
            obj_desc->setText("Contains some gold");
            if (wealth)
                item_type->setText(merchantFloor ? std::string("Contains 2 gold.")
                                                 : "Contains " + std::to_string(treasure.gold_contained) + " gold.");
            break;
        case MapObject::OBJ_STAT_GEM: {
            // A stat_type outside the table falls back to row 0, so the lookup cannot leave the
            // array.
            const int kind = treasure.stat_type >= 0 && treasure.stat_type < GEM_COUNT ? treasure.stat_type : 0;
            nameTF->setText(GEM_TEXTS[kind].name);
            obj_desc->setText(GEM_TEXTS[kind].desc);
            break;
        }
        case MapObject::OBJ_ARTIFACT_CHEST:
            nameTF->setText("Artifact");
            obj_desc->setText("Contains an item that will be kept when the Escape Wings are used");
            if (wealth) item_type->setText("Contains " + getTypeName(contentType) + ".");
            break;
        default: break;
    }
    treasureInfo->visible = true;
}

// The names carry their own article, as they are set between "Contains " and a full stop.
std::string StatusWindow::getTypeName(int type) {
    switch (type) {
        case ITEM_CONSUMABLE: return "a consumable item";
        case ITEM_WEAPON: return "a weapon";
        case ITEM_HEAD: return "a helmet";
        case ITEM_BODY: return "body armor";
        case ITEM_LEGS: return "leg armor";
        case ITEM_HANDS: return "some hand armor";
        case ITEM_OFFHAND: return "an offhand item";
        case ITEM_BOOTS: return "some footwear";
        case ITEM_RING: return "a ring";
        case ITEM_CHARM: return "a charm";
        case ITEM_EYE: return "an eye";
        // Once the wings are held a chest's second pair is drawn again, so it holds something else.
        case ITEM_WINGS: return carries(ITEM_WINGS, 1) ? "a random item" : "the Escape Wings";
        case ITEM_SPELL: return "a magic spell";
        default: return "";
    }
}

std::string StatusWindow::randomShopTreasure() {
    const int k = static_cast<int>(pf::random().next() * DialogueLines::SHOP_TREASURE_LINES);
    return DialogueLines::shopTreasureLine(k);
}
