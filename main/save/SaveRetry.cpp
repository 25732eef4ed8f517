// The saves' flushes: a failed one is tried again in the background, and the player hears of
// it once, over whatever is on the screen by then.
#include "core/global.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "platform/Services.h"
#include "save/SaveData.h"

namespace {

// A message raised mid-fight, under a fade or during a descent would be covered or pulled
// from under the player; it waits for the next quiet frame.
bool busy() { return global::battle || global::stop_movement; }

}  // namespace

bool SaveData::flush(const std::string& what) {
    if (!global::saveData) return false;
    if (global::saveData->flush()) {
        saved();
        return true;
    }
    flushFailed_ = true;
    pf::logMessage("hundred-deep: " + what + " could not be written to " + global::saveData->path() +
                   "; it is kept in memory and tried again shortly and at every later save");
    // Another program holding the file for a moment (a backup, a second copy starting) is
    // the common cause: a later frame often gets through.
    if (!retry_.active()) {
        retriesLeft_ = RETRY_ATTEMPTS;
        retryWait_ = RETRY_INTERVAL;
        retry_ = pf::frames().addToGroup(pf::RUN_GROUP, &retry_, [this] { retryStep(); });
    }
    return false;
}

void SaveData::retryStep() {
    if (retryWait_ > 0 && --retryWait_ > 0) return;
    // The tries are spent; only the message is left, and it waits without trying again.
    if (retriesLeft_ == 0 && busy()) return;
    if (global::saveData && global::saveData->flush()) {
        saved();
        return;
    }
    if (retriesLeft_ > 0) {
        --retriesLeft_;
        retryWait_ = RETRY_INTERVAL;
        return;
    }
    retry_.reset();
    if (told_) return;
    told_ = true;
    if (tellPlayer_) tellPlayer_(FAILED_SAVE_MESSAGE);
}

void SaveData::saved() {
    if (flushFailed_ && global::saveData)
        pf::logMessage("hundred-deep: the saves held back have reached " + global::saveData->path());
    flushFailed_ = false;
    // Whatever was pending went with this flush, the last snapshot included.
    snapshotUnflushed_ = false;
    told_ = false;
    retry_.reset();
}
