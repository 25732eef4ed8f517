/*
 * Checks the hero, pack, gold, spells and music at a quest's first frame against what the store
 * held before. Each case hands a seeding function to the game's constructor, enters the quest and
 * inspects the globals. The helpers build the stored artifact arrays in the order BankedProgress
 * gives, because an artifact is recognised by its place there. The last test leaves a quest with a
 * save and continues it, to compare the music of both starts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "save/BankedProgress.h"
#include "title/QuestFixture.h"
#include "title/QuestStart.h"

namespace {

using hdtest::QuestGame;
using pf::StoreValue;

// Wraps a braced list as one stored array, so the cases can write their values in place.
StoreValue list(std::initializer_list<StoreValue> values) { return StoreValue(StoreValue::Array(values)); }

// Returns the shared catalogue record, not a copy of it, so comparing it with a worn slot tests
// that both are the same object.
Ptr<Item> item(int type, int id) { return global::game_items->find(type, id); }

TEST(QuestStart, TheFirstQuestStartsWithTheStartingValuesAndGear) {
    QuestGame game;
    game.enter();
    ASSERT_TRUE(game.questRunning());
    const Hero& hero = *global::hero;
    EXPECT_EQ(hero.hp, 500);
    EXPECT_EQ(hero.maxHP, 500);
    EXPECT_EQ(hero.mp, 30);
    EXPECT_EQ(hero.maxMP, 30);
    EXPECT_EQ(hero.att, 15);
    EXPECT_EQ(global::gold, 100);
    // These four slots and the six expected empty below make up slots 1 to 10.
    const std::pair<int, const char*> gear[] = {
        {1, "Knife"}, {3, "Cloth Shirt"}, {4, "Weathered Work Pants"}, {7, "Leather Boots"}};
    for (const auto& [slot, name] : gear) {
        ASSERT_TRUE(hero.all_equipment[slot]) << slot;
        EXPECT_EQ(hero.all_equipment[slot]->item_name, name);
    }
    for (int slot : {2, 5, 6, 8, 9, 10}) EXPECT_FALSE(hero.all_equipment[slot]) << slot;
    for (const auto& table : global::game_items->all_items)
        for (const auto& record : table)
            if (record) {
                // Worn gear is not counted in the pack: even the Knife in slot 1 has amount 0.
                EXPECT_EQ(record->amount, 0) << record->item_name << " in the pack";
            }
    for (const auto& spell : global::game_spells->_spells)
        if (spell) {
            EXPECT_EQ(spell->amount, 0) << spell->spell_name;
        }
    EXPECT_EQ(game.store().get("zoom"), StoreValue(1.5));
    EXPECT_DOUBLE_EQ(global::floorHolder->scaleX, 1.5);
    EXPECT_EQ(global::audio->bgm_id, BGM_SHOP);
    // enter() stops at the middle of the fade, so the quest is on the stage while the hero is
    // still held. The hold goes only when the fade has run out.
    EXPECT_EQ(global::stop_movement, true) << "no fight or descent before the fade has cleared";
    game.finishFade();
    EXPECT_FALSE(global::stop_movement);
}

// The catalogue's place of an artifact in the stored arrays.
std::size_t placeOf(const Ptr<Item>& artifact) {
    // The search compares pointers, so the artifact must come from global::game_items. One that is
    // not in the order gives order.size(), one past the last place.
    const auto order = BankedProgress::artifactOrder(*global::game_items);
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), artifact) - order.begin());
}

// The three artifact arrays as an escape writes them, with these amounts.
void bankArtifacts(pf::LocalStore& store, const std::map<std::pair<int, int>, int>& owned) {
    // A catalogue of its own, so that seeding does not depend on the global one.
    GameItems items;
    StoreValue types = StoreValue::array(), ids = StoreValue::array(), amounts = StoreValue::array();
    // Each artifact gets an entry, with amount 0 when it is not owned. That keeps the three arrays
    // parallel: the same index means the same artifact in all of them.
    for (const Ptr<Item>& artifact : BankedProgress::artifactOrder(items)) {
        types.append(artifact->_type);
        ids.append(artifact->_id);
        const auto found = owned.find({artifact->_type, artifact->_id});
        amounts.append(found == owned.end() ? 0 : found->second);
    }
    store.set("all_artifacts_types", types);
    store.set("all_artifacts_ids", ids);
    store.set("all_artifacts_amounts", amounts);
}

StoreValue wornIn(std::initializer_list<std::pair<int, int>> slots) {
    StoreValue worn = StoreValue::array();
    // Eleven entries, indexed by slot, with 0 for an empty one. Ring 5 in slots 8 and 9 gives 0 0
    // 0 0 0 0 0 0 5 5 0. No type is stored, so an id only has a meaning together with its slot.
    for (int slot = 0; slot <= 10; ++slot) worn.set(static_cast<std::size_t>(slot), 0);
    for (const auto& [slot, id] : slots) worn.set(static_cast<std::size_t>(slot), id);
    return worn;
}

constexpr int BROADSWORD = 4, SILVER_RING = 5;  // artifacts of the weapon and ring tables

TEST(QuestStart, ANewQuestTakesWhatTheEscapesBanked) {
    // bank fills the store for the new game; check runs at the quest's first frame, before the
    // fade has cleared.
    struct Case {
        const char* name;
        std::function<void(pf::LocalStore&)> bank;
        std::function<void(const Hero&)> check;
    };
    const Case cases[] = {
        {"gem gains added",
         [](auto& s) {
             // The first three entries go to maxHP, maxMP and att: 500 + 10, 30 + 5 and 15 + 3.
             // Current hp and mp rise with their maxima.
             s.set("stat_bonuses", list({10, 5, 3, 2, 1, 4}));
         },
         [](const Hero& h) {
             EXPECT_EQ(h.maxHP, 510);
             EXPECT_EQ(h.hp, 510);
             EXPECT_EQ(h.maxMP, 35);
             EXPECT_EQ(h.mp, 35);
             EXPECT_EQ(h.att, 18);
             EXPECT_EQ(h.def, 20);
             EXPECT_EQ(h.intel, 10);
             EXPECT_EQ(h.agi, 16);
         }},
        {"negative gains count as none",
         [](auto& s) {
             // Added as they stand, these would give 500 - 400 = 100 maxHP and 0 mp; the starting
             // values must hold instead.
             s.set("stat_bonuses", list({-400, -30, -15, 0, 0, 0}));
         },
         [](const Hero& h) {
             EXPECT_EQ(h.maxHP, 500);
             EXPECT_EQ(h.mp, 30);
             EXPECT_EQ(h.att, 15);
         }},
        {"an artifact in slot 1",
         [](auto& s) {
             bankArtifacts(s, {{{ITEM_WEAPON, BROADSWORD}, 1}});
             s.set("equipped_artifacts_ids", wornIn({{1, BROADSWORD}}));
         },
         [](const Hero& h) {
             EXPECT_EQ(h.all_equipment[1], item(ITEM_WEAPON, BROADSWORD));
             // Wearing it takes the one owned piece out of the pack, 1 - 1 = 0, and the Knife it
             // displaces goes in.
             EXPECT_EQ(item(ITEM_WEAPON, BROADSWORD)->amount, 0);
             EXPECT_EQ(item(ITEM_WEAPON, 1)->amount, 1) << "the Knife lies in the pack";
             // The starting att of 15 already includes the Knife, so its share comes off before
             // the new weapon's is added.
             EXPECT_EQ(h.att, 15 - item(ITEM_WEAPON, 1)->att + item(ITEM_WEAPON, BROADSWORD)->att);
             EXPECT_EQ(h.hp, h.maxHP);
         }},
        {"one ring worn in both slots with amount 2",
         [](auto& s) {
             bankArtifacts(s, {{{ITEM_RING, SILVER_RING}, 2}});
             s.set("equipped_artifacts_ids", wornIn({{8, SILVER_RING}, {9, SILVER_RING}}));
         },
         [](const Hero& h) {
             EXPECT_EQ(h.all_equipment[8], item(ITEM_RING, SILVER_RING));
             EXPECT_EQ(h.all_equipment[9], item(ITEM_RING, SILVER_RING));
             EXPECT_EQ(item(ITEM_RING, SILVER_RING)->amount, 0);
             // Both slots point to the same record, yet its bonus counts once for each slot worn.
             EXPECT_EQ(h.maxMP, 30 + 2 * item(ITEM_RING, SILVER_RING)->maxMP);
             EXPECT_EQ(h.mp, h.maxMP);
         }},
        {"one ring owned, worn in both slots: only once",
         [](auto& s) {
             bankArtifacts(s, {{{ITEM_RING, SILVER_RING}, 1}});
             s.set("equipped_artifacts_ids", wornIn({{8, SILVER_RING}, {9, SILVER_RING}}));
         },
         [](const Hero& h) {
             EXPECT_EQ(h.all_equipment[8], item(ITEM_RING, SILVER_RING));
             // Slot 8 uses up the single ring, so nothing is left for slot 9.
             EXPECT_FALSE(h.all_equipment[9]);
             EXPECT_EQ(item(ITEM_RING, SILVER_RING)->amount, 0);
         }},
        {"an ordinary item named as worn is not given",
         [](auto& s) {
             bankArtifacts(s, {});
             // Weapon 2 is no artifact. The slot keeps its starting Knife, weapon 1, instead of
             // being filled or emptied.
             s.set("equipped_artifacts_ids", wornIn({{1, 2}}));
         },
         [](const Hero& h) { EXPECT_EQ(h.all_equipment[1], item(ITEM_WEAPON, 1)); }},
        {"an artifact at another place of the arrays is not owned",
         [](auto& s) {
             // The arrays hold one entry, at place 0, which belongs to another artifact. Type and
             // id matching the ring are not enough to own it.
             s.set("all_artifacts_types", list({ITEM_RING}));
             s.set("all_artifacts_ids", list({SILVER_RING}));
             s.set("all_artifacts_amounts", list({3}));
         },
         [](const Hero&) {
             // Guards the case itself: if the catalogue listed this ring first, place 0 would be
             // right and the case would prove nothing.
             ASSERT_NE(placeOf(item(ITEM_RING, SILVER_RING)), 0u);
             EXPECT_EQ(item(ITEM_RING, SILVER_RING)->amount, 0);
         }},
        {"saved_gold 0", [](auto& s) { s.set("saved_gold", 0); }, [](const Hero&) { EXPECT_EQ(global::gold, 0); }},
        {"saved_gold below 0", [](auto& s) { s.set("saved_gold", -50); }, [](const Hero&) { EXPECT_EQ(global::gold, 0); }},
        {"saved_gold 2500", [](auto& s) { s.set("saved_gold", 2500); }, [](const Hero&) { EXPECT_EQ(global::gold, 2500); }},
        {"spells kept",
         [](auto& s) {
             StoreValue spells = StoreValue::array();
             // The index is the spell's id. Only a stored true marks a spell as kept, so the
             // number 1 at index 7 is ignored.
             spells.set(3, true);
             spells.set(6, true);
             spells.set(7, 1);  // not a mark: not kept
             s.set("spells", spells);
         },
         [](const Hero&) {
             for (int id = 1; id <= 7; ++id)
                 EXPECT_EQ(global::game_spells->find(id)->amount, id == 3 || id == 6 ? 1 : 0) << "spell " << id;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so no gear, gold or spell from the previous one can reach the
        // next check.
        QuestGame game([&](pf::LocalStore& s) { c.bank(s); });
        game.enter();
        ASSERT_TRUE(game.questRunning());
        c.check(*global::hero);
    }
}

TEST(QuestStart, ContinueStartsTheMusicOfTheSavedFloor) {
    struct Case {
        int floor;
        int music;
    };
    // Floors ending in 9 have the shop music and the theme changes on the floor after: 19 is
    // BGM_SHOP, 20 is BGM_EARTH_CAVE_INTRO. Floor 10 stays with the temple, and 100 with the theme
    // of 80.
    const Case cases[] = {{1, BGM_ANCIENT_TEMPLE}, {10, BGM_ANCIENT_TEMPLE}, {19, BGM_SHOP},           {20, BGM_EARTH_CAVE_INTRO},
                          {49, BGM_SHOP},          {59, BGM_SHOP},           {40, BGM_SWAMP_INTRO},    {60, BGM_CATACOMBS_INTRO},
                          {79, BGM_SHOP},          {80, BGM_VOLCANO_INTRO},  {100, BGM_VOLCANO_INTRO}, {99, BGM_SHOP}};
    for (const Case& c : cases) EXPECT_EQ(QuestStart::continueMusic(c.floor), c.music) << "floor " << c.floor;

    QuestGame game;
    game.enter();
    game.finishFade();
    // endingQuest stays false, so this exit saves the quest, and the second enter() below finds
    // Enter hidden and taps Continue.
    global::windows->wait_for_exit_to_menu = true;
    game.title().fadeTransition(30);
    game.frames(QuestGame::MIDDLE + 1);
    EXPECT_EQ(global::audio->bgm_id, BGM_TITLE_THEME);
    game.finishFade();
    game.enter();
    ASSERT_TRUE(game.questRunning());
    EXPECT_EQ(global::audio->bgm_id, BGM_ANCIENT_TEMPLE) << "floor 1 continued is not the merchant's theme";
}

}  // namespace
