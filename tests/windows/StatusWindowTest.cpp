/*
 * Points the global status object at a monster or a treasure, refreshes the layer's status panel,
 * and reads back its texts, bar and picture. What the panel reveals depends on which eyes are
 * held, so a test sets amounts in the global catalogue before it calls show(), which assigns the
 * object, refreshes and reads in that order. For a monster being fought, the current HP comes from
 * the global battle instance. The tests that vary the held eyes build a new QuestLayer for each
 * case, so one case's eye does not count in the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "QuestLayer.h"
#include "battle/Battle.h"
#include "core/Enemy.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "dungeon/Monster.h"
#include "dungeon/TilesetData.h"
#include "dungeon/Treasure.h"
#include "windows/DialogueLines.h"
#include "windows/StatusWindow.h"
#include "windows/WindowKit.h"

namespace {

using hdtest::QuestLayer;

// A monster whose every value differs, so each text shows which value it holds.
Ptr<Monster> testMonster() {
    // In the two-digit numbers the tens tell the group: 1 for gold and the plain stats, 2 for
    // elemental attack, 3 for elemental defence. In the elemental ones the units tell the element,
    // so 23 is air attack and 33 air defence, and a mixed-up field is easy to recognise in a
    // failure.
    auto monster = std::make_shared<Monster>(3, 3);
    auto kind = std::make_shared<Enemy>();
    kind->enemy_name = "Test Bat";
    kind->hp = 200;
    kind->gold = 11;
    kind->att = 12;
    kind->def = 13;
    kind->intel = 14;
    kind->agi = 15;
    kind->elemAtt.fire = 21;
    kind->elemDef.fire = 31;
    kind->elemAtt.water = 22;
    kind->elemDef.water = 32;
    kind->elemAtt.air = 23;
    kind->elemDef.air = 33;
    kind->elemAtt.earth = 24;
    kind->elemDef.earth = 34;
    // The panel's name and figures come through this reference, so assigning it replaces whatever
    // kind the monster was built with.
    monster->monster_ref = kind;
    return monster;
}

// Call it once the QuestLayer is built and before show(), so that the refresh finds the eye held.
void giveEye(int eye) { global::game_items->find(ITEM_EYE, eye)->amount = 1; }

// A copy of what the panel read at one moment, so later refreshes do not change it. The texts are
// keyed by the short names listed in show().
struct Shown {
    std::map<std::string, std::string> texts;
    double bar;
};

// The global shares ownership of the object and keeps it alive after the call, until another
// object is assigned or the global is reset.
Shown show(QuestLayer& game, const Ptr<pf::DisplayObject>& object) {
    global::statusObject = object;
    game.windows().updateStatusWindow();
    const StatusWindow& panel = *game.windows().statusWindow;
    // The bar is drawn by scaling, so multiplying the scale by the full width gives its present
    // length.
    Shown shown{.texts = {}, .bar = panel.hp_stuff->scaleX * StatusWindow::BAR_WIDTH};
    // The table holds the addresses of the panel's own pointers, hence the double dereference in
    // the loop below.
    const std::pair<const char*, const Ptr<pf::TextField>*> fields[] = {
        {"hp", &panel.hp_text},
        {"gold", &panel.gold_text},
        {"att", &panel.att_text},
        {"def", &panel.def_text},
        {"intel", &panel.intel_text},
        {"agi", &panel.agi_text},
        {"att_fire", &panel.att_fire_text},
        {"def_fire", &panel.def_fire_text},
        {"att_water", &panel.att_water_text},
        {"def_water", &panel.def_water_text},
        {"att_air", &panel.att_air_text},
        {"def_air", &panel.def_air_text},
        {"att_earth", &panel.att_earth_text},
        {"def_earth", &panel.def_earth_text},
    };
    for (const auto& [name, field] : fields) {
        const pf::TextField& text = **field;
        // A concealed value is recognised by its colour and marked with a prefix. One string
        // comparison then covers text and colour: a question mark in the normal colour reads "?"
        // and not "hidden ?", and fails.
        const bool hidden = text.format().color == StatusWindow::HIDDEN_COLOR;
        shown.texts[name] = hidden ? "hidden " + text.text() : text.text();
    }
    return shown;
}

TEST(StatusPanel, EachEyeRevealsItsOwnValuesAndNothingElse) {
    const std::map<std::string, std::string> allShown = {
        {"hp", "200 / 200"}, {"gold", "11"},     {"att", "12"},       {"def", "13"},       {"intel", "14"},
        {"agi", "15"},       {"att_fire", "21"}, {"def_fire", "31"},  {"att_water", "22"}, {"def_water", "32"},
        {"att_air", "23"},   {"def_air", "33"},  {"att_earth", "24"}, {"def_earth", "34"},
    };
    // Key 0 is the case with no eye held. Each other entry lists the fields its eye opens, and a
    // field not listed has to stay concealed.
    const std::map<int, std::vector<std::string>> revealed = {
        {0, {}},
        {EYE_LIFE, {"hp"}},
        {EYE_WEALTH, {"gold"}},
        {EYE_STRENGTH, {"att"}},
        {EYE_ENDURANCE, {"def"}},
        {EYE_INTELLIGENCE, {"intel"}},
        {EYE_AGILITY, {"agi"}},
        {EYE_INFERNO, {"att_fire", "def_fire"}},
        {EYE_OCEANS, {"att_water", "def_water"}},
        {EYE_SKY, {"att_air", "def_air"}},
        {EYE_EARTH, {"att_earth", "def_earth"}},
    };
    for (const auto& [eye, names] : revealed) {
        SCOPED_TRACE("eye " + std::to_string(eye));
        // A new game for each eye; with a shared one the eyes would add up and the concealed
        // fields could not be checked.
        QuestLayer game;
        if (eye > 0) giveEye(eye);
        const Shown shown = show(game, testMonster());
        // Goes through every field and not only the opened ones, so an eye that reveals too much
        // fails as well.
        for (const auto& [name, value] : allShown) {
            const bool open = std::find(names.begin(), names.end(), name) != names.end();
            const std::string hidden = name == "hp" ? "hidden ?? / ??" : "hidden ?";
            EXPECT_EQ(shown.texts.at(name), open ? value : hidden) << name;
        }
        // The monster is not being fought, so its bar stands at full length.
        EXPECT_EQ(shown.bar, 100) << "the bar shows with or without the Eye of Life";
        EXPECT_EQ(game.windows().statusWindow->nameTF->text(), "Test Bat");
        EXPECT_TRUE(game.windows().statusWindow->enemyInfo->visible);
        EXPECT_FALSE(game.windows().statusWindow->treasureInfo->visible);
    }
}

TEST(StatusPanel, TheBarFollowsThisMonstersFightDownToTheKillingBlow) {
    QuestLayer game;
    giveEye(EYE_LIFE);
    const Ptr<Monster> foe = testMonster();
    // It has the same name and figures as the foe, so the panel can tell the two apart only by the
    // object itself.
    const Ptr<Monster> bystander = testMonster();
    // A fight with the foe, its frames never run: the test sets the HP it stands at.
    global::battle_instance = std::make_shared<Battle>(foe);
    struct Case {
        int hp;
        double bar;
        const char* text;
    };
    // The bar's length is the share of 200 HP on a scale of 100 with the fraction dropped: 199
    // gives 99.5 and so 99, 57 gives 28.5 and so 28. At 1 HP the 0.5 becomes 0, so the bar is
    // already empty while the text still shows 1.
    const Case cases[] = {{.hp = 199, .bar = 99, .text = "199 / 200"},
                          {.hp = 57, .bar = 28, .text = "57 / 200"},
                          {.hp = 1, .bar = 0, .text = "1 / 200"},
                          {.hp = 0, .bar = 0, .text = "0 / 200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        // Only the battle's HP changes. The kind keeps its 200, which is the figure after the
        // slash.
        global::battle_instance->enemy_hp = c.hp;
        const Shown shown = show(game, foe);
        EXPECT_DOUBLE_EQ(shown.bar, c.bar);
        EXPECT_EQ(shown.texts.at("hp"), c.text);
    }
    // Another monster of the floor is not the one being fought.
    EXPECT_EQ(show(game, bystander).texts.at("hp"), "200 / 200");
    // The fight sits in globals that do not end with this test's scope, so it is taken down by
    // hand while its game still exists.
    global::battle_instance.reset();
    global::battle = false;
}

TEST(StatusPanel, TreasureContentLinesNeedTheEyeOfWealth) {
    // One row describes a treasure, the conditions it is seen under, and the title and content
    // line expected. An empty content means the line must be blank.
    struct Case {
        const char* what;
        int kind;
        bool wealth;
        bool merchantFloor;
        // A function and not a ready value, because the table is built before the loop creates a
        // game. The catalogue lookup then happens in the game the case runs in.
        std::function<void(Treasure&)> fill;
        const char* name;
        std::string content;  // "joke" for a merchant floor's chest line
    };
    // Makes a fill step for a chest that holds an item. Type and id are captured by value, since
    // the step runs long after this call has returned.
    auto holding = [](int type, int id) {
        return [type, id](Treasure& t) { t._item = {.item = global::game_items->find(type, id), .spell = nullptr}; };
    };
    const Case cases[] = {
        {.what = "wings not held",
         .kind = MapObject::OBJ_CHEST,
         .wealth = true,
         .merchantFloor = false,
         .fill = holding(ITEM_WINGS, 1),
         .name = "Treasure Chest",
         .content = "Contains the Escape Wings."},
        {.what = "wings held",
         .kind = MapObject::OBJ_CHEST,
         .wealth = true,
         .merchantFloor = false,
         .fill =
             [](Treasure& t) {
                 // The same item as in the case before, but now with an amount of 1. The line
                 // changes from naming the wings to "a random item", so the panel goes by what the
                 // hero holds as well as by the chest.
                 t._item = {.item = global::game_items->find(ITEM_WINGS, 1), .spell = nullptr};
                 t._item.item->amount = 1;
             },
         .name = "Treasure Chest",
         .content = "Contains a random item."},
        {.what = "a spell",
         .kind = MapObject::OBJ_CHEST,
         .wealth = true,
         .merchantFloor = false,
         .fill = [](Treasure& t) { t._item = {.item = nullptr, .spell = global::game_spells->find(SPELL_HEAL)}; },
         .name = "Treasure Chest",
         .content = "Contains a magic spell."},
        {.what = "a chest without the eye",
         .kind = MapObject::OBJ_CHEST,
         .wealth = false,
         .merchantFloor = false,
         .fill = holding(ITEM_RING, 2),
         .name = "Treasure Chest",
         .content = ""},
        {.what = "a chest on the merchant's floor",
         .kind = MapObject::OBJ_CHEST,
         .wealth = true,
         .merchantFloor = true,
         .fill = holding(ITEM_RING, 2),
         .name = "Treasure Chest",
         .content = "joke"},
        {.what = "a bag",
         .kind = MapObject::OBJ_GOLD_BAG,
         .wealth = true,
         .merchantFloor = false,
         .fill = [](Treasure& t) { t.gold_contained = 37; },
         .name = "Bag of Gold",
         .content = "Contains 37 gold."},
        {.what = "a bag on the merchant's floor",
         .kind = MapObject::OBJ_GOLD_BAG,
         .wealth = true,
         .merchantFloor = true,
         .fill = [](Treasure& t) { t.gold_contained = 37; },
         .name = "Bag of Gold",
         .content = "Contains 2 gold."},
        {.what = "a gem",
         .kind = MapObject::OBJ_STAT_GEM,
         .wealth = true,
         .merchantFloor = false,
         .fill = [](Treasure& t) { t.stat_type = GEM_AGILITY; },
         .name = "Agility Gem",
         .content = ""},
        {.what = "an artifact",
         .kind = MapObject::OBJ_ARTIFACT_CHEST,
         .wealth = true,
         .merchantFloor = true,
         .fill = holding(ITEM_EYE, EYE_SKY),
         .name = "Artifact",
         .content = "Contains an eye."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestLayer game;
        if (c.wealth) giveEye(EYE_WEALTH);
        // The panel knows the merchant's floor by its tileset. It is set after QuestLayer has
        // started the quest and before the refresh. There a bag holding 37 is described as holding
        // 2, while an artifact keeps its usual line.
        global::current_tileset = c.merchantFloor ? TilesetData::SHOP_FLOOR_TILESET : 5;
        auto treasure = std::make_shared<Treasure>(2, 2);
        // The kind is assigned after construction and before the refresh, so the panel has to go
        // by the present value.
        treasure->_type = c.kind;
        c.fill(*treasure);
        // The returned snapshot covers only the monster fields, so it is dropped and the
        // treasure's texts are read from the panel directly.
        show(game, treasure);
        const StatusWindow& panel = *game.windows().statusWindow;
        EXPECT_EQ(panel.nameTF->text(), c.name);
        EXPECT_TRUE(panel.treasureInfo->visible);
        EXPECT_FALSE(panel.enemyInfo->visible);
        // Which of the merchant's lines appears is not fixed, so any line from the table is
        // accepted and the text shown is printed if none matches.
        if (c.content == "joke") {
            bool known = false;
            for (int k = 0; k < DialogueLines::SHOP_TREASURE_LINES; ++k)
                known |= panel.item_type->text() == DialogueLines::shopTreasureLine(k);
            EXPECT_TRUE(known) << panel.item_type->text();
        } else {
            EXPECT_EQ(panel.item_type->text(), c.content);
        }
    }
}

// Measures each line directly instead of waiting for the panel to pick it. The measuring field
// uses size 10, so the result holds for the panel only while its own line is set in the same font
// and size.
TEST(StatusPanel, EveryJokeOfTheMerchantsChestsFitsInsideThePanel) {
    QuestLayer game;
    const StatusWindow& panel = *game.windows().statusWindow;
    for (int k = 0; k < DialogueLines::SHOP_TREASURE_LINES; ++k) {
        auto field = windowkit::averiaTextField(DialogueLines::shopTreasureLine(k), 10);
        // The text's right end is where the line starts plus its measured width, and it has to
        // stay at least 6 units inside the panel's right edge.
        EXPECT_LE(panel.item_type->x + field->textWidth(), StatusWindow::WIDTH - 6) << field->text();
    }
}

TEST(StatusPanel, ThePictureOutlivesTheFloorItCameFrom) {
    QuestLayer game;
    auto treasure = std::make_shared<Treasure>(2, 2);
    // A plain pointer that owns nothing, kept just to compare identity later. Holding a Ptr here
    // would keep the picture alive and defeat the test.
    const pf::Bitmap* copy = treasure->status_copy.get();
    show(game, treasure);
    // The floor is dropped: the map forgets the object and the panel slides out.
    treasure.reset();
    // The test's own pointer was dropped just above and this global is the other owner seen here,
    // so both have to go before the treasure can be destroyed.
    global::statusObject.reset();
    game.windows().updateStatusWindow();
    // Gives the panel time to finish sliding, so that it stands exactly one panel width left of
    // the layer's origin when its position is checked.
    game.frames(10);
    const StatusWindow& panel = *game.windows().statusWindow;
    // The panel must hold its own share of the picture, since the treasure it came from has been
    // let go.
    EXPECT_EQ(panel.icon.get(), copy);
    EXPECT_EQ(panel.x, -StatusWindow::WIDTH);
    // Taking a screenshot draws the game once more after the floor object is gone, and the file
    // goes to the test's temporary directory.
    EXPECT_TRUE(game.screenshot(::testing::TempDir() + "/status-after-floor.png"));
}

}  // namespace
