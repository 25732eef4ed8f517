/*
 * Damages a saved quest in the store and checks that the title falls back to Enter while the store
 * keeps the damaged values. The fixture gets its snapshot by playing: it enters a quest and leaves
 * it with a save. A table of cases then spoils the snapshot one way at a time, and a further test
 * spoils it after Continue is already on offer. The last two tests replace the store with one that
 * cannot write, and check that the player is told and the title stays usable.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/GameConstants.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/TilesetData.h"
#include "title/QuestFixture.h"

namespace {

using hdtest::QuestGame;
using pf::StoreValue;

// A quest saved and exited on floor 1, the title back with Continue.
class SavedQuest : public ::testing::Test {
public:
    // Built anew for each test of the fixture, so damage done to the store in one does not reach
    // another.
    QuestGame game;

    void SetUp() override {
        game.enter();
        ASSERT_TRUE(game.questRunning());
        game.finishFade();
        // Set without endingQuest, which makes this an exit that keeps the quest; the visible
        // Continue below confirms it.
        global::windows->wait_for_exit_to_menu = true;
        global::titleScreen->fadeTransition(30);
        game.frames(QuestGame::MIDDLE + 1);
        game.finishFade();
        ASSERT_TRUE(game.title().continueButtonUp->visible);
        // Messages from saving must not satisfy a later check of the log.
        game.clearLog();
    }

    // Writes entry [i] of a stored list, or entry [y] of its column [x].
    void setEntry(const char* key, std::size_t i, StoreValue value) {
        // The store is changed by whole keys: the list is read, altered and set again under its
        // key.
        StoreValue list = game.store().get(key);
        list.set(i, std::move(value));
        game.store().set(key, list);
    }
    void setCell(const char* key, std::size_t x, std::size_t y, StoreValue value) {
        StoreValue list = game.store().get(key);
        StoreValue column = list.at(x);
        column.set(y, std::move(value));
        // The altered column has to go back into the list before the list goes back into the
        // store. An index past the end, such as 5000, serves to make a column too long.
        list.set(x, column);
        game.store().set(key, list);
    }
};

// Each case starts from the same good snapshot, and the title is asked to choose its button again
// without a restart. The button, the reason and the store are then checked.
TEST_F(SavedQuest, ADamagedSnapshotIsNeverOfferedAndStaysInTheStore) {
    struct Case {
        const char* name;
        std::function<void(SavedQuest&, pf::LocalStore&)> damage;
        const char* why;  // a part of the log line
    };
    // Floor 1 stands on the merchant's layout: walls round the edge, treasure pockets at
    // (1, 1), the stall at (5, 4).
    const Case cases[] = {
        {"floor 0", [](auto&, auto& s) { s.set("current_floor", 0); }, "current_floor"},
        {"floor 101", [](auto&, auto& s) { s.set("current_floor", 101); }, "current_floor"},
        {"floor as a real", [](auto&, auto& s) { s.set("current_floor", 1.0); }, "current_floor"},
        {"floor missing", [](auto&, auto& s) { s.remove("current_floor"); }, "current_floor"},
        {"layout of another floor", [](auto&, auto& s) { s.set("current_tileset", 5); }, "does not belong"},
        {"layout 104", [](auto&, auto& s) { s.set("current_tileset", 104); }, "current_tileset"},
        {"hero in a wall", [](auto&, auto& s) { s.set("hero_grid_x", 1); }, "inside a wall"},
        {"hero off the grid", [](auto&, auto& s) { s.set("hero_grid_y", 12); }, "hero_grid_y"},
        {"facing 5", [](auto&, auto& s) { s.set("hero_facing", 5); }, "facing"},
        {"facing 0", [](auto&, auto& s) { s.set("hero_facing", 0); }, "hero_facing"},
        {"hp 0", [](auto&, auto& s) { s.set("hp", 0); }, "hp"},
        {"hp above its maximum", [](auto&, auto& s) { s.set("hp", s.get("maxHP").asInt() + 1); }, "hp"},
        {"gold below 0", [](auto&, auto& s) { s.set("gold", -1); }, "gold"},
        {"a spell owned twice", [](auto& t, auto&) { t.setEntry("all_spells", 2, 2); }, "all_spells"},
        {"a count below 0", [](auto& t, auto&) { t.setCell("all_items", 0, 1, -3); }, "all_items"},
        {"a table past the catalogue", [](auto& t, auto&) { t.setCell("all_items", 11, 5000, 1); }, "all_items"},
        {"a ring in the weapon slot", [](auto& t, auto&) { t.setEntry("equipment_types", 1, ITEM_RING); }, "slot 1"},
        {"an item that does not exist", [](auto& t, auto&) { t.setEntry("equipment_ids", 1, 999); }, "slot 1"},
        {"a monster in a treasure pocket", [](auto& t, auto&) { t.setCell("floor_objects_types", 1, 1, 0); }, "layout has none"},
        {"a treasure in the wall",
         [](auto& t, auto&) {
             // Cell (0, 0) lies in the edge wall, where the layout has no place for a treasure, so
             // a valid type is still refused there.
             t.setCell("floor_objects_status", 0, 0, false);
             t.setCell("floor_objects_types", 0, 0, 1);
         },
         "layout has none"},
        {"a gem of kind 9",
         [](auto& t, auto&) {
             // The meaning of the item type depends on the object's type. With type 3 it is the
             // kind of gem, so 9 is out of range; with type 2, in the next case, it is the gold in
             // the bag, so -5 is refused.
             t.setCell("floor_objects_types", 1, 1, 3);
             t.setCell("floor_objects_item_types", 1, 1, 9);
         },
         "stat gem"},
        {"a bag of negative gold",
         [](auto& t, auto&) {
             t.setCell("floor_objects_types", 1, 1, 2);
             t.setCell("floor_objects_item_types", 1, 1, -5);
         },
         "gold bag"},
        {"an unknown kind", [](auto& t, auto&) { t.setCell("floor_objects_types", 1, 1, 4); }, "no kind"},
        {"a status that is no mark", [](auto& t, auto&) { t.setCell("floor_objects_status", 1, 1, 1); }, "status"},
        {"status not a list", [](auto&, auto& s) { s.set("floor_objects_status", 3); }, "floor_objects_status"},
        {"a column too long", [](auto& t, auto&) { t.setCell("floor_objects_status", 2, 5000, false); }, "column 2"},
        {"five gem gains",
         [](auto&, auto& s) {
             // The gains themselves are harmless zeros; only the length is wrong, five where six
             // are needed.
             StoreValue gains = StoreValue::array();
             for (int i = 0; i < 5; ++i) gains.append(0);
             s.set("current_stat_gems", gains);
         },
         "six"},
        {"a layout mark that is a number", [](auto& t, auto&) { t.setEntry("used_tilesets", 3, 1); }, "used_tilesets"},
        {"saved_game as a number", [](auto&, auto& s) { s.set("saved_game", 1); }, ""},
    };
    const pf::LocalStore& store = game.store();
    // Kept in memory as the state that each case is put back to.
    std::map<std::string, StoreValue> good;
    for (const std::string& key : store.keys()) good[key] = store.get(key);
    bool logged = false;
    for (const Case& c : cases) {
        // Setting the good keys undoes changed values and brings back a removed key, such as the
        // missing floor. Keys that a case added are not touched by it, so the next loop removes
        // them.
        for (const auto& [key, value] : good) game.store().set(key, value);
        for (const std::string& key : store.keys())
            if (!good.count(key)) game.store().remove(key);
        c.damage(*this, game.store());
        // Taken after the damage and before the title looks at it, so the comparison at the end of
        // the case shows whether the check itself wrote to the store.
        const std::map<std::string, StoreValue> damaged = [&] {
            std::map<std::string, StoreValue> all;
            for (const std::string& key : store.keys()) all[key] = store.get(key);
            return all;
        }();
        game.clearLog();
        game.title().setEnterContinueButton();
        EXPECT_TRUE(game.title().enterButtonUp->visible) << c.name;
        EXPECT_FALSE(game.title().continueButtonUp->visible) << c.name;
        std::string why;
        // Called directly to get the reason as text. It must contain the case's words, so a
        // snapshot refused for some other fault fails the test.
        EXPECT_FALSE(global::saveClass->validateSnapshot(&why)) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
        // Gathered over all cases: one logged refusal is enough for the check after the loop.
        logged = logged || game.logged("cannot be continued");
        // Nothing is thrown away or rewritten.
        for (const auto& [key, value] : damaged) EXPECT_EQ(store.get(key), value) << c.name << ": " << key;
    }
    EXPECT_TRUE(logged) << "the log says why";
}

TEST_F(SavedQuest, ASnapshotDamagedAfterContinueWasOfferedIsNotLoaded) {
    // The title has already chosen Continue and is not asked to choose again, so only a second
    // check at loading can catch this.
    game.store().set("hero_facing", 7);
    game.tapCentre(*game.title().continueButtonUp);
    // This is where a quest would normally be on the stage; the title must still be there instead,
    // with Enter showing.
    game.frames(QuestGame::MIDDLE);
    EXPECT_FALSE(game.questRunning());
    EXPECT_TRUE(global::game_stage->contains(global::titleScreen.get()));
    EXPECT_TRUE(game.title().enterButtonUp->visible);
    EXPECT_TRUE(game.logged("facing"));
    EXPECT_EQ(game.store().get("hero_facing"), StoreValue(7));
    game.finishFade();
    // The title works on: Enter starts a new quest.
    game.enter();
    EXPECT_TRUE(game.questRunning());
}

TEST(SaveFailure, AFlushThatFailsIsLoggedShownAndNoContinueIsOffered) {
    QuestGame game;
    // A store that cannot reach any file: every flush fails.
    global::saveData = pf::LocalStore::openIn("/proc/no-such-place/hundred-deep", global::SAVE_NAME);
    // Confirms the premise: /proc takes no new directories, so there can be no file behind this
    // store.
    ASSERT_FALSE(global::saveData->hasFile());
    game.clearLog();
    game.enter();
    ASSERT_TRUE(game.questRunning());
    // Starting a quest already flushes the store, so the failure shows here and not first at the
    // exit.
    EXPECT_TRUE(game.logged("could not be written"));
    EXPECT_TRUE(global::saveClass->lastFlushFailed());
    game.finishFade();

    // An exit with a save, which offers Continue when the store can be written.
    global::windows->wait_for_exit_to_menu = true;
    global::titleScreen->fadeTransition(30);
    game.frames(QuestGame::MIDDLE + 1);
    ASSERT_FALSE(game.questRunning());
    EXPECT_TRUE(game.logged("the quest snapshot could not be written"));
    EXPECT_TRUE(game.title().enterButtonUp->visible) << "the file holds no quest to continue";
    EXPECT_FALSE(game.title().continueButtonUp->visible);
    EXPECT_TRUE(global::global_windows->numChildren() > 0) << "the player is told";
}

// A save that fails as a quest ends is told on the title once the tries are spent. Like
// every title window the message holds the title's buttons until its OK, so no quest can
// start under it and find its hero frozen by a message it cannot reach.
TEST(SaveFailure, AFailureToldOnTheTitleHoldsItsButtonsUntilOK) {
    QuestGame game;
    game.enter();
    ASSERT_TRUE(game.questRunning());
    game.finishFade();
    // Replaced once the quest is running, so entering it still used the working store and the
    // failure belongs to the exit.
    global::saveData = pf::LocalStore::openIn("/proc/no-such-place/hundred-deep", global::SAVE_NAME);
    global::windows->wait_for_exit_to_menu = true;
    global::titleScreen->fadeTransition(30);
    game.frames(QuestGame::MIDDLE + 1);
    ASSERT_FALSE(game.questRunning());
    game.finishFade();
    // One interval more than the tries take, so the last of them has failed and the message is up.
    game.frames(SaveData::RETRY_INTERVAL * (SaveData::RETRY_ATTEMPTS + 1));
    // Held by value, so the window and its OK button outlive their removal from the layer when OK
    // is tapped.
    const Ptr<pf::Container> message = global::global_windows->messages().msg_window;
    ASSERT_TRUE(message) << "the player is told";
    // The last child is drawn on top, so the message must not lie under another window.
    EXPECT_EQ(global::global_windows->getChildAt(global::global_windows->numChildren() - 1), message);
    EXPECT_FALSE(game.title().buttonsArmed());

    game.tapCentre(*game.title().enterButtonUp);
    // Enough frames for a quest to have appeared if the tap had counted.
    game.frames(QuestGame::MIDDLE);
    EXPECT_FALSE(game.title().fading());
    EXPECT_FALSE(game.questRunning());

    const pf::DisplayObject* ok = nullptr;
    // The button is recognised as the message's child that is itself a container; with several,
    // the last would be taken.
    for (const auto& child : message->children())
        if (dynamic_cast<const pf::Container*>(child.get())) ok = child.get();
    ASSERT_NE(ok, nullptr);
    // OK must both drop the message and arm the title's buttons again; the quest entered next
    // shows that no freeze was left on its hero.
    game.tapCentre(*ok);
    EXPECT_FALSE(global::global_windows->messages().msg_window);
    EXPECT_TRUE(game.title().buttonsArmed());
    game.enter();
    ASSERT_TRUE(game.questRunning());
    EXPECT_FALSE(global::hero->freeze_movement);
}

}  // namespace
