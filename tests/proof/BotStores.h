#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hdtest {

// The save store as a seeded run of the player bot left it at one moment of its play.
struct KeptStore {
    std::string moment;  // also the name of its file in a folder of kept stores
    std::string bytes;   // the store's file, as a run ending at that moment would leave it
    long frame = 0;      // frames the run had played
};

// Plays the bot from a fresh store and keeps the store at the moments of a quest that stress
// a save differently: early on floor 1 (nothing saved yet), just after the first descent's
// save, after fights and treasure on a saved floor (progress the snapshot does not hold), at
// the deepest save of the run, on the title after the quest ended, and at the next quest's first save
// over the last one's keys.
class BotStores {
public:
    // The moments every run must reach; play() stops once it has them all, or at its limit.
    static const std::vector<std::string>& moments();

    // `folder` is the run's data folder (created; the run starts it empty). Log lines of the
    // run are added to `logged`.
    static std::vector<KeptStore> play(std::uint64_t seed, const std::string& folder, std::vector<std::string>& logged);

    // Runs the bot headless on the data folder as it stands (created when missing), calling
    // `afterFrame` with the frames run after each one until it returns false or `frames` are
    // run. Log lines go to `logged`. False when an invariant of the game broke on the way.
    static bool run(std::uint64_t seed, const std::string& folder, long frames, const std::function<bool(long)>& afterFrame,
                    std::vector<std::string>& logged);

    // One file per store, <moment>.sqlite, replacing what the folder held.
    static void write(const std::vector<KeptStore>& stores, const std::string& folder);
    // The stores of a folder, in the order of moments(); empty when any is missing.
    static std::vector<KeptStore> read(const std::string& folder);

    static constexpr long FRAME_LIMIT = 60000;
};

}  // namespace hdtest
