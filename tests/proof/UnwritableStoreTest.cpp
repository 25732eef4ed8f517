#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "core/global.h"
#include "platform/LocalStore.h"
#include "proof/FileBytes.h"
#include "support/LogCapture.h"
#include "support/RunFolder.h"

namespace {

namespace fs = std::filesystem;

// A store the player bot saved, with a few bytes of its key index damaged: every row reads
// and the file passes the quick check, but SQLite finds the damage when a flush writes one of
// the keys the broken part covers ("att" among them). Such a flush failed for good, so no
// save of the quest ever reached the device again. Now the file goes aside whole and a new
// one takes every value.
TEST(UnwritableStore, AFileThatOnlyAWriteFindsDamagedIsKeptAsideAndWrittenAnew) {
    const char* source = std::getenv("HD_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "HD_SOURCE_DIR names the source tree";
    const hdtest::RunFolder run("hundred-deep-unwritable");
    const fs::path folder = run.path();
    const fs::path file = folder / pf::LocalStore::fileNameFor(global::SAVE_NAME);
    const std::string damaged = hdtest::readBytes(fs::path(source) / "tests/proof/fixtures/unwritable-index.sqlite");
    ASSERT_FALSE(damaged.empty());
    hdtest::writeBytes(file, damaged);

    hdtest::LogCapture log;
    std::map<std::string, pf::StoreValue> read;
    {
        Ptr<pf::LocalStore> store = pf::LocalStore::openIn(folder.string(), global::SAVE_NAME);
        ASSERT_TRUE(store->hasFile());
        EXPECT_TRUE(log.lines.empty()) << "the file reads cleanly: " << log.lines.front();
        for (const auto& key : store->keys()) read[key] = store->get(key);
        ASSERT_EQ(read.size(), 52u);

        store->set("att", pf::StoreValue(99));
        EXPECT_TRUE(store->flush());
        bool kept = false;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path() != file && hdtest::readBytes(entry.path()) == damaged) kept = true;
        EXPECT_TRUE(kept) << "the damaged file was not kept aside whole";
        // The next save goes to the new file like any other.
        store->set("gold", pf::StoreValue(7));
        EXPECT_TRUE(store->flush());
    }
    read["att"] = pf::StoreValue(99);
    read["gold"] = pf::StoreValue(7);

    log.lines.clear();
    Ptr<pf::LocalStore> again = pf::LocalStore::openIn(folder.string(), global::SAVE_NAME);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(again->keys().size(), read.size());
    for (const auto& [key, value] : read) EXPECT_EQ(again->get(key), value) << key;
    again.reset();
}

}  // namespace
