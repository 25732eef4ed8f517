#pragma once
#include <functional>
#include <string>

#include "platform/FrameToken.h"

// The save service: writes the quest snapshot into the local store, restores it when a quest
// is continued, and resets the game's quest-long state after every quest. Stateless apart
// from what it remembers of its own flushes, so the title offers only what reached the file.
//
// The store is outside input: validateSnapshot checks every snapshot key the loaders read,
// its kind and range, against the fresh tables, before Continue is offered and again before
// anything is loaded. The loaders then read only what it accepted.
class SaveData {
public:
    SaveData();

    // Writes the quest snapshot, sets saved_game true and flushes (SaveData.cpp).
    void temporarySave();
    // Restores the quest state and rebuilds the saved floor's map objects (SnapshotLoad.cpp).
    void loadData();
    // Puts the saved items back into the hero's slots.
    void loadEquipment();
    // Restores the hero's sixteen values; the caller refreshes what shows them.
    void loadStats();
    // Throws the quest's in-memory state away for the next quest (SaveReset.cpp).
    void resetEverything();

    // True when the store holds a snapshot that can be continued; otherwise `why` (when
    // given) says what is wrong with it (SnapshotCheck.cpp).
    bool validateSnapshot(std::string* why = nullptr) const;
    // saved_game is true and validateSnapshot accepts it; the reason of a refusal is logged
    // once per distinct reason.
    bool continuable();

    // Every flush of the game's saves goes through here (SaveRetry.cpp). A failure is logged,
    // remembered until a flush succeeds, and tried again in the background: every
    // RETRY_INTERVAL frames, RETRY_ATTEMPTS times. Only when those fail too is the player told,
    // once, when no fight, fade or descent is under way; until a save gets through again,
    // later failures retry as quietly. The store keeps every change pending meanwhile, so the
    // first flush that works writes them all. `what` names the save for the log.
    bool flush(const std::string& what);
    bool lastFlushFailed() const { return flushFailed_; }
    // A failed save is being tried again in the background.
    bool retrying() const { return retry_.active(); }
    // How the player hears of saves that keep failing. The store knows no screen, so whoever
    // shows the game sets it (the title, at launch); unset, the failure is only logged.
    void setPlayerTeller(std::function<void(const std::string&)> tell) { tellPlayer_ = std::move(tell); }

    static constexpr int RETRY_INTERVAL = 15;
    static constexpr int RETRY_ATTEMPTS = 4;
    static constexpr const char* FAILED_SAVE_MESSAGE = "Your progress could not be saved.";

private:
    void saveObjectTables();
    void saveItemTables();
    void saveHeroValues();
    void saveEquipment();
    void restoreCounts();
    void restoreObjects();
    void retryStep();
    void saved();

    bool flushFailed_ = false;
    pf::FrameToken retry_;
    int retryWait_ = 0;
    int retriesLeft_ = 0;
    std::function<void(const std::string&)> tellPlayer_;
    // The player heard of the failing saves; a save that gets through clears it.
    bool told_ = false;
    // The snapshot's last save did not reach the file, so Continue is not offered.
    bool snapshotUnflushed_ = false;
    std::string loggedRefusal_;
};
