#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "app/RunProbe.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/MapObject.h"
#include "platform/LocalStore.h"
#include "proof/BotStores.h"
#include "proof/FileBytes.h"
#include "title/QuestFixture.h"

namespace {

namespace fs = std::filesystem;
using hdtest::BotStores;
using hdtest::KeptStore;
using hdtest::QuestGame;
using hdtest::readBytes;
using hdtest::writeBytes;

constexpr std::uint64_t BOT_SEED = 1;
constexpr std::size_t PLAYED_ON = 20;  // damaged stores per shard that the bot plays on
constexpr long PLAY_ON_FRAMES = 1500;

fs::path storeFile(const std::string& folder) { return fs::path(folder) / pf::LocalStore::fileNameFor(global::SAVE_NAME); }

std::string freshFolder(const std::string& name) {
    std::string pattern = (fs::temp_directory_path() / ("hundred-deep-" + name + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Thousands of flushes: on memory-backed storage where the machine has it. A damaged file
// needs no disk to be tested, and the flushes' syncs then cost nothing.
void onMemoryStorage() {
    if (fs::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
}

// The game booted on a store's bytes, as a launch would find them; `edit` may damage the
// file first, and `damaged` receives the bytes the game was given.
std::unique_ptr<QuestGame> bootOn(const std::string& bytes, const std::function<void(const std::string&)>& edit,
                                  std::string& damaged) {
    return std::make_unique<QuestGame>([&](pf::LocalStore& store) {
        // The harness's store is empty; the kept one replaces its file before the game reads it.
        const std::string folder = fs::path(store.path()).parent_path().string();
        writeBytes(storeFile(folder), bytes);
        if (edit) edit(folder);
        damaged = readBytes(storeFile(folder));
    });
}

// True when some file of the folder holds exactly these bytes.
bool keptWhole(const std::string& folder, const std::string& bytes) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && readBytes(entry.path()) == bytes) return true;
    return false;
}

bool continueOffered(QuestGame& game) { return game.title().continueButtonUp && game.title().continueButtonUp->visible; }

// After Continue: the quest on the stage is the one the store holds, value for value.
void expectContinuedAsSaved(QuestGame& game) {
    ASSERT_TRUE(game.questRunning()) << "Continue was offered but no quest began";
    const pf::LocalStore& store = game.store();
    auto stored = [&](const char* key) { return store.get(key).asInt(-1); };
    const Hero& hero = *global::hero;
    EXPECT_EQ(global::current_floor, stored("current_floor"));
    EXPECT_EQ(global::current_tileset, stored("current_tileset"));
    EXPECT_EQ(global::gold, stored("gold"));
    EXPECT_EQ(hero.hp, stored("hp"));
    EXPECT_EQ(hero.mp, stored("mp"));
    EXPECT_EQ(hero.maxHP, stored("maxHP"));
    EXPECT_EQ(hero.maxMP, stored("maxMP"));
    EXPECT_EQ(hero.grid_x, stored("hero_grid_x"));
    EXPECT_EQ(hero.grid_y, stored("hero_grid_y"));
}

// The stores the suite's set-up test kept from the bot's run, or, for a shard run on its
// own, the same run played here.
const std::vector<KeptStore>& botStores() {
    static const std::vector<KeptStore> stores = [] {
        std::vector<KeptStore> kept = BotStores::read(HD_BOT_STORES_DIR);
        if (!kept.empty()) return kept;
        const std::string folder = freshFolder("bot-stores");
        std::vector<std::string> logged;
        kept = BotStores::play(BOT_SEED, folder + "/data", logged);
        fs::remove_all(folder);
        return kept;
    }();
    return stores;
}

// The seeded bot from a fresh store reaches every moment worth keeping, and the game takes
// each store it saved back as saved: Continue is offered exactly where a snapshot was saved,
// and loads that snapshot. The stores are kept for the damaged-save shards.
TEST(BotStores, EveryStoreTheBotSavedContinuesAsSaved) {
    onMemoryStorage();
    const std::string folder = freshFolder("bot-stores");
    ASSERT_FALSE(folder.empty());
    std::vector<std::string> logged;
    const std::vector<KeptStore> stores = BotStores::play(BOT_SEED, folder + "/data", logged);
    fs::remove_all(folder);
    for (const auto& line : logged) ADD_FAILURE() << "the bot's run logged: " << line;
    std::vector<std::string> reached;
    for (const auto& store : stores) {
        reached.push_back(store.moment);
        std::printf("%s at frame %ld\n", store.moment.c_str(), store.frame);
    }
    ASSERT_EQ(reached, BotStores::moments())
        << "the bot's run did not reach every moment in " << BotStores::FRAME_LIMIT << " frames";

    struct Case {
        const char* moment;
        bool continuable;
    };
    for (const Case c : {Case{"floor-1", false}, Case{"first-descent", true}, Case{"fights-and-treasure", true},
                         Case{"deepest-save", true}, Case{"quest-over", false}, Case{"next-quest-save", true}}) {
        SCOPED_TRACE(c.moment);
        const auto store = std::find_if(stores.begin(), stores.end(), [&](const KeptStore& s) { return s.moment == c.moment; });
        std::string bytes;
        std::unique_ptr<QuestGame> game = bootOn(store->bytes, {}, bytes);
        std::string why;
        EXPECT_EQ(continueOffered(*game), c.continuable);
        if (c.continuable) {
            EXPECT_TRUE(global::saveClass->validateSnapshot(&why)) << why;
        }
        EXPECT_TRUE(game->log().empty()) << game->log().front();
        if (!continueOffered(*game)) continue;
        game->enter();
        game->finishFade();
        expectContinuedAsSaved(*game);
    }
    BotStores::write(stores, HD_BOT_STORES_DIR);
}

// One seeded mutation of a value: its kind changed, out of range (far out or just past an
// edge), an array made too long, too short or nested too deep, or an entry of it changed the
// same ways.
pf::StoreValue mutateValue(const pf::StoreValue& value, std::mt19937_64& rng, int depth = 0) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int kind = pick(13);
    if (value.isArray() && value.size() > 0 && kind < 4 && depth < 3) {
        pf::StoreValue copy = value;
        const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(value.size())));
        copy.set(at, mutateValue(value.at(at), rng, depth + 1));
        return copy;
    }
    switch (kind) {
        case 4: return pf::StoreValue(true);
        case 5: return pf::StoreValue(static_cast<std::int64_t>(rng()));  // any 64-bit number
        case 6: return pf::StoreValue(-1 - pick(1000));
        case 7: return pf::StoreValue(pick(2) ? 1e300 : -0.5);
        case 8: {  // far too long
            pf::StoreValue long_ = pf::StoreValue::array();
            const int n = 100 + pick(5000);
            for (int i = 0; i < n; ++i) long_.append(pick(3) == 0 ? pf::StoreValue() : pf::StoreValue(pick(200) - 50));
            return long_;
        }
        case 9: {  // too short
            pf::StoreValue short_ = pf::StoreValue::array();
            for (std::size_t i = 0; i + 1 < value.size() / 2; ++i) short_.append(value.at(i));
            return short_;
        }
        case 10: {  // nested too deep
            pf::StoreValue deep = pf::StoreValue(1);
            const int levels = 5 + pick(300);
            for (int i = 0; i < levels; ++i) deep = pf::StoreValue(pf::StoreValue::Array{deep});
            return deep;
        }
        case 11: {  // at or just past an edge: the value nudged, the far ends of play, an int's limits
            constexpr std::int64_t EDGES[] = {0,
                                              1,
                                              -1'000'000,
                                              1'000'000,
                                              1'000'001,
                                              1'000'000'000,
                                              1'000'000'001,
                                              std::numeric_limits<std::int32_t>::max(),
                                              std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1,
                                              std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int64_t>::min()};
            if (value.isInt() && pick(2)) return pf::StoreValue(value.asInt() + pick(7) - 3);
            return pf::StoreValue(EDGES[pick(static_cast<int>(std::size(EDGES)))]);
        }
        default: return pf::StoreValue::array();
    }
}

// A mutation of the whole store, as a file: keys changed or removed through the store, or the
// file's bytes truncated, overwritten, or damaged in place here and there or a page at a time.
void mutateStore(const std::string& folder, std::mt19937_64& rng) {
    const fs::path file = storeFile(folder);
    const int kind = static_cast<int>(rng() % 11);
    if (kind < 6) {
        Ptr<pf::LocalStore> store = pf::LocalStore::openIn(folder, global::SAVE_NAME);
        const std::vector<std::string> keys = store->keys();
        const int changes = 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < changes && !keys.empty(); ++i) {
            const std::string& key = keys[rng() % keys.size()];
            if (rng() % 5 == 0) {
                store->remove(key);
            } else {
                store->set(key, mutateValue(store->get(key), rng));
            }
        }
        store->flush();
        return;
    }
    std::string bytes = readBytes(file);
    if (bytes.empty()) return;
    if (kind == 6) {
        bytes.resize(rng() % bytes.size());
    } else if (kind == 7) {
        for (char& c : bytes) c = static_cast<char>(rng());
    } else if (kind < 10) {  // a few bytes here and there
        const int flips = 1 + static_cast<int>(rng() % 40);
        for (int i = 0; i < flips; ++i) bytes[rng() % bytes.size()] = static_cast<char>(rng());
    } else {  // one page of the database, or a run within it, zeroed or filled with garbage
        const std::size_t page = 4096;
        const std::size_t pages = (bytes.size() + page - 1) / page;
        const std::size_t start = (rng() % pages) * page + (rng() % 2 ? 0 : rng() % page);
        const std::size_t end = std::min(bytes.size(), (start / page + 1) * page);
        const bool zeros = rng() % 2;
        for (std::size_t i = start; i < end; ++i) bytes[i] = zeros ? '\0' : static_cast<char>(rng());
    }
    writeBytes(file, bytes);
}

// Taps at the map's monsters and treasure (anywhere when none is on the screen), so the
// quest's steps, fights and windows run on what was loaded. True when a fight began.
bool wander(QuestGame& game, std::mt19937_64& rng) {
    bool fought = false;
    for (int i = 0; i < 3; ++i) {
        std::vector<pf::Point> targets;
        for (const auto& column : global::floor_objects)
            for (const auto& object : column)
                if (const auto* thing = dynamic_cast<const MapObject*>(object.get()); thing && !thing->gone && thing->parent()) {
                    const pf::Rect box = thing->getBounds(&game.stage());
                    const pf::Point middle{box.x + box.width / 2, box.y + box.height / 2};
                    if (middle.x > 0 && middle.x < 550 && middle.y > 0 && middle.y < 400) targets.push_back(middle);
                }
        const pf::Point at = targets.empty() ? pf::Point{static_cast<double>(rng() % 550), static_cast<double>(rng() % 400)}
                                             : targets[rng() % targets.size()];
        game.tap(at.x, at.y);
        for (int f = 0; f < 40; ++f) {
            game.frames(1);
            fought = fought || global::battle;
        }
    }
    return fought;
}

// The bot on a store it must continue, given whole and edited first when `edit` is set: it
// presses Continue, and the quest loaded from those values goes on through steps, fights and
// windows with the game's invariants holding every frame. Nothing is logged but what the
// store says of a damaged file, and then a copy of that file is kept in the data folder. True
// when a fight began.
bool continueAndPlay(const std::string& bytes, const std::function<void(pf::LocalStore&)>& edit, std::uint64_t seed,
                     long frames) {
    const std::string folder = freshFolder("played-on");
    const std::string data = folder + "/data";
    fs::create_directories(data);
    writeBytes(storeFile(data), bytes);
    std::int64_t savedFloor = 0;
    {
        Ptr<pf::LocalStore> store = pf::LocalStore::openIn(data, global::SAVE_NAME);
        if (edit) edit(*store);
        EXPECT_TRUE(store->flush());
        savedFloor = store->get("current_floor").asInt(-1);
    }
    int firstFloor = 0;
    bool battle = false;
    std::vector<std::string> logged;
    const bool sound = BotStores::run(
        seed, data, frames,
        [&](long) {
            if (firstFloor == 0 && app::questShowing()) firstFloor = global::current_floor;
            battle = battle || (app::questShowing() && global::battle);
            return true;
        },
        logged);
    EXPECT_TRUE(sound);
    EXPECT_EQ(firstFloor, savedFloor) << "the bot did not continue the saved quest";
    // A file that proves damaged only when written to may have taken the flushes before it.
    bool storeSpoke = false;
    for (const auto& line : logged) {
        if (line.rfind("Local store ", 0) == 0) {
            storeSpoke = true;
        } else {
            ADD_FAILURE() << line;
        }
    }
    bool setAside = false;
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) setAside = true;
    if (storeSpoke) {
        EXPECT_TRUE(setAside) << "the store gave up a damaged file without keeping it: " << logged.front();
    }
    fs::remove_all(folder);
    return battle;
}

// Values at the far ends of what the check lets through, set in a store the bot saved deep in
// its quest and played on by the bot: a hero who strikes, is struck or acts at a million, a
// purse and a pack a billion strong. Every case must continue, fight and keep the invariants.
TEST(DamagedSaves, ValuesAtTheFarEndsOfTheCheckStillPlay) {
    onMemoryStorage();
    const std::vector<KeptStore>& stores = botStores();
    ASSERT_EQ(stores.size(), BotStores::moments().size());
    const KeptStore& deep = stores[3];
    ASSERT_EQ(deep.moment, "deepest-save");
    using Edit = std::function<void(pf::LocalStore&)>;
    auto each = [](std::vector<const char*> keys, std::int64_t value) {
        return Edit([keys, value](pf::LocalStore& s) {
            for (const char* key : keys) s.set(key, pf::StoreValue(value));
        });
    };
    constexpr std::int64_t BIG = 1'000'000, HUGE_COUNT = 1'000'000'000;
    const struct {
        const char* name;
        Edit edit;
    } cases[] = {
        {"a million in attack", each({"att", "intel", "elem_att_fire", "elem_att_water", "elem_att_air", "elem_att_earth"}, BIG)},
        {"a million against defence", each({"def", "elem_def_fire", "elem_def_water", "elem_def_air", "elem_def_earth"}, -BIG)},
        {"a million in defence", each({"def", "elem_def_fire", "elem_def_water", "elem_def_air", "elem_def_earth"}, BIG)},
        {"a million in agility", each({"agi"}, BIG)},
        {"a million against agility", each({"agi", "att", "intel"}, -BIG)},
        // A hero who acts once in half a million frames and is struck for a million: the bot's
        // forecast of such fights runs past an int, and its way round them must still end.
        {"a million against agility, defence and intelligence", each({"agi", "def", "intel"}, -BIG)},
        {"a million hit points and magic", each({"hp", "maxHP", "mp", "maxMP"}, BIG)},
        {"one hit point of a million",
         [](pf::LocalStore& s) {
             s.set("hp", pf::StoreValue(1));
             s.set("maxHP", pf::StoreValue(BIG));
         }},
        {"a billion gold", each({"gold"}, HUGE_COUNT)},
        {"a billion gold held and in every bag on the floor",
         [](pf::LocalStore& s) {
             s.set("gold", pf::StoreValue(HUGE_COUNT));
             pf::StoreValue types = s.get("floor_objects_types"), contents = s.get("floor_objects_item_types");
             for (std::size_t x = 0; x < types.size(); ++x) {
                 pf::StoreValue column = contents.at(x);
                 for (std::size_t y = 0; y < types.at(x).size(); ++y)
                     if (types.at(x).at(y).asInt(-1) == 2) column.set(y, pf::StoreValue(HUGE_COUNT));
                 contents.set(x, column);
             }
             s.set("floor_objects_item_types", contents);
         }},
        {"a billion of every item held",
         [](pf::LocalStore& s) {
             pf::StoreValue held = s.get("all_items");
             for (std::size_t type = 0; type < held.size(); ++type) {
                 pf::StoreValue table = held.at(type);
                 for (std::size_t id = 1; id < table.size(); ++id) table.set(id, pf::StoreValue(HUGE_COUNT));
                 held.set(type, table);
             }
             s.set("all_items", held);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(continueAndPlay(deep.bytes, c.edit, 7, PLAY_ON_FRAMES * 2)) << "no fight began";
    }
}

// Ten thousand seeded mutations of the bot's stores in ten shards: the game starts on each
// damaged store, presses Continue when offered and otherwise starts a new quest on what the
// store banks. Nothing crashes (the sanitizers watch); Continue is offered exactly when the
// snapshot passes the check and then loads it; and whenever the store had to set a file's
// content aside, those bytes are still in the data folder whole.
class DamagedSavesTest : public ::testing::TestWithParam<int> {};

TEST_P(DamagedSavesTest, EveryMutationStartsCleanly) {
    onMemoryStorage();
    const std::vector<KeptStore>& stores = botStores();
    ASSERT_EQ(stores.size(), BotStores::moments().size());
    std::mt19937_64 rng(0xda3a9edull + static_cast<std::uint64_t>(GetParam()));
    int continued = 0;
    int keptAside = 0;
    int fights = 0;
    std::vector<std::string> toPlay;
    for (int round = 0; round < 1000; ++round) {
        const KeptStore& base = stores[rng() % stores.size()];
        SCOPED_TRACE("shard " + std::to_string(GetParam()) + " mutation " + std::to_string(round) + " of the store at " +
                     base.moment);
        std::string damaged;
        std::unique_ptr<QuestGame> game = bootOn(
            base.bytes, [&](const std::string& folder) { mutateStore(folder, rng); }, damaged);

        const bool storeComplained = std::any_of(game->log().begin(), game->log().end(),
                                                 [](const std::string& line) { return line.rfind("Local store ", 0) == 0; });
        if (storeComplained) {
            EXPECT_TRUE(keptWhole(game->dataDir(), damaged))
                << "the store set a damaged file's content aside and lost it: " << game->log().front();
            ++keptAside;
        }

        const pf::StoreValue saved = game->store().get("saved_game");
        std::string why;
        const bool passes = global::saveClass->validateSnapshot(&why);
        const bool offered = continueOffered(*game);
        EXPECT_EQ(offered, saved.isBool() && saved.asBool() && passes) << (passes ? "a snapshot that passes" : why);
        if (offered) {
            if (damaged != base.bytes && toPlay.size() < PLAYED_ON) toPlay.push_back(damaged);
            game->enter();
            game->finishFade();
            expectContinuedAsSaved(*game);
            ++continued;
        } else {
            game->tapCentre(*game->title().enterButtonUp);
            game->frames(2);
            if (game->title().floor_window && game->title().floor_window->visible) {
                std::vector<const pf::Container*> floors;
                for (std::size_t i = 0; i < TitleScreen::START_FLOORS.size(); ++i)
                    if (game->title().floor_buttons[i]) floors.push_back(game->title().floor_buttons[i].get());
                ASSERT_FALSE(floors.empty()) << "the starting-floor chooser offers no floor";
                game->tapCentre(*floors[rng() % floors.size()]);
            }
            game->frames(QuestGame::MIDDLE);
            game->finishFade();
            EXPECT_TRUE(game->questRunning()) << "Enter began no quest";
        }
        if (wander(*game, rng)) ++fights;
        if (HasFailure()) break;
    }
    // A few of the damaged stores that Continue was offered for, played on by the bot.
    int foughtOn = 0;
    for (std::size_t i = 0; i < toPlay.size() && !HasFailure(); ++i) {
        SCOPED_TRACE("shard " + std::to_string(GetParam()) + ", damaged store played on " + std::to_string(i));
        if (continueAndPlay(toPlay[i], {}, static_cast<std::uint64_t>(GetParam() * 100) + i, PLAY_ON_FRAMES)) ++foughtOn;
    }
    std::printf("%d of 1000 continued, %d damaged files kept aside, %d fights; %d fights in %zu quests played on\n", continued,
                keptAside, fights, foughtOn, toPlay.size());
    EXPECT_GT(continued, 0) << "no mutation left a snapshot that could be continued";
    EXPECT_GT(keptAside, 0) << "no mutation damaged the file";
}

INSTANTIATE_TEST_SUITE_P(Shards, DamagedSavesTest, ::testing::Range(0, 10));

}  // namespace
