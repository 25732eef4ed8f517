/*
 * Checks when medals are granted, how they are recorded and how their pop-ups move. A check in
 * windows->medals() weighs a deed or a global value; a medal that is due and not yet earned is
 * stored, sounded and shown as a pop-up. Three helpers read these results apart: earnedOnDevice
 * the store, medalSounds the played sounds, popupNames the pop-ups. The later tests count frames,
 * because a pop-up slides down for 25, rests through frame 100 and is gone at frame 125.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/global.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "save/MedalBook.h"
#include "save/StoreKeys.h"
#include "support/GameHarness.h"
#include "title/Medal.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

namespace {

using hdtest::GameHarness;

// Medals the store on the device records as earned: what a relaunch would see.
std::vector<int> earnedOnDevice() {
    // Opens the store anew instead of reading global::saveData, so a medal that was set in memory
    // but not flushed would be missing here.
    const Ptr<pf::LocalStore> device = pf::LocalStore::open(global::SAVE_NAME);
    const pf::StoreValue medals = device->get(StoreKeys::MEDALS);
    std::vector<int> ids;
    for (int id = 1; id <= MEDAL_COUNT; ++id)
        if (medals.at(static_cast<std::size_t>(id)) == pf::StoreValue(true)) ids.push_back(id);
    // The ids come out in ascending order, whatever the order of the grants.
    return ids;
}

int medalSounds(GameHarness& game) {
    const auto& plays = game.sound().plays();
    // Counts plays of the medal sound by its exact name, so other sounds do not disturb the
    // result.
    return static_cast<int>(std::count_if(plays.begin(), plays.end(), [](const auto& p) { return p.name == "medalgainedmp3"; }));
}

// The medal names on the pop-ups now showing, oldest first.
std::vector<std::string> popupNames() {
    std::vector<std::string> names;
    for (const auto& popup : global::windows->medals().gained_medal_window) {
        // The name is the last child of a pop-up. Should that child not be a text field, the cast
        // gives null and "?" stands in, so the comparison fails with a readable list.
        auto* name = dynamic_cast<pf::TextField*>(popup->getChildAt(popup->numChildren() - 1).get());
        names.push_back(name ? name->text() : "?");
    }
    return names;
}

// Pop-ups carry names and no ids, so expected ids are translated through the same records before
// comparing.
std::vector<std::string> namesOf(const std::vector<int>& ids) {
    std::vector<std::string> names;
    for (int id : ids) names.emplace_back(medalRecord(id).name);
    return names;
}

void earn(pf::LocalStore& store, std::initializer_list<int> ids) {
    // A medal is stored under its own id as the index, so entry 0 belongs to no medal. This
    // replaces the whole list in the store.
    pf::StoreValue medals = pf::StoreValue::array();
    for (int id : ids) medals.set(static_cast<std::size_t>(id), true);
    store.set(StoreKeys::MEDALS, medals);
}

// The amount on the catalogue's shared object is what counts as carrying the eye.
void carryEye(int eye) { global::game_items->find(ITEM_EYE, eye)->amount = 1; }

// One deed and the medals it must bring. The deed receives the window manager, since a new one
// exists for every case.
struct CheckCase {
    const char* what;
    std::function<void(WindowClass&)> deed;
    std::vector<int> granted;  // in the order of their pop-ups
};

TEST(MedalChecks, EachCheckGrantsWhatIsDueInItsOrder) {
    // The limits are inclusive and one call can pass several: 999 gold brings nothing, while 3000
    // reaches both 19 and 20 at once, lower medal first. A hit of 120 likewise brings 11 and 12.
    // The escape row shows that the order follows the checks and not the ids, as 28 comes before
    // 1.
    const std::vector<CheckCase> cases = {
        {"gold short of 1000",
         [](WindowClass& w) {
             global::gold = 999;
             w.medals().checkGoldMedal();
         },
         {}},
        {"gold from 900 to exactly 3000",
         [](WindowClass& w) {
             global::gold = 3000;
             w.medals().checkGoldMedal();
         },
         {19, 20}},
        {"gold of 10000",
         [](WindowClass& w) {
             global::gold = 10000;
             w.medals().checkGoldMedal();
         },
         {19, 20, 21}},
        {"descent onto floor 50",
         [](WindowClass& w) {
             global::current_floor = 50;
             w.medals().checkFloorsMedals();
         },
         {14, 15}},
        {"the final floor",
         [](WindowClass& w) {
             global::current_floor = 100;
             w.medals().checkFloorsMedals();
         },
         {14, 15, 16, 17, 18}},
        {"a hit of 49", [](WindowClass& w) { w.medals().checkBattleMedals(49); }, {}},
        {"a hit of 120", [](WindowClass& w) { w.medals().checkBattleMedals(120); }, {11, 12}},
        {"an instant kill", [](WindowClass& w) { w.medals().checkAssassinMedal(); }, {25}},
        {"an escape without deeds", [](WindowClass& w) { w.medals().checkEscapeMedals(); }, {}},
        {"an escape after the final boss, two eyes, three artifacts, 200 floors",
         [](WindowClass& w) {
             w.medals().grant_boss_medal = true;
             carryEye(EYE_LIFE);
             carryEye(EYE_EARTH);
             global::artifacts_found.assign(3, global::game_items->find(ITEM_EYE, EYE_LIFE));
             global::saveData->set("total_floors", 200);
             w.medals().checkEscapeMedals();
         },
         {28, 1, 10, 26, 27, 22, 23}},
    };
    for (const CheckCase& check : cases) {
        SCOPED_TRACE(check.what);
        // A game of its own for each case, since a medal granted in an earlier one would count as
        // earned and not appear again.
        GameHarness game;
        game.sound().clearPlays();
        check.deed(*global::windows);
        EXPECT_EQ(popupNames(), namesOf(check.granted));
        // The pop-ups were compared in order of granting, but the store is read by id. For the
        // escape row 28, 1, 10, 26, 27, 22, 23 becomes 1, 10, 22, 23, 26, 27, 28.
        std::vector<int> sorted = check.granted;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(earnedOnDevice(), sorted);  // each grant flushed before the next
        EXPECT_EQ(medalSounds(game), static_cast<int>(check.granted.size()));
        // The escape check uses up the boss mark, so that it cannot count again for a later
        // escape.
        EXPECT_FALSE(global::windows->medals().grant_boss_medal);
    }
}

TEST(MedalChecks, AMedalEarnedBeforeIsNeverGrantedAgain) {
    // The store is filled through the harness with the medals that the three checks below would
    // otherwise grant: 11 for the hit, 19 for the gold and 28 for the boss.
    GameHarness game(550, 400, [](pf::LocalStore& store) { earn(store, {11, 19, 28}); });
    game.sound().clearPlays();
    WindowClass& windows = *global::windows;
    windows.medals().checkBattleMedals(60);
    global::gold = 1500;
    windows.medals().checkGoldMedal();
    windows.medals().grant_boss_medal = true;
    windows.medals().checkEscapeMedals();
    // An earned medal is passed over entirely: no pop-up, no sound and no change in the store.
    EXPECT_TRUE(windows.medals().gained_medal_window.empty());
    EXPECT_EQ(medalSounds(game), 0);
    EXPECT_EQ(earnedOnDevice(), (std::vector<int>{11, 19, 28}));
}

TEST(MedalChecks, OnlyExactlyTrueEntriesCountAsEarned) {
    GameHarness game(550, 400, [](pf::LocalStore& store) {
        pf::StoreValue medals = pf::StoreValue::array();
        medals.set(0, true);  // no medal 0
        medals.set(11, 1);    // a number is not true
        medals.set(12, 1.0);
        medals.set(13, false);
        medals.set(14, pf::StoreValue::array());
        medals.set(29, true);  // beyond the last medal
        medals.set(5, true);
        store.set(StoreKeys::MEDALS, medals);
    });
    // Of all the entries only 5 is both a real medal and exactly true.
    EXPECT_EQ(MedalBook::earnedCount(), 1);
    EXPECT_TRUE(MedalBook::earned(5));
    global::windows->medals().checkBattleMedals(300);
    // The entries 1, 1.0 and false at 11, 12 and 13 all count as not earned, so a hit of 300
    // grants the three of them.
    EXPECT_EQ(popupNames(), namesOf({11, 12, 13}));
}

TEST(MedalPopups, AThreeMedalHitStandsSideBySideAboveTheStage) {
    GameHarness game;
    global::windows->medals().checkBattleMedals(300);
    const auto& popups = global::windows->medals().gained_medal_window;
    ASSERT_EQ(popups.size(), 3u);
    // The middle place is 145 and a pop-up is 150 wide, so its neighbours at 145 - 150 = -5 and
    // 145 + 150 = 295 touch it without overlapping.
    const double xs[] = {-5, 145, 295};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(popups[i]->x, xs[i]);
        // They start 50 units above the stage's top edge and come into view only as frames run.
        EXPECT_EQ(popups[i]->y, -50);
        EXPECT_EQ(popups[i]->width(), 150);
        EXPECT_EQ(popups[i]->parent(), global::game_stage.get());
    }
    EXPECT_EQ(global::windows->medals().current_gained_medals, 3);
}

TEST(MedalPopups, OnePopupSlidesDownRestsRisesAndGoes) {
    GameHarness game;
    global::windows->medals().checkAssassinMedal();
    const Ptr<pf::Container> popup = global::windows->medals().gained_medal_window.at(0);
    std::vector<double> ys;
    // Entry i holds the position after frame i + 1. At 2 units a frame the way from -50 to 0 takes
    // 25 frames; the rise begins on frame 101 and has reached -48 after frame 124.
    for (int frame = 1; frame <= 124; ++frame) {
        game.frames(1);
        ys.push_back(popup->y);
    }
    EXPECT_EQ(ys[0], -48);
    EXPECT_EQ(ys[24], 0);    // frame 25
    EXPECT_EQ(ys[25], 0);    // resting
    EXPECT_EQ(ys[99], 0);    // frame 100
    EXPECT_EQ(ys[100], -2);  // frame 101 rises
    EXPECT_EQ(ys[123], -48);
    EXPECT_TRUE(popup->parent());
    game.frames(1);  // frame 125
    EXPECT_FALSE(popup->parent());
    // The frame handler has to go with the pop-up, or it would keep running for something no
    // longer on the stage.
    EXPECT_FALSE(pf::frames().has(popup.get()));
    EXPECT_EQ(global::windows->medals().current_gained_medals, 0);
    EXPECT_TRUE(global::windows->medals().gained_medal_window.empty());
}

TEST(MedalPopups, TwelveAtOnceShowThreeSideBySideTheRestInTheMiddleAndLeaveTogether) {
    GameHarness game;
    WindowClass& windows = *global::windows;
    windows.medals().grant_boss_medal = true;
    for (int eye = EYE_LIFE; eye <= EYE_EARTH; ++eye) carryEye(eye);
    global::artifacts_found.assign(1, global::game_items->find(ITEM_EYE, EYE_LIFE));
    windows.medals().checkEscapeMedals();
    // A copy of the list, because the manager empties its own as the pop-ups leave and the test
    // still needs to look at them.
    const std::vector<Ptr<pf::Container>> popups = windows.medals().gained_medal_window;
    ASSERT_EQ(popups.size(), 12u);
    EXPECT_EQ(popups[0]->x, -5);
    EXPECT_EQ(popups[1]->x, 145);
    EXPECT_EQ(popups[2]->x, 295);
    for (std::size_t i = 3; i < popups.size(); ++i) EXPECT_EQ(popups[i]->x, 145) << i;

    game.frames(25);
    for (const auto& popup : popups) EXPECT_EQ(popup->y, 0);
    // 25 + 99 makes 124 frames, the last one on which all twelve are still attached.
    game.frames(99);
    for (const auto& popup : popups) EXPECT_TRUE(popup->parent());
    // The first to go lowers the count, and the rest meet the lowered mark by the next frame.
    game.frames(1);
    EXPECT_LT(windows.medals().current_gained_medals, 12);
    game.frames(1);
    for (const auto& popup : popups) EXPECT_FALSE(popup->parent());
    EXPECT_EQ(windows.medals().current_gained_medals, 0);
}

TEST(MedalPopups, AGrantWhileOneShowsRestartsTheTimerAndMovesOnlyThoseShowing) {
    GameHarness game;
    WindowClass& windows = *global::windows;
    windows.medals().checkAssassinMedal();
    const Ptr<pf::Container> first = windows.medals().gained_medal_window.at(0);
    // After 40 frames the first pop-up has finished its slide and rests at y 0.
    game.frames(40);
    global::gold = 1000;
    windows.medals().checkGoldMedal();
    const Ptr<pf::Container> second = windows.medals().gained_medal_window.at(1);
    // Two pop-ups spread around the middle place by half a width each: 145 - 75 = 70 and 145 + 75
    // = 220. The one already showing is moved aside for the new one.
    EXPECT_EQ(first->x, 70);
    EXPECT_EQ(second->x, 220);
    game.frames(25);  // both slide down again: the first ends 50 units lower
    // The slide adds 50 units from wherever a pop-up stands, so the first goes from 0 to 50 and
    // the second from -50 to 0.
    EXPECT_EQ(first->y, 50);
    EXPECT_EQ(second->y, 0);
    game.frames(101);  // the pair goes on the 125th frame of the new count, or the next
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(second->parent());

    // Once they have gone, a pair granted later spreads from the middle again.
    windows.medals().checkBattleMedals(120);
    ASSERT_EQ(windows.medals().gained_medal_window.size(), 2u);
    EXPECT_EQ(windows.medals().gained_medal_window[0]->x, 70);
    EXPECT_EQ(windows.medals().gained_medal_window[1]->x, 220);
}

TEST(MedalPopups, APopupOutlivesTheManagerAndTheQuestGroupThatGrantedIt) {
    GameHarness game;
    const pf::HandlerGroup quest = pf::frames().newGroup();
    // Made current before the grant, so that the pop-up is created while the quest's group is the
    // one collecting handlers.
    pf::frames().setCurrentGroup(quest);
    global::windows->medals().checkAssassinMedal();
    // Watches the old manager without keeping it alive, so its lifetime depends on the pop-up's
    // run alone.
    const std::weak_ptr<WindowClass> granter = global::windows;
    const Ptr<pf::Container> popup = global::windows->medals().gained_medal_window.at(0);
    // The reset after a quest: the group is cancelled and the manager replaced.
    pf::frames().cancelGroup(quest);
    pf::frames().setCurrentGroup(pf::RUN_GROUP);
    global::windows = std::make_shared<WindowClass>();
    // The global now points to a new manager, yet the old one must live on while its pop-up is
    // still moving.
    EXPECT_FALSE(granter.expired());
    game.frames(25);
    EXPECT_EQ(popup->y, 0);
    game.frames(100);
    EXPECT_FALSE(popup->parent());
    // The test still holds the pop-up itself, so it is the finished run, and not the pop-up's
    // destruction, that lets the old manager go.
    EXPECT_TRUE(granter.expired());
}

TEST(MedalPopups, APopupTakesNoTaps) {
    GameHarness game;
    TitleScreen& title = *global::titleScreen;
    title.showMedalsWindow();
    global::windows->medals().checkAssassinMedal();
    // Brings the pop-up fully down to y 0, so that the tap at (170, 30) lands on it.
    game.frames(25);
    // On the pop-up's icon: neither the icon nor the pop-up takes it.
    game.tap(145 + 25, 30);
    EXPECT_FALSE(title.selMedal);
    game.tap(75 + 20 + 20, 45 + 40 + 20);  // the grid's first medal still answers
    ASSERT_TRUE(title.selMedal);
    EXPECT_EQ(title.selMedal->_id, 1);
}

}  // namespace
