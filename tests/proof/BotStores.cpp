/*
 * Plays the game's bot without a window and copies its save file at chosen moments of the run.
 * run() owns the session loop and calls back after every frame; play() uses that callback to ask a
 * MomentWatch, which reads the game's globals, whether a moment has come, and then flushes and
 * copies the store. write() and read() move the copies to and from a folder, with the names from
 * moments() as file names. The log sink and sound system are set for the whole process, so runs
 * must not overlap.
 */
#include "proof/BotStores.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "app/Options.h"
#include "app/RunProbe.h"
#include "app/Session.h"
#include "core/global.h"
#include "dungeon/Treasure.h"
#include "platform/LocalStore.h"
#include "platform/NullSoundSystem.h"
#include "platform/Services.h"
#include "platform/SoundSystem.h"
#include "proof/FileBytes.h"

namespace hdtest {
namespace {

namespace fs = std::filesystem;

constexpr long PAST_FADE = 20;  // frames on the title or in a quest past the fade's second half
constexpr long RUN_ON = 150;    // frames the run goes on after its last kept store

// Counts only what floor_objects holds now, so the number means something only against an earlier
// count from the same floor. The cast gives null for empty slots and other objects, which are
// skipped.
int openedTreasures() {
    int opened = 0;
    for (const auto& column : global::floor_objects)
        for (const auto& object : column)
            if (const auto* treasure = dynamic_cast<const Treasure*>(object.get()); treasure && treasure->gone) ++opened;
    return opened;
}

// Follows the run frame by frame and says when a moment worth keeping has come.
class MomentWatch {
public:
    // The moments reached at the frame just played (most often none).
    std::vector<std::string> afterFrame() {
        // Has to be called once for every frame played: the frame counters and the comparisons
        // with the previous frame depend on it.
        std::vector<std::string> now;
        const bool inQuest = app::questShowing();
        if (inQuest && !inQuest_) {
            ++quests_;
            questFrames_ = 0;
        }
        if (!inQuest && inQuest_) offFrames_ = 0;
        inQuest_ = inQuest;
        // Comes after the resets above, so the first frame of a quest, or off it, counts as 1.
        ++questFrames_;
        ++offFrames_;

        // Every descent adds to the floors count and saves the snapshot in the same step.
        const std::int64_t descents = global::saveData->get("total_floors").asInt(0);
        const bool saved = descents != descents_;
        descents_ = descents;
        if (saved) {
            fightsSinceSave_ = 0;
            // The baseline for treasure opened since this save; the absolute count would include
            // treasure already gone by then.
            treasureAtSave_ = openedTreasures();
            if (!reached("first-descent")) now.push_back("first-descent");
            if (quests_ == 2 && !reached("next-quest-save")) now.push_back("next-quest-save");
            if (global::current_floor > deepestSave_) {
                deepestSave_ = global::current_floor;
                // On the frame of the first descent reached() is still false, so that save counts
                // only as first-descent. With saves on floors 2, 3, 2 and 4, deepest-save is
                // reported at 3 and again at 4.
                if (reached("first-descent")) now.push_back("deepest-save");
            }
        }
        const bool fighting = inQuest && global::battle;
        // A fight counts when the battle flag falls while the quest goes on. One that ends in game
        // over, or with the quest gone, does not.
        if (fighting_ && !fighting && inQuest && !global::game_over) ++fightsSinceSave_;
        fighting_ = fighting;

        // The equality can hold on one frame of the run only. If the hero has left floor 1 by
        // then, this moment is never reached.
        if (quests_ == 1 && inQuest && questFrames_ == PAST_FADE && global::current_floor == 1) now.push_back("floor-1");
        if (reached("first-descent") && !reached("fights-and-treasure") && inQuest && !fighting && !global::game_over &&
            fightsSinceSave_ > 0 && openedTreasures() > treasureAtSave_)
            now.push_back("fights-and-treasure");
        if (quests_ == 1 && !inQuest && offFrames_ == PAST_FADE) now.push_back("quest-over");
        // Marked last, so the checks above see only what earlier frames had reached.
        for (const auto& moment : now) reached_[moment] = true;
        return now;
    }

    bool reached(const std::string& moment) const { return reached_.count(moment) > 0; }

private:
    bool inQuest_ = false;
    bool fighting_ = false;
    int quests_ = 0;
    long questFrames_ = 0;
    long offFrames_ = 0;
    std::int64_t descents_ = 0;
    int deepestSave_ = 0;
    int fightsSinceSave_ = 0;
    int treasureAtSave_ = 0;
    std::map<std::string, bool> reached_;
};

}  // namespace

const std::vector<std::string>& BotStores::moments() {
    // The order is relied on: play() and read() return stores in it, and the damaged-save tests
    // take the deepest save by its index, 3.
    static const std::vector<std::string> names = {"floor-1",      "first-descent", "fights-and-treasure",
                                                   "deepest-save", "quest-over",    "next-quest-save"};
    return names;
}

bool BotStores::run(std::uint64_t seed, const std::string& folder, long frames, const std::function<bool(long)>& afterFrame,
                    std::vector<std::string>& logged) {
    // An existing folder is left as it is, so a run can continue the save already in it.
    fs::create_directories(folder);
    app::Options o;
    o.headless = true;
    o.noDraw = true;
    o.autoplay = true;
    o.seed = seed;
    o.frames = frames;
    o.dataDir = folder;
    o.windowWidth = 550;
    o.windowHeight = 400;

    // The sink holds a reference to the caller's vector, so it has to be taken out again before
    // run() returns.
    pf::setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    pf::setSoundSystem(std::make_unique<pf::NullSoundSystem>(o.fps));
    bool sound = true;
    {
        // The inner block destroys the session while the sound system and the log sink are still
        // in place.
        app::Session session(o, o.windowWidth, o.windowHeight);
        while (!session.finished()) {
            session.frame();
            if (!afterFrame(session.framesRun())) break;
        }
        // Reached after an early stop by the callback as well as after a full run, so the verdict
        // covers both.
        sound = session.finish();
    }
    pf::setSoundSystem(nullptr);
    pf::setLogSink(nullptr);
    return sound;
}

std::vector<KeptStore> BotStores::play(std::uint64_t seed, const std::string& folder, std::vector<std::string>& logged) {
    std::map<std::string, KeptStore> kept;
    MomentWatch watch;
    auto all = [&] {
        for (const auto& moment : moments())
            if (!watch.reached(moment)) return false;
        return true;
    };
    const bool sound = run(
        seed, folder, FRAME_LIMIT,
        [&](long frame) {
            for (const auto& moment : watch.afterFrame()) {
                // As the run would leave the store if it ended here: its exit flushes.
                global::saveData->flush();
                // Assigning replaces an earlier copy, which is how a deeper save takes the place
                // of the one before.
                kept[moment] = KeptStore{moment, readBytes(global::saveData->path()), frame};
            }
            // The deepest save is only known at the end: its copy is renewed at each deeper one.
            return !(all() && frame > kept["deepest-save"].frame + RUN_ON);
        },
        logged);
    // An unsound run still returns its stores; the caller learns of it only from this line in the
    // log.
    if (!sound) logged.push_back("the bot's run ended unsound");

    std::vector<KeptStore> stores;
    for (const auto& moment : moments())
        if (kept.count(moment) && !kept[moment].bytes.empty()) stores.push_back(kept[moment]);
    return stores;
}

void BotStores::write(const std::vector<KeptStore>& stores, const std::string& folder) {
    // Deletes the folder with everything in it, so it must be one that holds nothing but kept
    // stores.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& store : stores) writeBytes(fs::path(folder) / (store.moment + ".sqlite"), store.bytes);
}

std::vector<KeptStore> BotStores::read(const std::string& folder) {
    std::vector<KeptStore> stores;
    for (const auto& moment : moments()) {
        const fs::path file = fs::path(folder) / (moment + ".sqlite");
        // One missing file discards the whole set, so a caller can take an empty result as a sign
        // to play the run again.
        if (!fs::is_regular_file(file)) return {};
        // The files do not record the frame, so it comes back as 0.
        stores.push_back(KeptStore{moment, readBytes(file), 0});
    }
    return stores;
}

}  // namespace hdtest
