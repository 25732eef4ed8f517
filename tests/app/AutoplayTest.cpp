#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/BotMap.h"
#include "app/FightForecast.h"
#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"
#include "app/RunProbe.h"
#include "app/Session.h"
#include "battle/BattleFixture.h"
#include "platform/NullSoundSystem.h"
#include "platform/SoundSystem.h"
#include "support/RunFolder.h"
#include "windows/MagicWindow.h"
#include "windows/ShopWindow.h"
#include "windows/WindowClass.h"

namespace {

int reportNumber(const std::string& report, const std::string& key) {
    const auto at = report.find("\"" + key + "\": ");
    return at == std::string::npos ? -1 : std::atoi(report.c_str() + at + key.size() + 4);
}

// The player bot from a fresh store, seeded: it gets into a quest through the title, fights,
// opens treasure, dresses and shops, takes the stairs, flies out on the wings when a quest
// looks lost and starts again from the deepest floor on offer, all through taps, with the
// game's invariants checked on every frame. Banked gains carry it past floor 20.
TEST(Autoplay, PlaysPastFloorTwentyThroughTheGamesOwnInput) {
    const hdtest::RunFolder folder("hundred-deep-bot");
    app::Options o = folder.quietRun(1, 150000);
    o.autoplay = true;
    o.reportFile = folder.file("report.json");
    EXPECT_EQ(app::HeadlessFrontEnd(o).run(), 0);
    std::ifstream in(*o.reportFile);
    std::stringstream text;
    text << in.rdbuf();
    const std::string r = text.str();

    EXPECT_EQ(reportNumber(r, "errors"), 0) << r;
    EXPECT_GE(reportNumber(r, "deepest_floor"), 20) << r;
    EXPECT_GE(reportNumber(r, "fights_won"), 100) << r;
    // Several quests, each but the last left on the wings or lost.
    const int started = reportNumber(r, "quests_started"), ended = reportNumber(r, "quests_ended");
    EXPECT_GE(started, 2) << r;
    EXPECT_GE(ended, started - 1) << r;
    EXPECT_LE(ended, started) << r;
}

// The bot in a quest of its own, with the pack or the hero changed under it as a chest or a
// lost fight would: it must find its way through the game's own screens.
class BotInQuest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::setSoundSystem(std::make_unique<pf::NullSoundSystem>(30));
        app::Options o = run_.quietRun(3);
        o.autoplay = true;
        session_ = std::make_unique<app::Session>(o, 550, 400);
        // Into the quest, past its opening fade and the first walk.
        ASSERT_TRUE(runUntil([] { return app::questShowing() && global::hero && !global::stop_movement; }, 600));
    }
    void TearDown() override {
        session_.reset();
        pf::setSoundSystem(nullptr);
    }

    bool runUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            session_->frame();
        }
        return done();
    }
    static Ptr<Item> item(int type, int id) { return global::game_items->find(type, id); }
    static void intoPack(const Ptr<Item>& item) {
        item->amount += 1;
        global::windows->updateItemWindow();
    }

    hdtest::RunFolder run_{"hundred-deep-bot"};
    std::unique_ptr<app::Session> session_;
};

TEST_F(BotInQuest, PutsOnABetterWeaponThroughTheEquipmentScreen) {
    const Ptr<Item> broadsword = item(ITEM_WEAPON, 4), knife = item(ITEM_WEAPON, 1);
    const int attack = global::hero->att;
    intoPack(broadsword);
    ASSERT_TRUE(runUntil([&] { return global::hero->all_equipment[1] == broadsword; }, 1500));
    EXPECT_EQ(global::hero->att, attack - knife->att + broadsword->att);
    EXPECT_EQ(broadsword->amount, 0);
    EXPECT_EQ(knife->amount, 1);  // the knife went back into the pack
    // The screens are closed again and the hero walks on.
    EXPECT_TRUE(runUntil([] { return !global::windows->itemWindowsOpen() && !global::windows->hud().uiDisabled; }, 300));
}

TEST_F(BotInQuest, PutsABetterRingInPlaceOfTheWeakerOne) {
    WindowClass& layer = *global::windows;
    const Ptr<Item> gold = item(ITEM_RING, 4), bronze = item(ITEM_RING, 1), stone = item(ITEM_RING, 3);
    gold->amount = bronze->amount = 1;
    layer.itemUse().equipItem(gold, 8);
    layer.itemUse().equipItem(bronze, 9);
    layer.updateEquipmentWindow();
    intoPack(stone);
    ASSERT_TRUE(runUntil([&] { return global::hero->all_equipment[9] == stone; }, 1500));
    EXPECT_EQ(global::hero->all_equipment[8], gold);
    EXPECT_EQ(bronze->amount, 1);
}

TEST_F(BotInQuest, BuysAnUpgradeFromTheMerchantAndPutsItOn) {
    // The quest starts on the merchant's floor; his stock gets a shield the purse pays for.
    ASSERT_EQ(global::current_tileset, TilesetData::SHOP_FLOOR_TILESET);
    const Ptr<Item> shield = item(ITEM_OFFHAND, 2);
    global::gold = 200;
    shield->shop_amount = 1;
    global::windows->shop_window->updateShopInventory();
    ASSERT_TRUE(runUntil([&] { return global::hero->all_equipment[6] == shield; }, 3000));
    EXPECT_EQ(shield->shop_amount, 0);
    EXPECT_LE(global::gold, 200 - shield->gold);
}

TEST_F(BotInQuest, CastsAHealThroughTheSpellListWhenLow) {
    Hero& hero = *global::hero;
    global::game_spells->find(5)->amount = 1;  // Minor Heal: 50 HP for 20 MP
    global::windows->magicWindow->update();
    hero.hp = hero.maxHP / 2;
    const int hp = hero.hp, mp = hero.mp;
    ASSERT_TRUE(runUntil([&] { return hero.mp < mp; }, 600));
    EXPECT_EQ(hero.mp, mp - 20);
    EXPECT_EQ(hero.hp, hp + 50);
}

TEST_F(BotInQuest, FliesOutOnTheWingsWhenTheQuestLooksLostAndStartsAgain) {
    Hero& hero = *global::hero;
    hero.hp = hero.maxHP / 5;  // no potion and no heal to help
    global::windows->hud().updateHud();
    intoPack(item(ITEM_WINGS, 1));
    ASSERT_TRUE(runUntil([] { return !app::questShowing(); }, 1500));
    // The escape, not a game over: it banked the gold and the floor.
    EXPECT_TRUE(global::saveData->has("saved_gold"));
    EXPECT_GE(global::saveData->get("deepest_floor").asInt(), 1);
    EXPECT_TRUE(runUntil([] { return app::questShowing() && global::hero && global::hero->hp == global::hero->maxHP; }, 1500));
}

// The bot's forecast of a fight against the fight itself, played out with every draw at the
// middle of the spread: the frame of the killing blow and the HP the hero lost. The cases
// cover the hero's head start, the foe's, a tie, a flying foe and a quick hero.
struct ForecastCase {
    int kind;
    int heroAgility;
    int heroAttack = 15;
};

class Forecast : public hdtest::BattleFixture, public ::testing::WithParamInterface<ForecastCase> {};

TEST_P(Forecast, MatchesTheFightAsItIsFought) {
    const ForecastCase c = GetParam();
    constexpr FloorHolder::Cell FOE{6, 5};
    enterRoom(kind(c.kind), {FOE});
    Hero& hero = *global::hero;
    hero.agi = c.heroAgility;
    hero.att = c.heroAttack;
    hero.hp = hero.maxHP = 5000;  // the hero outlasts every foe of the table
    const app::FightForecast f = app::FightForecast::of(hero, *kind(c.kind));

    Battle& fight = walkIntoFight(FOE);
    toFightFrame(0);
    while (!fight.enemy_defeated && fightFrame() < 3000) step();
    EXPECT_EQ(fightFrame(), f.frames);
    EXPECT_EQ(5000 - hero.hp, f.heroLoss);
    EXPECT_EQ(f.heroLoss, f.foeHits * f.foeHit);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Forecast,
                         ::testing::Values(ForecastCase{.kind = 1, .heroAgility = 12},  // Goo: the hero first
                                           ForecastCase{.kind = 2, .heroAgility = 12},  // Mad Bat: flies, first
                                           ForecastCase{.kind = 5, .heroAgility = 12},  // Goblin: a tie
                                           ForecastCase{.kind = 6, .heroAgility = 12},  // Vampire Bat: flies, tie
                                           ForecastCase{.kind = 15, .heroAgility = 12, .heroAttack = 60},  // Ninja: walks, first
                                           ForecastCase{.kind = 8, .heroAgility = 40}),                    // a hero of turn 0
                         [](const ::testing::TestParamInfo<ForecastCase>& info) {
                             return "Kind" + std::to_string(info.param.kind) + "Agility" + std::to_string(info.param.heroAgility);
                         });

// Heroes at the far ends of what a save may hold: acting once in half a million frames and
// struck for a million a hit. Their fights run to more HP than an int counts; the forecast
// must call them long and dear, never wrap round to cheap.
class ForecastAtTheFarEnds : public hdtest::BattleFixture {};

TEST_F(ForecastAtTheFarEnds, StaysWholeAndDear) {
    constexpr int BIG = 1'000'000;
    const struct {
        const char* name;
        int agility, attack, defence;
    } cases[] = {
        {"slow and unguarded", -BIG, 15, -BIG},
        {"slow, harmless and unguarded", -BIG, -BIG, -BIG},
        {"slow and mighty", -BIG, BIG, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hero& hero = *global::hero;
        hero.agi = c.agility;
        hero.att = c.attack;
        hero.def = c.defence;
        hero.intel = -BIG;
        for (int id : {1, 8, 15}) {
            const app::FightForecast f = app::FightForecast::of(hero, *kind(id));
            EXPECT_GE(f.heroHits, 1);
            EXPECT_GE(f.frames, 1);
            EXPECT_GE(f.foeHits, 0);
            EXPECT_EQ(f.heroLoss, f.foeHits * f.foeHit);
            if (c.defence == -BIG) {
                EXPECT_GT(f.heroLoss, std::int64_t{BIG} * 1000) << "kind " << id;
            }
        }
    }
}

// The bot's route search ends whatever its fights are said to cost: a fight priced below
// nothing counts as free, so no way grows cheaper each time it goes round the monster.
TEST_F(ForecastAtTheFarEnds, RouteSearchEndsWhenAFightIsPricedBelowNothing) {
    constexpr FloorHolder::Cell FOE{6, 5};
    enterRoom(kind(1), {FOE});
    app::BotMap map;
    ASSERT_TRUE(map.read([](const MapObject&) { return -1e12; }, 0.5));
    EXPECT_EQ(map.costTo({FOE.x, FOE.y}), 0.5);
    EXPECT_EQ(map.costTo({FOE.x + 1, FOE.y}), 1.0);  // through the monster: one step and a free fight
    EXPECT_EQ(map.wayTo({FOE.x + 1, FOE.y}), (std::vector<app::BotMap::Cell>{{FOE.x, FOE.y}, {FOE.x + 1, FOE.y}}));
}

}  // namespace
