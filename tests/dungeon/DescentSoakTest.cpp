// A whole quest walked from floor 1 down to the final boss on floor 100 through the game's own
// taps: every floor's layout, area, floor text, music and descent count are checked on the way,
// and nothing may leak once the game is torn down.
//
// Set HD_SOAK_SHOTS to a folder to have a picture written on arrival at each floor that opens
// an area, a merchant floor or a chest room (for looking at, not compared).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "battle/Battle.h"
#include "core/Audio.h"
#include "core/MusicTable.h"
#include "core/SoundIds.h"
#include "dungeon/AreaStyle.h"
#include "dungeon/Monster.h"
#include "dungeon/WalkingFixture.h"
#include "platform/LocalStore.h"
#include "title/QuestStart.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define HD_LEAK_CHECK 1
#endif

namespace {

using hdtest::Cell;

constexpr int LAST_FLOOR = 100;
constexpr int CELL_FRAMES_LIMIT = 40;  // a single step, its search and its trigger take far fewer

// What a floor should be, worked out from the floor number alone.
struct Expected {
    int firstLayout;  // the only layout for a fixed floor, else the first of the pool
    int layoutCount;  // 1 for a fixed floor, 20 for a pool
    int area;
    int music;  // the music started on arrival, or -1 when the playing music goes on
};

Expected expectedFloor(int floor) {
    struct Band {
        int fromFloor, firstLayout, area, intro;
    };
    const Band bands[] = {
        {.fromFloor = 80, .firstLayout = 81, .area = AREA_VOLCANO, .intro = BGM_VOLCANO_INTRO},
        {.fromFloor = 60, .firstLayout = 21, .area = AREA_CATACOMBS, .intro = BGM_CATACOMBS_INTRO},
        {.fromFloor = 40, .firstLayout = 61, .area = AREA_SWAMP, .intro = BGM_SWAMP_INTRO},
        {.fromFloor = 20, .firstLayout = 41, .area = AREA_EARTH_CAVE, .intro = BGM_EARTH_CAVE_INTRO},
        {.fromFloor = 1, .firstLayout = 1, .area = AREA_ANCIENT_TEMPLE, .intro = BGM_ANCIENT_TEMPLE_INTRO},
    };
    Band band = bands[4];
    for (const Band& b : bands)
        if (floor >= b.fromFloor) {
            band = b;
            break;
        }
    Expected e{.firstLayout = band.firstLayout, .layoutCount = 20, .area = band.area, .music = -1};
    if (floor % 10 == 0 || floor == 2) e.music = band.intro;
    if (floor == 1 || floor % 10 == 9)
        e = {.firstLayout = TilesetData::SHOP_FLOOR_TILESET, .layoutCount = 1, .area = band.area, .music = BGM_SHOP};
    if (floor == 25 || floor == 50 || floor == 75) e.firstLayout = TilesetData::TREASURE_FLOOR_TILESET, e.layoutCount = 1;
    if (floor == LAST_FLOOR) e.firstLayout = TilesetData::FINAL_FLOOR_TILESET, e.layoutCount = 1;
    return e;
}

std::string trackOf(int musicId) {
    const MusicTrack* track = findMusicTrack(musicId);
    return track ? track->track : "";
}

// The tracks only a floor's arrival starts (a loop may start again by itself at any time).
bool isStartedTrack(const std::string& name) {
    for (const MusicTrack& track : musicTable())
        if (track.atEnd == TrackEnd::RunIntoLoop || track.id == BGM_SHOP)
            if (name == track.track) return true;
    return false;
}

class DescentSoak : public hdtest::WalkingFixture {
protected:
    std::mt19937 numbers{20240611};

    // The game draws layouts, treasure and monster kinds from a scripted source; it is kept
    // filled from a fixed generator so the whole quest is the same on every run.
    void feedRandom() {
        while (game.random().remaining() < 512) game.random().push(numbers() / 4294967296.0);
    }

    const TilesetData::Grid& walls() { return layouts()._floor[global::current_tileset]; }
    const TilesetData::Grid& objects() { return layouts()._floor_objects[global::current_tileset]; }

    std::optional<Cell> cellWith(int code) {
        for (int row = 0; row < TilesetData::SIZE; ++row)
            for (int column = 0; column < TilesetData::SIZE; ++column)
                if (objects()[row][column] == code) return Cell{column, row};
        return std::nullopt;
    }

    // The shortest way over open floor that never enters a chest or the merchant's stall;
    // monsters are taken as beaten (beatMonsters), so their cells count as open. Empty when
    // there is none.
    std::vector<Cell> wayTo(Cell goal) {
        const int size = TilesetData::SIZE;
        std::vector<int> cameFrom(size * size, -1);
        const Cell start = heroCell();
        std::deque<Cell> open{start};
        cameFrom[start.y * size + start.x] = start.y * size + start.x;
        const int sides[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
        while (!open.empty()) {
            const Cell here = open.front();
            open.pop_front();
            if (here.x == goal.x && here.y == goal.y) break;
            for (const auto& side : sides) {
                const Cell next{here.x + side[0], here.y + side[1]};
                if (next.x < 0 || next.y < 0 || next.x >= size || next.y >= size) continue;
                const int code = objects()[next.y][next.x];
                if (walls()[next.y][next.x] != 0 || code == TilesetData::TREASURE || code == TilesetData::SHOP) continue;
                if (cameFrom[next.y * size + next.x] >= 0) continue;
                cameFrom[next.y * size + next.x] = here.y * size + here.x;
                open.push_back(next);
            }
        }
        std::vector<Cell> way;
        if (cameFrom[goal.y * size + goal.x] < 0) return way;
        for (int at = goal.y * size + goal.x; at != start.y * size + start.x; at = cameFrom[at])
            way.insert(way.begin(), Cell{at % size, at / size});
        return way;
    }

    // The soak walks the floors, not the fights: every monster but `spared` is taken as beaten.
    void beatMonsters(const Ptr<Monster>& spared = nullptr) {
        for (const auto& column : global::floor_objects)
            for (const auto& object : column)
                if (auto monster = std::dynamic_pointer_cast<Monster>(object); monster && monster != spared)
                    monster->loadActivated();
    }

    // One tap on the next cell, then frames until the hero stands on it with no search or walk
    // left; the frame that runs its trigger is included.
    void stepOnto(Cell next) {
        feedRandom();
        tapCell(next);
        for (int frame = 0; frame < CELL_FRAMES_LIMIT; ++frame) {
            ASSERT_NO_THROW(game.frames(1));
            const Cell at = heroCell();
            if (at.x == next.x && at.y == next.y && !hero().walk.following() && !hero().walk.stepping() && !view().findingPath) {
                ASSERT_NO_THROW(game.frames(1));
                return;
            }
        }
        FAIL() << "floor " << global::current_floor << ": the hero never reached (" << next.x << ", " << next.y << ")";
    }

    void walkTo(Cell goal) {
        const std::vector<Cell> way = wayTo(goal);
        ASSERT_FALSE(way.empty()) << "floor " << global::current_floor << " (layout " << global::current_tileset
                                  << "): no way to (" << goal.x << ", " << goal.y << ")";
        for (const Cell& next : way) {
            ASSERT_NO_FATAL_FAILURE(stepOnto(next));
            if (hero().descending()) return;
        }
    }

    // The merchant's help opens on the first arrival at floor 9 and holds the hero; its OK
    // is tapped as a player would.
    void closeShopHelp() {
        const Ptr<pf::Container>& help = global::windows->helpWinShop;
        if (!help->visible) return;
        shoot("floor-" + std::to_string(global::current_floor) + "-help");
        const pf::Rect ok = help->getChildAt(help->numChildren() - 1)->getBounds(nullptr);
        game.tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
        game.frames(1);
        ASSERT_FALSE(help->visible);
    }

    // The final boss greets the hero on arrival in two message windows, read as a player would.
    void readFinalBossWords() {
        for (int line = 1; line <= 2; ++line) {
            const Ptr<pf::Container> message = global::windows->messages().msg_window;
            ASSERT_TRUE(message) << "line " << line;
            const pf::Rect ok = message->getChildAt(message->numChildren() - 1)->getBounds(nullptr);
            game.tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
            game.frames(1);
        }
        ASSERT_FALSE(global::windows->messages().msg_window);
        ASSERT_FALSE(hero().freeze_movement);
    }

    void shoot(const std::string& name) {
        const char* folder = std::getenv("HD_SOAK_SHOTS");
        if (folder == nullptr) return;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(game.screenshot(std::string(folder) + "/" + name + ".png"));
    }
    void shoot(int floor) {
        const bool notable = floor == 1 || floor == 2 || floor % 10 == 9 || floor % 20 == 0 || floor % 25 == 0 || floor == 10;
        if (notable) shoot("floor-" + std::to_string(floor));
    }

    std::vector<std::string> startedTracks() {
        std::vector<std::string> names;
        for (const auto& play : game.plays())
            if (isStartedTrack(play.name)) names.push_back(play.name);
        return names;
    }

    // What every arrival must show.
    void checkFloor(int floor, std::set<int>& regularLayoutsSeen) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        const Expected e = expectedFloor(floor);
        ASSERT_EQ(global::current_floor, floor);
        const int layout = global::current_tileset;
        EXPECT_GE(layout, e.firstLayout);
        EXPECT_LT(layout, e.firstLayout + e.layoutCount);
        if (e.layoutCount > 1) {
            EXPECT_TRUE(regularLayoutsSeen.insert(layout).second) << "layout " << layout << " again";
        }
        EXPECT_EQ(areaOfFloor(floor), e.area);
        EXPECT_EQ(global::windows->hud().floor_text->text(), "Floor " + std::to_string(floor));
        EXPECT_EQ(view().tileAt(heroCell()).obj, TilesetData::START);
        if (floor > 1) {
            EXPECT_EQ(global::saveData->get("total_floors").asInt(), floor - 1);
        }

        // Only the floors that start music start any, and then exactly the one asked for.
        const std::vector<std::string> started = startedTracks();
        if (e.music < 0) {
            EXPECT_TRUE(started.empty()) << started.front();
        } else {
            EXPECT_EQ(started, std::vector<std::string>{trackOf(e.music)});
            EXPECT_EQ(global::audio->bgm_id, e.music);
        }
    }
};

TEST_F(DescentSoak, WalksEveryFloorDownToTheFinalBoss) {
    feedRandom();
    game.sound().clearPlays();
    ASSERT_NO_THROW(QuestStart::startNewQuest());
    ASSERT_NO_THROW(game.frames(1));
    std::set<int> regularLayoutsSeen;

    for (int floor = 1; floor < LAST_FLOOR; ++floor) {
        ASSERT_NO_FATAL_FAILURE(checkFloor(floor, regularLayoutsSeen));
        shoot(floor);
        const std::optional<Cell> stairs = cellWith(TilesetData::STAIRS);
        ASSERT_TRUE(stairs) << "floor " << floor << " has no stairs";
        game.sound().clearPlays();
        beatMonsters();
        ASSERT_NO_FATAL_FAILURE(walkTo(*stairs));
        ASSERT_TRUE(hero().descending()) << "floor " << floor << ": the stairs did not take the hero down";
        feedRandom();
        // Under the curtain to the rebuild, then the arrival; the help is closed in between,
        // as it opens at the rebuild.
        ASSERT_NO_THROW(game.frames(Hero::DESCENT_REBUILD_FRAME));
        ASSERT_NO_FATAL_FAILURE(closeShopHelp());
        ASSERT_NO_THROW(game.frames(Hero::DESCENT_FRAMES - Hero::DESCENT_REBUILD_FRAME));
        ASSERT_FALSE(hero().descending());
    }

    ASSERT_NO_FATAL_FAILURE(checkFloor(LAST_FLOOR, regularLayoutsSeen));
    shoot(LAST_FLOOR);
    EXPECT_FALSE(cellWith(TilesetData::STAIRS));
    // Sixteen draws from the first pool and seventeen or eighteen from each of the others.
    EXPECT_EQ(regularLayoutsSeen.size(), 16u + 17 * 3 + 18);

    // Up the guarded corridor to the boss, the guards taken as beaten.
    const std::optional<Cell> boss = cellWith(TilesetData::FINAL_BOSS);
    ASSERT_TRUE(boss);
    const auto bossOnMap = std::dynamic_pointer_cast<Monster>(global::floor_objects[boss->x][boss->y]);
    ASSERT_TRUE(bossOnMap);
    ASSERT_NO_FATAL_FAILURE(readFinalBossWords());
    beatMonsters(bossOnMap);
    ASSERT_NO_FATAL_FAILURE(walkTo(*boss));
    EXPECT_EQ(heroCell(), *boss);
    ASSERT_TRUE(global::battle_instance);
    EXPECT_EQ(global::battle_instance->monster_obj, bossOnMap);
    EXPECT_EQ(global::saveData->get("total_floors").asInt(), LAST_FLOOR - 1);
    // Nothing went wrong quietly on the way: the game logs only what failed.
    for (const std::string& message : game.log()) ADD_FAILURE() << "logged: " << message;
}

#if defined(HD_LEAK_CHECK)
// Runs after the quest above in the same program: once its harness has gone, whatever the
// quest allocated must have been freed or still be reachable from the game's registry.
class SoakLeakCheck : public ::testing::Test {};
TEST_F(SoakLeakCheck, NothingLeaksAfterTheQuests) { EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0); }
#endif

}  // namespace
