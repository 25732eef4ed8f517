#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/RunProbe.h"
#include "core/global.h"
#include "platform/LocalStore.h"
#include "platform/TextField.h"
#include "proof/BotStores.h"
#include "save/SaveData.h"
#include "support/RunFolder.h"
#include "support/StoreLock.h"
#include "windows/WindowClass.h"

namespace {

namespace fs = std::filesystem;

bool holdsText(const pf::DisplayObject& object, const std::string& text) {
    if (const auto* field = dynamic_cast<const pf::TextField*>(&object)) return field->text() == text;
    if (const auto* container = dynamic_cast<const pf::Container*>(&object))
        for (const auto& child : container->children())
            if (holdsText(*child, text)) return true;
    return false;
}

// The player bot from a fresh store, with another program taking the store's write lock
// after the first descent and keeping it: every save from then on fails. The game tells the
// player once, over the floor, where the bot can tap OK, and plays on: more floors, more
// fights won. When the lock goes, the run's end writes everything held in memory.
TEST(UnwritableStore, TheBotPlaysOnWhenEverySaveAfterTheFirstDescentFails) {
    constexpr std::uint64_t SEED = 7;
    constexpr long FRAMES = 12000;
    const hdtest::RunFolder run("hundred-deep-locked");
    const std::string folder = run.path() + "/data";
    hdtest::StoreLock lock;
    std::int64_t lockedAt = 0, descents = 0;
    int fightsWon = 0, messagesShown = 0, messagesClosed = 0;
    bool fighting = false;
    const pf::Container* showing = nullptr;
    std::map<std::string, pf::StoreValue> held;
    std::vector<std::string> logged;
    const bool sound = hdtest::BotStores::run(
        SEED, folder, FRAMES,
        [&](long frame) {
            descents = global::saveData->get("total_floors").asInt(0);
            if (!lock.held() && descents >= 1 && frame < FRAMES) {
                EXPECT_TRUE(lock.take(global::saveData->path()));
                lockedAt = descents;
            }
            const bool inFight = app::questShowing() && global::battle;
            if (lock.held() && fighting && !inFight && !global::game_over) ++fightsWon;
            fighting = inFight;
            // The message, on whichever layer it was raised.
            const pf::Container* now = nullptr;
            for (WindowClass* layer : {global::windows.get(), global::global_windows.get()})
                if (layer != nullptr && layer->messages().msg_window &&
                    holdsText(*layer->messages().msg_window, SaveData::FAILED_SAVE_MESSAGE))
                    now = layer->messages().msg_window.get();
            if (now != nullptr && now != showing) ++messagesShown;
            if (showing != nullptr && now != showing) ++messagesClosed;
            showing = now;
            if (frame == FRAMES) {
                for (const auto& key : global::saveData->keys()) held[key] = global::saveData->get(key);
                lock.release();
            }
            return true;
        },
        logged);
    EXPECT_TRUE(sound);
    ASSERT_EQ(lockedAt, 1);
    EXPECT_EQ(messagesShown, 1) << "told once, not at every failing save";
    EXPECT_EQ(messagesClosed, 1) << "the bot could not reach the message's OK";
    EXPECT_GE(descents - lockedAt, 3) << "the quest stopped going down";
    EXPECT_GE(fightsWon, 20) << "the quest stopped fighting";

    // Nothing held in memory was lost: the run's end wrote it all once the file was free.
    ASSERT_FALSE(held.empty());
    Ptr<pf::LocalStore> reopened = pf::LocalStore::openIn(folder, global::SAVE_NAME);
    EXPECT_EQ(reopened->keys().size(), held.size());
    for (const auto& [key, value] : held) EXPECT_EQ(reopened->get(key), value) << key;
}

}  // namespace
