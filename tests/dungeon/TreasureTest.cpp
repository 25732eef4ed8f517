/*
 * Runs treasures through their whole life: made from scripted random numbers, opened frame by
 * frame, granted to the hero, or restored from saved state. The game member supplies the random
 * queue, the frames, the sound log and the windows, while results are mostly read from the global
 * state that the treasure changes. Timing is the main subject, so most tests advance an exact
 * number of frames and look just before and just after a change. Random numbers have to be queued
 * before the step that draws them, and in the order of the draws.
 */
#include "dungeon/Treasure.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "dungeon/TreasureRules.h"
#include "platform/FrameDispatcher.h"
#include "windows/QuestLayer.h"
#include "windows/TreasureWindow.h"

namespace {

constexpr int COLUMN = 5;
constexpr int ROW = 4;
// Each value lies well inside its band, away from the thresholds: chests from 0.6, bags from 0.2,
// gems from 0.1 and artifacts below that. Once art_found is set the bands move, and 0.05 would
// then make a gem.
constexpr double CHEST_R = 0.9;  // the kind draws before any artifact was found
constexpr double BAG_R = 0.3;
constexpr double GEM_R = 0.15;
constexpr double ARTIFACT_R = 0.05;

// Sets up a quest on floor 1 with the hero beside the treasure's cell, and offers helpers to make
// a treasure and to read which cell of a picture is showing.
class TreasureTest : public ::testing::Test {
protected:
    hdtest::QuestLayer game;

    void SetUp() override {
        global::current_floor = 1;
        global::current_tileset = 5;
        // The draw constants above hold only while no artifact has been found, so each test has to
        // start from false.
        global::art_found = false;
        hero().initialize_hero();
        // The hero's grid counts one further than the treasure's cell in both directions: the
        // treasure at 5, 4 is at 6, 5 for the hero, and row 6 is the one below it.
        hero().grid_x = COLUMN + 1;
        hero().grid_y = ROW + 2;  // just below the treasure
        hero().facing = TilesetData::FACING_UP;
        game.sound().clearPlays();
    }
    // The floor's objects are global and would otherwise stay alive into the next test.
    void TearDown() override { global::floor_objects = {}; }

    Hero& hero() { return *global::hero; }

    // A treasure on its cell of the objects layer, drawing the given random numbers.
    Ptr<Treasure> make(std::initializer_list<double> draws) {
        // The constructor takes the numbers in this order, first the kind and then the content. A
        // number left over would be taken by a later draw and falsify it, hence the check that
        // none remains.
        for (double r : draws) game.random().push(r);
        auto treasure = std::make_shared<Treasure>(COLUMN, ROW);
        treasure->x = 35 * COLUMN;
        treasure->y = 35 * ROW + 22;
        EXPECT_EQ(game.random().remaining(), 0u) << "every draw was used";
        return treasure;
    }
    // Pictures are strips of cells, and scrollRect selects the one shown: an x of 140 with cells
    // 35 wide is cell 4.
    static int cellOf(const pf::Bitmap& picture, int size = 35) { return static_cast<int>(picture.scrollRect->x / size); }
    // Gem pictures have one row per stat, so the row has to equal the gem's kind.
    static int rowOf(const pf::Bitmap& picture) { return static_cast<int>(picture.scrollRect->y / 35); }
};

TEST_F(TreasureTest, MakingDrawsTheKindThenItsContent) {
    auto chest = make({CHEST_R, 0.0});
    EXPECT_EQ(chest->_type, MapObject::OBJ_CHEST);
    EXPECT_FALSE(chest->_item.empty());
    EXPECT_EQ(chest->mapPicture(), chest->chest);
    EXPECT_EQ(cellOf(*chest->status_copy), 0);

    auto bag = make({BAG_R, 0.0});
    EXPECT_EQ(bag->_type, MapObject::OBJ_GOLD_BAG);
    // On floor 1 the base is 10.5, and 10.5 x 0.2 = 2.1 rounds to 2.
    EXPECT_EQ(bag->gold_contained, 2);

    // A second draw of 0.3 lies between 0.26 and 0.42, the band of the defense gem.
    auto gem = make({GEM_R, 0.3});
    EXPECT_EQ(gem->_type, MapObject::OBJ_STAT_GEM);
    EXPECT_EQ(gem->stat_type, GEM_DEFENSE);
    EXPECT_EQ(rowOf(*gem->stat_gem), GEM_DEFENSE);
    EXPECT_EQ(rowOf(*gem->status_copy), GEM_DEFENSE);
    EXPECT_TRUE(gem->bobbing());

    auto artifact = make({ARTIFACT_R, 0.0});
    EXPECT_EQ(artifact->_type, MapObject::OBJ_ARTIFACT_CHEST);
    ASSERT_TRUE(artifact->_item.item);
    EXPECT_TRUE(artifact->_item.item->star);

    // The merchant's floor: a chest below 0.5, never an artifact chest.
    global::current_tileset = 101;
    EXPECT_EQ(make({ARTIFACT_R, 0.0})->_type, MapObject::OBJ_CHEST);
    // A floor without a gem count counts 0: after an artifact, 0.2 is still a gem there.
    global::current_tileset = 5;
    global::art_found = true;
    EXPECT_EQ(make({0.2, 0.5})->_type, MapObject::OBJ_STAT_GEM);
    // Six gems use up the whole gem band, 0.18 - 6 x 0.03 = 0, so 0.03 falls through to a bag. The
    // count is kept per floor, and index 1 is the current floor.
    global::statgemsfound[1] = 6;
    EXPECT_EQ(make({0.03, 0.0})->_type, MapObject::OBJ_GOLD_BAG);
}

// Opening the artifact chest leaves art_found set for the two cases after it. Their draws still
// work: 0.3 is a bag in both tables, and 0.15 lies in the later gem band from 0.03 to 0.21.
TEST_F(TreasureTest, EachOpeningGrantsOnItsOwnTick) {
    const struct {
        double kindR;
        int tick;
    } cases[] = {{.kindR = CHEST_R, .tick = 45},
                 {.kindR = ARTIFACT_R, .tick = 45},
                 {.kindR = BAG_R, .tick = 16},
                 {.kindR = GEM_R, .tick = 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE("kind draw " + std::to_string(c.kindR));
        auto treasure = make({c.kindR, 0.5});
        treasure->activateObject();
        EXPECT_TRUE(hero().freeze_movement.heldBy(treasure.get()));
        // Stopping one frame short and then adding a single frame pins the grant to its exact
        // tick, neither earlier nor later.
        game.frames(c.tick - 1);
        EXPECT_FALSE(treasure->gone);
        EXPECT_TRUE(hero().freeze_movement.heldBy(treasure.get()));
        game.frames(1);
        EXPECT_TRUE(treasure->gone);
        EXPECT_FALSE(hero().freeze_movement);
        EXPECT_FALSE(treasure->opening());
        EXPECT_FALSE(treasure->bobbing());
    }
}

TEST_F(TreasureTest, ChestOpensRisesBlinksAndGrantsItsItem) {
    auto treasure = make({CHEST_R, 0.0});
    // Makes this treasure the one shown in the status display, so that the grant can be seen to
    // clear it.
    global::statusObject = treasure;
    const Ptr<Item> item = treasure->_item.item;
    ASSERT_TRUE(item);
    treasure->activateObject();
    EXPECT_EQ(game.playsOf(SE_CHEST_OPEN), 1);
    // The lid moves on one cell every third tick, so the cell is the tick divided by 3 and rounded
    // down: tick 8 shows cell 2 and tick 9 cell 3. The item appears on tick 9 as well.
    const int cells[] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4};  // after ticks 1 to 12
    for (int t = 1; t <= 12; ++t) {
        game.frames(1);
        EXPECT_EQ(cellOf(*treasure->chest), cells[t - 1]) << "tick " << t;
        EXPECT_EQ(treasure->item_graphic != nullptr, t >= 9) << "tick " << t;
    }
    ASSERT_TRUE(treasure->item_graphic && treasure->chest_front);
    EXPECT_EQ(cellOf(*treasure->chest_front), Treasure::FRONT_CELL);
    // The last child is drawn on top, so the chest's front covers the item and the item seems to
    // rise from inside.
    EXPECT_EQ(treasure->getChildIndex(treasure->chest_front.get()), static_cast<int>(treasure->numChildren()) - 1);
    EXPECT_DOUBLE_EQ(treasure->item_graphic->x, 2);
    auto icon = treasure->item_graphic->getChildAt(1);
    EXPECT_DOUBLE_EQ(icon->scaleX, 1);
    EXPECT_DOUBLE_EQ(icon->x, 2);
    EXPECT_DOUBLE_EQ(treasure->sparkles->alpha, 0.8);
    EXPECT_DOUBLE_EQ(treasure->item_graphic->y, -3);  // rising 1 a frame since tick 10
    game.frames(14);                                  // tick 26
    // At 1 a frame the item would be at -17 by now. It has come to rest at -13.5 instead and is
    // still there at tick 33.
    EXPECT_DOUBLE_EQ(treasure->item_graphic->y, -13.5);
    game.frames(7);  // tick 33
    EXPECT_DOUBLE_EQ(treasure->item_graphic->y, -13.5);
    EXPECT_DOUBLE_EQ(treasure->item_graphic->alpha, 1);
    // Tick 34 is the first one on which the item blinks out.
    game.frames(1);
    EXPECT_DOUBLE_EQ(treasure->item_graphic->alpha, 0);
    game.frames(10);  // tick 44
    EXPECT_EQ(item->amount, 0);
    game.frames(1);
    EXPECT_EQ(item->amount, 1);
    EXPECT_EQ(item->found, 1);
    EXPECT_FALSE(treasure->item_graphic->parent());
    // The window opened on this very frame, so none of its time has run yet.
    EXPECT_EQ(game.windows().treasureTimeLeft(), WindowClass::TREASURE_TIME);
    EXPECT_EQ(game.windows().treasureWindow->item, treasure->_item);
    EXPECT_FALSE(global::statusObject);
    // Fifty frames are more than a full opening of 45, so a second grant would have shown by then.
    treasure->activateObject();
    game.frames(50);
    EXPECT_EQ(item->amount, 1) << "an opened chest gives nothing more";
}

// A find is checked again when the item appears on tick 9, because the hero may have gained it
// since the floor was made. Wings and eyes that are now owned are replaced, while an owned spell
// stays in its chest and is simply not counted twice.
TEST_F(TreasureTest, FindsThatBecameUnwantedAreDrawnAgainAndSpellsStayGiven) {
    global::current_floor = 4;
    // Floor 4 is the first with wings, and they come last in the list, so a draw close to 1 picks
    // them.
    auto wingsChest = make({CHEST_R, 0.9999});
    ASSERT_TRUE(wingsChest->_item.isWings());
    global::game_items->find(ITEM_WINGS, 1)->amount = 1;
    wingsChest->activateObject();
    // Queued only now because make insists on an empty queue. The redraw on the ninth frame takes
    // it, and the check for no remaining numbers proves that a redraw took place.
    game.random().push(0.0);
    game.frames(9);
    EXPECT_FALSE(wingsChest->_item.isWings());
    EXPECT_EQ(game.random().remaining(), 0u);

    global::current_floor = 20;
    auto eyeChest = make({ARTIFACT_R, 0.9999});  // the last candidates are the eyes
    ASSERT_EQ(eyeChest->_item.item->_type, ITEM_EYE);
    eyeChest->_item.item->amount = 1;
    const Ptr<Item> ownedEye = eyeChest->_item.item;
    eyeChest->activateObject();
    // The same high draw now runs over a list without the owned eye, so it has to land on
    // something else.
    game.random().push(0.9999);
    game.frames(9);
    EXPECT_NE(eyeChest->_item.item, ownedEye);
    EXPECT_EQ(game.playsOf(SE_ARTIFACT_JINGLE), 1);
    // Nine frames have passed already, and 36 more reach the grant on tick 45.
    game.frames(36);
    EXPECT_TRUE(global::art_found);

    auto spellChest = make({CHEST_R, 0.0});
    auto spell = global::game_spells->find(SPELL_FIRE_STRIKE);
    // The spell is put in by hand, as the draw of 0.0 is not sure to give one. That found is set
    // at the end shows that this spell was granted and not replaced.
    spellChest->_item = {.spell = spell};
    spell->amount = 1;
    spellChest->activateObject();
    game.frames(45);
    EXPECT_EQ(spell->amount, 1);
    EXPECT_TRUE(spell->found);
}

TEST_F(TreasureTest, GoldBagOpensAndPaysThroughTheHero) {
    auto bag = make({BAG_R, 0.5});
    const int gold = global::gold;
    bag->activateObject();
    EXPECT_EQ(game.playsOf(SE_OPEN_BAG), 1);
    game.frames(12);
    // The bag is fully open by tick 12, but the gold is paid only on tick 16.
    EXPECT_EQ(cellOf(*bag->gold_bag), 4);
    game.frames(4);
    EXPECT_EQ(global::gold, gold + bag->gold_contained);
    EXPECT_EQ(game.playsOf(SE_GAIN_GOLD), 1);
    EXPECT_EQ(cellOf(*bag->gold_bag), 4) << "the bag stays shown open";
}

TEST_F(TreasureTest, GemBobsSlidesOntoTheHeroAndBoosts) {
    auto gem = make({GEM_R, 0.05});  // agility
    ASSERT_EQ(gem->stat_type, GEM_AGILITY);
    // The bob is measured from here. One round takes 32 frames, so after the loop the gem is back
    // at its resting height before the slide begins.
    const double restY = gem->stat_gem->y;
    const double bob[] = {1, 0, -1, 0};  // after 8, 16, 24 and 32 frames
    for (double offset : bob) {
        game.frames(8);
        EXPECT_DOUBLE_EQ(gem->stat_gem->y - restY, offset);
    }
    const int agility = hero().agi;
    hero().facing = TilesetData::FACING_DOWN;  // not facing up: it slides over the hero's picture
    gem->activateObject();
    EXPECT_EQ(gem->stat_gem->parent(), global::hero.get());
    // The picture used to sit inside the treasure. Under its new parent it has to carry the
    // treasure's position itself, or it would jump when touched.
    EXPECT_DOUBLE_EQ(gem->stat_gem->x, gem->x);
    game.frames(14);
    // The slide covers one cell of 35 pixels in 15 frames, so after 14 of them it has gone about
    // 32.67. The last frame removes the picture and grants the boost.
    EXPECT_NEAR(gem->stat_gem->y, gem->y + 35 * 14 / 15.0 + 1, 1e-9);
    game.frames(1);
    EXPECT_FALSE(gem->stat_gem->parent());
    EXPECT_EQ(hero().agi, agility + 1);
    EXPECT_EQ(global::stat_bonuses[GEM_AGILITY], 1);
    // This count feeds back into the draw of kinds, where it narrows the gem band once an artifact
    // has been found.
    EXPECT_EQ(global::statgemsfound[1], 1);
    EXPECT_EQ(game.playsOf(SE_STAT_GEM), 1);
    ASSERT_TRUE(gem->stat_text);
    EXPECT_EQ(gem->stat_text->text(), "Agility + 1");
    EXPECT_EQ(gem->stat_text->parent(), global::floorHolder.get());
    game.frames(30);
    EXPECT_FALSE(gem->stat_text->parent());

    auto health = make({GEM_R, 0.95});
    ASSERT_EQ(health->stat_type, GEM_HEALTH);
    const int maxHP = hero().maxHP, hp = hero().hp;
    hero().facing = TilesetData::FACING_UP;  // the gem above the hero: it slides under the hero's picture
    health->activateObject();
    EXPECT_EQ(health->stat_gem->parent(), health.get());
    // The size of the boost is drawn at the grant and not when the gem is made, so the number is
    // queued here. 0.9999 gives the largest health boost, 5, and it raises both the maximum and
    // the current HP.
    game.random().push(0.9999);
    game.frames(15);
    EXPECT_EQ(hero().maxHP, maxHP + 5);
    EXPECT_EQ(hero().hp, hp + 5);
    EXPECT_EQ(health->stat_text->text(), "MaxHP + 5");
    EXPECT_EQ(global::statgemsfound[1], 2);
}

// The bob belongs to the floor: dropping the objects layer stops it, and a dropped gem is freed.
TEST_F(TreasureTest, GemStopsWithItsFloor) {
    // A weak pointer watches the gem without keeping it alive. If the bob still held a reference
    // after the layer was taken down, the pointer would not have expired at the end.
    std::weak_ptr<Treasure> watch;
    {
        auto layer = std::make_shared<Tileset>();
        auto gem = make({GEM_R, 0.5});
        watch = gem;
        layer->addChild(gem);
        EXPECT_TRUE(gem->bobbing());
        layer->takeDown();
        EXPECT_FALSE(gem->bobbing());
    }
    EXPECT_TRUE(watch.expired());
}

TEST_F(TreasureTest, GrantReleasesOnlyItsOwnHold) {
    auto chest = make({CHEST_R, 0.0});
    // The window takes its own hold on the hero before the chest does, so two holds overlap. A
    // grant that simply cleared the freeze would let the hero walk under an open window.
    game.windows().messages().newMessageWindow("A window stays open.");
    chest->activateObject();
    game.frames(45);
    EXPECT_TRUE(chest->gone);
    EXPECT_FALSE(hero().freeze_movement.heldBy(chest.get()));
    EXPECT_TRUE(hero().freeze_movement) << "the message window still holds the hero";
}

// An opening still running when its quest ends must not grant into the next quest.
TEST_F(TreasureTest, OpeningStopsWhenItsQuestEnds) {
    std::weak_ptr<Treasure> watch;
    Ptr<Item> oldItem;
    {
        auto chest = make({CHEST_R, 0.0});
        watch = chest;
        // Kept separately, because the chest is gone by the time the amount is checked.
        oldItem = chest->_item.item;
        chest->activateObject();
    }
    game.frames(20);
    ASSERT_FALSE(watch.expired()) << "the opening keeps its chest alive";
    global::game_items = std::make_shared<GameItems>();  // the reset's fresh catalogue
    // Together with the first 20 this passes tick 45, where the grant would have come. Neither the
    // old catalogue nor the new one may gain the item, and the stopped opening has to let go of
    // its chest.
    game.frames(40);
    EXPECT_EQ(oldItem->amount, 0);
    EXPECT_EQ(global::game_items->find(oldItem->_type, oldItem->_id)->amount, 0);
    EXPECT_EQ(game.windows().treasureTimeLeft(), 0);
    EXPECT_TRUE(watch.expired());
}

TEST_F(TreasureTest, RestoredObjectsShowTheirSavedState) {
    auto gem = make({CHEST_R, 0.0});
    // A chest does not bob, so this is the count without any handler from this treasure. Setting
    // the type and then asking for the bob again may add only one.
    const std::size_t handlers = pf::frames().size();
    // The saved kind has to be in place before setType, which keeps it and shows its row instead
    // of drawing a new one.
    gem->stat_type = GEM_STRENGTH;
    gem->setType(MapObject::OBJ_STAT_GEM);
    gem->statUpdating();
    EXPECT_EQ(game.random().remaining(), 0u) << "no new gem kind is drawn";
    EXPECT_EQ(pf::frames().size(), handlers + 1) << "one bob, not two";
    EXPECT_EQ(rowOf(*gem->stat_gem), GEM_STRENGTH);
    EXPECT_EQ(rowOf(*gem->status_copy), GEM_STRENGTH);
    // The chest's picture has to be gone, leaving the gem's as the only child.
    EXPECT_EQ(gem->numChildren(), 1u);
    const double y = gem->stat_gem->y;
    game.frames(8);
    EXPECT_DOUBLE_EQ(gem->stat_gem->y, y + 1);

    gem->loadActivated();
    EXPECT_FALSE(gem->visible);
    EXPECT_TRUE(gem->gone && gem->activated);
    EXPECT_FALSE(gem->bobbing());

    auto bag = make({CHEST_R, 0.0});
    game.random().push(0.0);
    bag->setType(MapObject::OBJ_GOLD_BAG);
    // The saved amount goes in after setType, so that it replaces whatever amount the change of
    // type gave the bag.
    bag->gold_contained = 30;
    bag->loadActivated();
    EXPECT_EQ(cellOf(*bag->gold_bag), Treasure::OPEN_CELL);
    bag->activateObject();
    // A bag pays on tick 16, so 20 frames would reveal a second opening.
    game.frames(20);
    EXPECT_EQ(game.playsOf(SE_OPEN_BAG), 0);
}

// Only the maximum HP and MP gems draw for their boost; any other draw here would shift every
// later draw of the quest by one.
TEST_F(TreasureTest, OnlyHealthAndMagicGemsDrawForTheirBoost) {
    const struct {
        double kindR;
        int kind;
        std::size_t draws;
        int boost;  // with 0.99 drawn
    } cases[] = {
        {.kindR = 0.9, .kind = GEM_HEALTH, .draws = 1, .boost = 5},
        {.kindR = 0.7, .kind = GEM_MAGIC, .draws = 1, .boost = 3},
        {.kindR = 0.5, .kind = GEM_STRENGTH, .draws = 0, .boost = 1},
        {.kindR = 0.35, .kind = GEM_DEFENSE, .draws = 0, .boost = 1},
        {.kindR = 0.2, .kind = GEM_INTELLIGENCE, .draws = 0, .boost = 1},
        {.kindR = 0.05, .kind = GEM_AGILITY, .draws = 0, .boost = 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("gem kind " + std::to_string(c.kind));
        // A copy of the totals, since earlier cases have already added to them and only the
        // difference counts.
        const auto bonuses = global::stat_bonuses;
        auto gem = make({GEM_R, c.kindR});
        ASSERT_EQ(gem->stat_type, c.kind);
        gem->activateObject();
        // Stops one frame before the grant, so that the numbers queued next can be taken only by
        // the grant itself.
        game.frames(14);
        // Three are queued although at most one is expected, so that a surplus draw shows up in
        // the count.
        for (int i = 0; i < 3; ++i) game.random().push(0.99);
        game.frames(1);
        ASSERT_TRUE(gem->gone);
        EXPECT_EQ(3 - game.random().remaining(), c.draws);
        EXPECT_EQ(global::stat_bonuses[static_cast<std::size_t>(c.kind)], bonuses[static_cast<std::size_t>(c.kind)] + c.boost);
        while (game.random().remaining() > 0) game.random().next();
    }
}

// A damaged save may name a gem kind outside the stat order, or ask a chest to bob.
TEST_F(TreasureTest, RestoringFromADamagedSaveStaysInTheStatOrder) {
    auto chest = make({CHEST_R, 0.0});
    chest->statUpdating();
    EXPECT_FALSE(chest->bobbing());
    // Runs long enough for a first bob to move the picture, which a chest does not have in the
    // form a gem does.
    game.frames(8);

    // The kind is used as an index into the stat totals, where -2 would become a huge number once
    // cast to size_t. A kind past the end becomes agility, and one below the start becomes health.
    const struct {
        int saved;
        int kind;
    } cases[] = {{.saved = 9, .kind = GEM_AGILITY}, {.saved = -2, .kind = GEM_HEALTH}};
    for (const auto& c : cases) {
        SCOPED_TRACE("saved kind " + std::to_string(c.saved));
        const auto bonuses = global::stat_bonuses;
        auto gem = make({CHEST_R, 0.0});
        gem->stat_type = c.saved;
        gem->setType(MapObject::OBJ_STAT_GEM);
        EXPECT_EQ(gem->stat_type, c.kind);
        EXPECT_EQ(rowOf(*gem->stat_gem), c.kind);
        EXPECT_EQ(rowOf(*gem->status_copy), c.kind);
        gem->activateObject();
        game.frames(15);  // a health gem's boost takes the source's fallback 0
        EXPECT_TRUE(gem->gone);
        // With a draw of 0 the health gem adds 2 and the agility gem 1.
        EXPECT_EQ(global::stat_bonuses[static_cast<std::size_t>(c.kind)],
                  bonuses[static_cast<std::size_t>(c.kind)] + TreasureRules::gemBoost(c.kind, 0.0));
    }
}

}  // namespace
