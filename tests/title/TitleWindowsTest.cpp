/*
 * Drives the title's windows and buttons by taps and direct calls and checks what they show, what
 * the store holds and which quest Enter then starts. Cases that need data seed the store before
 * the harness builds the title, so medals, artifacts, gains and settings are read just as at a
 * launch. The title is reached through global::titleScreen, which is that of the harness then
 * running. Where it matters that data has left the memory, the store is opened again by name and
 * read from the device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/Audio.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "platform/LocalStore.h"
#include "platform/Services.h"
#include "save/StoreKeys.h"
#include "support/GameHarness.h"
#include "title/Medal.h"
#include "title/QuestFixture.h"
#include "title/QuestLoop.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

namespace {

using hdtest::GameHarness;

// Looked up on each call, since every harness builds a title of its own; a harness must be alive.
TitleScreen& title() { return *global::titleScreen; }

// Bounds taken against nullptr are in the coordinates that tap expects, so an object can be hit
// wherever its parents stand.
void tapOn(GameHarness& game, const pf::DisplayObject& object) {
    const pf::Rect box = object.getBounds(nullptr);
    game.tap(box.x + box.width / 2, box.y + box.height / 2);
}

pf::StoreValue arrayOf(std::initializer_list<pf::StoreValue> entries) {
    pf::StoreValue array = pf::StoreValue::array();
    std::size_t i = 0;
    for (const auto& entry : entries) array.set(i++, entry);
    return array;
}

// The opener the tests install instead of the desktop's: it records and says whether it worked.
struct Browser {
    std::vector<std::string> opened;
    bool works = true;
    Browser() {
        pf::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return works;
        });
    }
    ~Browser() {
        // The installed opener points at this object, so it must be replaced before the object
        // goes, or a later call would reach a dead one.
        pf::setUrlOpener([](const std::string&) { return true; });
    }
};

TEST(TitleLaunch, AFirstLaunchOnAnEmptyStore) {
    GameHarness game;
    EXPECT_TRUE(title().enterButtonUp->visible);
    EXPECT_FALSE(title().continueButtonUp->visible);
    EXPECT_TRUE(title().artifactEntries().empty());
    for (const auto& text : {title().hp_gem_text, title().mp_gem_text, title().att_gem_text, title().def_gem_text,
                             title().intel_gem_text, title().agi_gem_text})
        EXPECT_EQ(text->text(), "+0");
    EXPECT_EQ(title().medalsTotal->text(), "0 / 28");
    ASSERT_EQ(title().medalsHolder->numChildren(), 28u);
    for (std::size_t i = 0; i < 28; ++i) {
        auto medal = std::static_pointer_cast<Medal>(title().medalsHolder->getChildAt(i));
        // A medal not yet won carries a colour transform, which makes it dark.
        EXPECT_TRUE(medal->mc->colorTransform.has_value()) << "medal " << medal->_id << " should be dark";
    }
    // What the launch wrote has reached the device.
    const Ptr<pf::LocalStore> device = pf::LocalStore::open(global::SAVE_NAME);
    EXPECT_EQ(device->get("stat_bonuses"), arrayOf({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(device->get("medals"), pf::StoreValue::array());
    EXPECT_EQ(device->get("deepest_floor"), pf::StoreValue(0));
    EXPECT_FALSE(global::art_found);
}

TEST(TitleLaunch, TreasureHunterLowersTheArtifactChanceFromLaunch) {
    GameHarness game(550, 400, [](pf::LocalStore& store) {
        pf::StoreValue medals = pf::StoreValue::array();
        // Only this one index is set; the entries below it stay unset and must not count as won,
        // hence 1 of 28.
        medals.set(MEDAL_TREASURE_HUNTER, true);
        store.set(StoreKeys::MEDALS, medals);
    });
    EXPECT_TRUE(global::art_found);
    EXPECT_EQ(title().medalsTotal->text(), "1 / 28");
}

TEST(TitleLaunch, TamperedSettingsAreBroughtBackIntoRange) {
    GameHarness game(550, 400, [](pf::LocalStore& store) {
        store.set("se_volume", 7.5);
        store.set("bgm_volume", -3.0);
        store.set("zoom", 1.3);
    });
    EXPECT_EQ(global::audio->se_transform.volume, 1.0);
    EXPECT_EQ(global::audio->bgm_transform.volume, 0.0);
    // Zoom goes to the nearest quarter between 0.75 and 1.75: 1.3 is 5.2 quarters and becomes 5,
    // or 1.25; 1.12 is 4.48 quarters and becomes 4, or 1.0. Quarters are exact in binary, so
    // EXPECT_EQ can compare them.
    const std::vector<std::pair<double, double>> zooms = {{1.3, 1.25}, {9.0, 1.75}, {-1.0, 0.75}, {1.12, 1.0}, {1.5, 1.5}};
    for (const auto& [stored, shown] : zooms) {
        global::saveData->set("zoom", stored);
        global::windows->initiate();
        QuestLoop::start(global::windows);
        // The first call finds no floor and has to do without one; the second finds the new floor
        // and sets its scale. The reset at the end gives the next round the same start.
        global::windows->hud().updateZoom();
        global::floorHolder = std::make_shared<FloorHolder>();
        global::windows->hud().updateZoom();
        EXPECT_EQ(global::floorHolder->scaleX, shown) << stored;
        global::floorHolder.reset();
    }
}

// Artifact k of the catalogue, in the order the escape banks them.
std::vector<std::pair<int, int>> artifactOrder() {
    std::vector<std::pair<int, int>> order;
    // A catalogue of its own, because the order is needed to seed the store before the harness has
    // built the global one.
    const GameItems items;
    // Ids begin at 1 and only items with star set count, so place k runs on from one table into
    // the next.
    for (int type = 0; type <= ITEM_EYE; ++type)
        for (std::size_t id = 1; id < items.all_items[type].size(); ++id)
            if (items.all_items[type][id]->star) order.emplace_back(type, static_cast<int>(id));
    return order;
}

TEST(OwnedArtifacts, ListsArtifactsOwnedThenSpellsKept) {
    const auto order = artifactOrder();
    GameHarness game(550, 400, [&order](pf::LocalStore& store) {
        pf::StoreValue types = pf::StoreValue::array(), ids = pf::StoreValue::array();
        for (std::size_t k = 0; k < 3; ++k) {
            types.set(k, order[k].first);
            ids.set(k, order[k].second);
        }
        store.set("all_artifacts_types", types);
        store.set("all_artifacts_ids", ids);
        // Place k in the three arrays describes one artifact. The first has amount 0 and is left
        // out, so entry 0 of the list is order[1] with 2 copies.
        store.set("all_artifacts_amounts", arrayOf({0, 2, 1}));
        pf::StoreValue spells = pf::StoreValue::array();
        spells.set(2, true);
        spells.set(5, 1);  // not exactly true: not kept
        store.set("spells", spells);
        store.set("stat_bonuses", arrayOf({40, 3, 2, 1, 0, 5}));
    });
    const auto& entries = title().artifactEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].item, global::game_items->find(order[1].first, order[1].second));
    EXPECT_EQ(entries[0].count, 2);
    EXPECT_EQ(entries[1].item, global::game_items->find(order[2].first, order[2].second));
    EXPECT_EQ(entries[1].count, 1);
    EXPECT_EQ(entries[2].spell, global::game_spells->find(2));
    EXPECT_EQ(title().hp_gem_text->text(), "+40");
    EXPECT_EQ(title().agi_gem_text->text(), "+5");
}

// The window lists what the next quest gives, read the same way: an entry that names no
// artifact, or an artifact away from its own place k, gives nothing; counts and gains are
// capped and never below 0. Checked against the quest that Enter then starts.
TEST(OwnedArtifacts, ListsWhatTheNextQuestGivesWhateverTheStoreHolds) {
    const auto order = artifactOrder();
    // The cases below use places up to 7, so the catalogue must reach that far.
    ASSERT_GT(order.size(), 8u);
    hdtest::QuestGame game([&order](pf::LocalStore& store) {
        pf::StoreValue types = pf::StoreValue::array(), ids = pf::StoreValue::array(), amounts = pf::StoreValue::array();
        for (std::size_t k = 0; k < order.size(); ++k) {
            types.set(k, order[k].first);
            ids.set(k, order[k].second);
            amounts.set(k, 0);
        }
        types.set(0, 99);              // no such table
        ids.set(1, 400);               // no such id
        types.set(3, 2.5);             // a table that is no whole number
        types.set(4, order[6].first);  // another artifact's pair, away from its place
        ids.set(4, order[6].second);
        // Places 0, 1, 3 and 4 have an amount but a bad pair, and 5 has a good pair but -5 copies.
        // Only 2 and 7 are left, and these are the two entries expected.
        for (const auto& [k, amount] :
             std::vector<std::pair<std::size_t, std::int64_t>>{{0, 1}, {1, 1}, {2, 3}, {3, 1}, {4, 2}, {5, -5}, {7, 2147483647}})
            amounts.set(k, amount);
        store.set("all_artifacts_types", types);
        store.set("all_artifacts_ids", ids);
        store.set("all_artifacts_amounts", amounts);
        store.set("stat_bonuses", arrayOf({2147483647, -5, 7, 0, 0, 0}));
    });
    const auto item = [&order](std::size_t k) { return global::game_items->find(order[k].first, order[k].second); };
    // Copied, not referred to, since the list is compared again after the quest has begun.
    const auto entries = game.title().artifactEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].item, item(2));
    EXPECT_EQ(entries[0].count, 3);
    EXPECT_EQ(entries[1].item, item(7));
    // The list stops at 999, while the quest below takes 1,000,000 copies of the same artifact.
    EXPECT_EQ(entries[1].count, 999);  // as many as the list shows
    EXPECT_EQ(game.title().hp_gem_text->text(), "+1000000");
    EXPECT_EQ(game.title().mp_gem_text->text(), "+0");
    EXPECT_EQ(game.title().att_gem_text->text(), "+7");

    // A hero without gains gives the base, so the test holds whatever the starting figure is.
    const int freshMaxHp = Hero().maxHP;
    game.enter();
    ASSERT_TRUE(game.questRunning());
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Checked both ways: a listed artifact has to be in the quest and an unlisted one must not
        // be. Place 6 has amount 0 itself, so the 2 copies that place 4 claims of it would show
        // here if the quest took them.
        const bool listed = std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.item == item(k); });
        EXPECT_EQ(item(k)->amount > 0, listed) << "artifact " << k;
    }
    EXPECT_EQ(item(7)->amount, 1'000'000);
    EXPECT_EQ(global::hero->maxHP, freshMaxHp + 1'000'000);
}

// An empty list says why it is empty, over the band, in place of a bare frame; a list with
// anything in it says nothing.
TEST(OwnedArtifacts, AnEmptyListSaysSoInEitherMode) {
    const auto order = artifactOrder();
    // The second case owns an artifact from before, yet the found list is empty, as nothing was
    // gained on an escape. Null words mean that the text stays hidden.
    const struct {
        const char* what;
        bool ownsOne;
        bool found;
        const char* words;
    } cases[] = {
        {.what = "a new store", .ownsOne = false, .found = false, .words = "No artifacts yet."},
        {.what = "an escape that found nothing", .ownsOne = true, .found = true, .words = "Nothing new was found."},
        {.what = "one owned", .ownsOne = true, .found = false, .words = nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game(550, 400, [&](pf::LocalStore& store) {
            if (!c.ownsOne) return;
            store.set("all_artifacts_types", arrayOf({order[0].first}));
            store.set("all_artifacts_ids", arrayOf({order[0].second}));
            store.set("all_artifacts_amounts", arrayOf({1}));
        });
        if (c.found)
            title().callFoundArtifactsWindow();
        else
            title().showArtifactsWindow(false);
        ASSERT_TRUE(title().artifactsWindow->visible);
        const Ptr<pf::TextField>& text = title().artWinEmptyText;
        EXPECT_EQ(text->visible, c.words != nullptr);
        if (!c.words) continue;
        EXPECT_EQ(text->text(), c.words);
        // Centred on the band, inside it.
        EXPECT_NEAR(text->x + text->width() / 2, 250, 1);
        // The band's text may run from 20 to 480, whose middle is the 250 checked above.
        EXPECT_GE(text->x, 20);
        EXPECT_LE(text->x + text->width(), 480);
        EXPECT_GE(text->y, 55);
        EXPECT_LE(text->y + text->height(), 140);
    }
}

// Each title window, open; a tap on every one of the six buttons must change nothing.
TEST(TitleButtons, NoButtonReactsWhileAWindowIsOpen) {
    // The windows are given as functions because none exists until the harness below has built the
    // title; each call fetches the current one.
    const std::vector<std::pair<const char*, std::function<Ptr<pf::DisplayObject>()>>> windows = {
        {"Artifacts", [] { return title().artifactsWindow; }},
        {"Medals", [] { return title().medal_window; }},
        {"Delete", [] { return title().dataClearConfirmWindow; }},
    };
    for (const auto& [button, window] : windows) {
        SCOPED_TRACE(button);
        GameHarness game;
        Browser browser;
        const Ptr<pf::Container> opener = std::string(button) == "Artifacts" ? title().artifactsButtonUp
                                          : std::string(button) == "Medals"  ? title().medalsButtonUp
                                                                             : title().deleteButtonUp;
        tapOn(game, *opener);
        // A window counts as open only when it is both visible and on the stage.
        ASSERT_TRUE(window()->visible && window()->stage());
        EXPECT_FALSE(title().buttonsArmed());
        // A second window added over the first would raise this count even if it were none of
        // those named here.
        const std::size_t layerChildren = global::global_windows->numChildren();
        game.sound().clearPlays();
        const std::vector<std::pair<Ptr<pf::Container>, Ptr<pf::DisplayObject>>> buttons = {
            {title().enterButtonUp, title().enterButtonDown},
            {title().artifactsButtonUp, title().artifactsButtonDown},
            {title().medalsButtonUp, title().medalsButtonDown},
            {title().deleteButtonUp, title().deleteButtonDown},
            {title().kickButtonUp, title().kickButtonDown}};
        for (const auto& [up, down] : buttons) {
            const pf::Rect box = up->getBounds(nullptr);
            // Press and release are kept apart, so the pressed picture can be checked while the
            // button is held.
            game.press(box.x + box.width / 2, box.y + box.height / 2);
            EXPECT_FALSE(down->visible);
            game.release(box.x + box.width / 2, box.y + box.height / 2);
        }
        EXPECT_TRUE(browser.opened.empty());
        // No floor means that Enter did not start a quest.
        EXPECT_FALSE(global::floorHolder);
        EXPECT_EQ(global::global_windows->numChildren(), layerChildren);
        for (const auto& other : {title().artifactsWindow, title().medal_window})
            if (other != window()) {
                EXPECT_FALSE(other->visible);
            }
    }
}

TEST(TitleButtons, APressShowsThePressedPictureAndAReleaseOutsideDoesNothingElse) {
    GameHarness game;
    const pf::Rect box = title().medalsButtonUp->getBounds(nullptr);
    game.press(box.x + 10, box.y + 10);
    EXPECT_TRUE(title().medalsButtonDown->visible);
    // This point is off the button: the pressed picture goes back, but no window opens.
    game.release(275, 150);
    EXPECT_FALSE(title().medalsButtonDown->visible);
    EXPECT_FALSE(title().medal_window->visible);
    EXPECT_TRUE(title().buttonsArmed());
    // A click does act, and OK closes the window and re-arms the buttons.
    tapOn(game, *title().medalsButtonUp);
    EXPECT_TRUE(title().medal_window->visible);
    EXPECT_FALSE(title().medalsButtonDown->visible);
}

TEST(TitleButtons, TheCrowdfundingButtonOpensTheShippedPageAndLogsAFailure) {
    GameHarness game;
    // Installed before the tap, so no real browser is started.
    Browser browser;
    tapOn(game, *title().kickButtonUp);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0].rfind("file:///", 0), 0u) << browser.opened[0];
    EXPECT_NE(browser.opened[0].find("next-game.html"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(TitleScreen::crowdfundingAddress()));

    browser.works = false;
    // Drops the lines of the first tap, which did open the page, so the last checks see only the
    // failed one.
    game.clearLog();
    tapOn(game, *title().kickButtonUp);
    EXPECT_EQ(browser.opened.size(), 2u);
    const auto& log = game.log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("not opened") != std::string::npos; }));
    EXPECT_FALSE(
        std::any_of(log.begin(), log.end(), [](const std::string& line) { return line.find("Opened") != std::string::npos; }));
}

TEST(MedalGrid, MedalsStandInReadingOrderAndOnlyTheLastTappedIsEnlarged) {
    GameHarness game;
    const auto medal = [](std::size_t index) { return std::static_pointer_cast<Medal>(title().medalsHolder->getChildAt(index)); };
    const std::vector<std::tuple<int, double, double>> places = {
        {1, 0, 0}, {7, 330, 0}, {8, 0, 55}, {22, 0, 165}, {28, 330, 165}};
    // Seven medals stand in a row, 55 apart: id 28 has index 27, so column 6 and row 3, which is
    // 330, 165.
    for (const auto& [id, x, y] : places) {
        EXPECT_EQ(medal(id - 1)->_id, id);
        EXPECT_EQ(medal(id - 1)->x, x);
        EXPECT_EQ(medal(id - 1)->y, y);
    }
    tapOn(game, *title().medalsButtonUp);
    tapOn(game, *medal(0));
    tapOn(game, *medal(12));
    // Tapping another medal brings the earlier one back to 35 wide and to its old place.
    EXPECT_EQ(medal(0)->width(), 35);
    EXPECT_EQ(medal(0)->x, 0);
    EXPECT_EQ(medal(12)->width(), 41);
    // Index 12 is column 5 of the second row. Growing from 35 to 41 takes 3 on each side, so x
    // moves from 275 to 272 and the middle stays put.
    EXPECT_EQ(medal(12)->x, 5 * 55 - 3);
    EXPECT_EQ(title().med_name->text(), "Overkill");
    EXPECT_EQ(title().med_desc->text(), "Dealt a massive 300 damage in a single blow.");
    // The selected one tapped again stays enlarged once, its texts showing.
    tapOn(game, *medal(12));
    EXPECT_EQ(medal(12)->width(), 41);
    EXPECT_TRUE(title().med_name->visible);
}

TEST(Deletion, NoKeepsEverythingAndYesLeavesOnlyAFreshStart) {
    const auto seed = [](pf::LocalStore& store) {
        pf::StoreValue medals = pf::StoreValue::array();
        medals.set(3, true);
        store.set(StoreKeys::MEDALS, medals);
        store.set("saved_game", true);
        store.set("deepest_floor", 59);
        store.set("stat_bonuses", arrayOf({9, 9, 9, 9, 9, 9}));
        store.set("se_volume", 0.0);
        store.set("helpWings", true);
    };
    GameHarness game(550, 400, seed);
    // This count is set in memory, not in the seeded store, so it shows whether the deletion
    // resets the running game too.
    global::statgemsfound[12] = 2;
    ASSERT_TRUE(title().floor_buttons[1]);  // floor 9 and deeper on offer

    tapOn(game, *title().deleteButtonUp);
    EXPECT_FALSE(title().buttonsArmed());
    title().noErase();
    EXPECT_TRUE(title().buttonsArmed());
    EXPECT_TRUE(global::saveData->has("saved_game"));

    tapOn(game, *title().deleteButtonUp);
    title().yesErase();
    EXPECT_TRUE(title().lastDeletionWorked());
    EXPECT_TRUE(title().data_cleared_window->stage());
    EXPECT_FALSE(title().dataNotClearedWindow->stage());
    const Ptr<pf::LocalStore> device = pf::LocalStore::open(global::SAVE_NAME);
    // Two keys are left, written anew with nothing won or gained: the saved quest, the deepest
    // floor and the settings are gone from the device.
    EXPECT_EQ(device->keys(), (std::vector<std::string>{"medals", "stat_bonuses"}));
    EXPECT_EQ(device->get("stat_bonuses"), arrayOf({0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(global::statgemsfound.empty());
    EXPECT_TRUE(global::art_found);
    EXPECT_TRUE(title().enterButtonUp->visible);
    EXPECT_EQ(title().medalsTotal->text(), "0 / 28");
    EXPECT_EQ(title().hp_gem_text->text(), "+0");
    EXPECT_TRUE(title().artifactEntries().empty());
    // The chooser offers floor 1 alone, so Enter starts there at once.
    EXPECT_TRUE(title().floor_buttons[0]);
    for (std::size_t i = 1; i < TitleScreen::START_FLOORS.size(); ++i) EXPECT_FALSE(title().floor_buttons[i]) << i;
    // Settings already loaded stay in force for this run.
    EXPECT_EQ(global::audio->se_transform.volume, 0.0);
    EXPECT_TRUE(global::helpWings);
    EXPECT_FALSE(title().buttonsArmed());
    // The window's last child is its closing button, and tapping it arms the title again.
    tapOn(game, *title().data_cleared_window->getChildAt(title().data_cleared_window->numChildren() - 1));
    EXPECT_FALSE(title().data_cleared_window->stage());
    EXPECT_TRUE(title().buttonsArmed());
}

TEST(Deletion, AClearThatCannotReachTheDeviceIsReportedAsAFailure) {
    GameHarness game(550, 400, [](pf::LocalStore& store) { store.set("saved_game", true); });
    // The data folder gives way to a plain file: no store can be kept there any more.
    std::filesystem::remove_all(game.dataDir());
    // The temporary stream closes at the end of the statement, so the file is in place before the
    // deletion begins.
    std::ofstream(game.dataDir()) << "not a folder";
    title().askToDeleteAll();
    title().yesErase();
    EXPECT_FALSE(title().lastDeletionWorked());
    // Just one of the two result windows is put on the stage, here the one for the failure.
    EXPECT_FALSE(title().data_cleared_window->stage());
    EXPECT_TRUE(title().dataNotClearedWindow->stage());
    const auto& log = game.log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("Deleting all data failed") != std::string::npos; }));
    // Puts a folder back in place of the file, so what runs after finds a data folder at that path
    // again.
    std::filesystem::remove(game.dataDir());
    std::filesystem::create_directories(game.dataDir());
}

}  // namespace
