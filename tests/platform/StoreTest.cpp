/*
 * Checks the store from the single value up to the file: how values compare and convert, how they
 * are written as text, and how a store keeps them on disk. The file tests mostly set values,
 * flush, and read back through a second store, because the first one also shows changes that are
 * still pending. Damage is made by writing raw bytes or raw SQL, and is judged by what the next
 * store reads, by the copies set aside and by the lines in log_. Tests that inspect log_ over
 * several rounds clear it at the start of each.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/LocalStore.h"
#include "platform/Services.h"
#include "platform/StoreCodec.h"
#include "platform/StoreValue.h"
#include "support/StoreFixture.h"

namespace fs = std::filesystem;
using pf::LocalStore;
using pf::StoreCodec;
using pf::StoreValue;

namespace {

const double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
const double INF_VALUE = std::numeric_limits<double>::infinity();

// Naming Array makes the list the entries themselves: arr({}) is an empty array, while
// arr({StoreValue()}) is an array of one hole.
StoreValue arr(std::initializer_list<StoreValue> items) { return StoreValue(StoreValue::Array(items)); }

// A nested array with holes at the start, in the middle and at the end.
StoreValue holeyArray() { return arr({StoreValue(), true, arr({0, StoreValue(), 1.0}), arr({}), StoreValue()}); }

// Adds nothing to the fixture; it gives the tests that need a folder a suite of their own, apart
// from the value and codec tests.
class StoreTest : public hdtest::StoreFixture {};

}  // namespace

// Each value meets each other one in both orders and also itself, so equality must hold on the
// diagonal alone. The close pairs are false and 0, 1 and 1.0, and an empty array and an array of
// one hole.
TEST(StoreValueTest, KindsStayApart) {
    const std::vector<StoreValue> distinct = {StoreValue(), false, 0, 1, 1.0, arr({}), arr({StoreValue()})};
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        for (std::size_t j = 0; j < distinct.size(); ++j) EXPECT_EQ(distinct[i] == distinct[j], i == j) << i << " vs " << j;
    }
    EXPECT_TRUE(StoreValue(1).isInt());
    // 1 << 40 is 1099511627776, too large for 32 bits, and must still be held as an integer.
    EXPECT_TRUE(StoreValue(std::int64_t{1} << 40).isInt());
    EXPECT_TRUE(StoreValue(1.0f).isReal());
}

// The argument of each reader is its fallback, and -7 is one that no case here converts to. Reals
// lose their fraction towards zero, so -2.9 reads as -2, not -3. 1e30 and NaN have no 64-bit
// integer, so asInt gives the fallback while asReal still returns the value itself. Unset and
// arrays give the fallback in all three readers.
TEST(StoreValueTest, ReadersConvertWhatTheGameMayFind) {
    struct Case {
        StoreValue value;
        bool asBool;
        std::int64_t asInt;
        double asReal;
    };
    const Case cases[] = {
        {.value = StoreValue(), .asBool = false, .asInt = -7, .asReal = -7.0},
        {.value = true, .asBool = true, .asInt = 1, .asReal = 1.0},
        {.value = 0, .asBool = false, .asInt = 0, .asReal = 0.0},
        {.value = 2.9, .asBool = true, .asInt = 2, .asReal = 2.9},
        {.value = -2.9, .asBool = true, .asInt = -2, .asReal = -2.9},
        {.value = 1e30, .asBool = true, .asInt = -7, .asReal = 1e30},
        {.value = NAN_VALUE, .asBool = true, .asInt = -7, .asReal = NAN_VALUE},
        {.value = arr({1}), .asBool = false, .asInt = -7, .asReal = -7.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.asBool(false), c.asBool);
        EXPECT_EQ(c.value.asInt(-7), c.asInt);
        // NaN is not equal to itself as a plain double, so this case needs isnan in place of a
        // comparison.
        if (std::isnan(c.asReal)) {
            EXPECT_TRUE(std::isnan(c.value.asReal(-7.0)));
        } else {
            EXPECT_EQ(c.value.asReal(-7.0), c.asReal);
        }
    }
}

// Writing entry 3 of an empty array makes it four long, with entries 0 to 2 unset. Reading never
// fails: an index past the end and an index into a scalar both give unset.
TEST(StoreValueTest, ArraysGrowWithHoles) {
    StoreValue value = StoreValue::array();
    value.set(3, 5);
    ASSERT_EQ(value.size(), 4u);
    EXPECT_TRUE(value.at(0).isUnset());
    EXPECT_EQ(value.at(3), StoreValue(5));
    EXPECT_TRUE(value.at(99).isUnset());
    EXPECT_TRUE(StoreValue(4).at(0).isUnset());

    // Writing an entry into a scalar turns it into an array and drops the old value: entry 0 comes
    // out unset, not true.
    StoreValue scalar = true;
    scalar.set(1, 2.5);
    EXPECT_EQ(scalar, arr({StoreValue(), 2.5}));
    scalar.set(0, scalar.at(1));  // an entry copied onto another of the same array
    EXPECT_EQ(scalar, arr({2.5, 2.5}));
}

// The text must keep the kinds apart: the point in 1.0 is what marks it as a real beside the
// integer 1. JSON has no number for NaN or the infinities, so they are wrapped in an object, and a
// hole is written as null.
TEST(StoreCodecTest, WritesTheDocumentedText) {
    EXPECT_EQ(StoreCodec::encode(true), "true");
    EXPECT_EQ(StoreCodec::encode(1), "1");
    EXPECT_EQ(StoreCodec::encode(1.0), "1.0");
    EXPECT_EQ(StoreCodec::encode(NAN_VALUE), R"({"real":"nan"})");
    EXPECT_EQ(StoreCodec::encode(-INF_VALUE), R"({"real":"-inf"})");
    EXPECT_EQ(StoreCodec::encode(holeyArray()), "[null,true,[0,null,1.0],[],null]");
}

// Decoding refuses a text as a whole, so one bad entry, as in [1,{}], costs the entire array. null
// is accepted as a hole inside an array but not as a value by itself. 18446744073709551615 is 2^64
// - 1, too large for a signed 64-bit integer, and the nested text goes just one level past
// MAX_DEPTH.
TEST(StoreCodecTest, RefusesWhatIsNotAValue) {
    std::string deep(StoreCodec::MAX_DEPTH + 1, '[');
    deep += std::string(StoreCodec::MAX_DEPTH + 1, ']');
    for (const std::string& text :
         {std::string("{"), std::string(""), std::string("\"text\""), std::string("null"), std::string("18446744073709551615"),
          std::string(R"({"real":"huge"})"), std::string(R"({"other":1})"), std::string("[1,{}]"), deep}) {
        EXPECT_FALSE(StoreCodec::decode(text).has_value()) << text;
    }
    // Both ends of the 64-bit range must come back exactly. A detour through double would round
    // the upper one to 9223372036854775808, which no longer fits.
    EXPECT_EQ(StoreCodec::decode("-9223372036854775808"), StoreValue(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(StoreCodec::decode("9223372036854775807"), StoreValue(std::numeric_limits<std::int64_t>::max()));
}

// The first store is destroyed before the second opens, so what is read must come from the file.
// The key with quotes and SQL in it must be stored as plain data, and must count as one key like
// the others.
TEST_F(StoreTest, EveryKindSurvivesFlushAndReopen) {
    const std::vector<std::pair<std::string, StoreValue>> values = {
        {"false", false},
        {"true", true},
        {"zero", 0},
        {"one", 1},
        {"oneReal", 1.0},
        {"negativeZero", -0.0},
        {"big", 1e20},
        {"third", 1.0 / 3.0},
        {"min", std::numeric_limits<std::int64_t>::min()},
        {"max", std::numeric_limits<std::int64_t>::max()},
        {"nan", NAN_VALUE},
        {"inf", INF_VALUE},
        {"nested", holeyArray()},
        {"empty", arr({})},
        {"weird key \"'; DROP TABLE store; --", 3},
    };
    {
        auto store = open();
        for (const auto& [key, value] : values) store->set(key, value);
        EXPECT_TRUE(store->flush());
    }
    auto store = open();
    // The NaN entry passes only because StoreValue's own equality takes two NaN values as equal,
    // unlike double.
    for (const auto& [key, value] : values) EXPECT_EQ(store->get(key), value) << key;
    // -0.0 equals 0.0, so the comparison above would not notice a lost sign.
    EXPECT_TRUE(std::signbit(store->get("negativeZero").asReal()));
    EXPECT_TRUE(store->get("oneReal").isReal());
    EXPECT_TRUE(store->get("one").isInt());
    EXPECT_FALSE(store->has("never"));
    EXPECT_TRUE(store->get("never").isUnset());
    EXPECT_EQ(store->keys().size(), values.size());
    EXPECT_TRUE(log_.empty());
}

// Changes are visible in the store at once but reach the file only through flush(); destroying a
// store does not flush it. So "kept" reads 2 before the store goes and 1 after reopening, "fresh"
// is gone, and "removedLater" is back.
TEST_F(StoreTest, OnlyFlushedWritesOutliveTheStore) {
    {
        auto store = open();
        store->set("kept", 1);
        store->set("removedLater", true);
        ASSERT_TRUE(store->flush());
        store->set("kept", 2);
        store->set("fresh", true);
        store->remove("removedLater");
        EXPECT_EQ(store->get("kept"), StoreValue(2));  // read back at once
        EXPECT_FALSE(store->has("removedLater"));
    }
    auto store = open();
    EXPECT_EQ(store->get("kept"), StoreValue(1));
    EXPECT_FALSE(store->has("fresh"));
    EXPECT_TRUE(store->has("removedLater"));

    store->remove("removedLater");
    store->set("kept", StoreValue());  // writing unset removes too
    ASSERT_TRUE(store->flush());
    // The first store is still open here; the second must already see both removals in the file.
    EXPECT_TRUE(open()->keys().empty());
}

// Neither side may share the array with the store: it is changed once after set() and once in the
// value returned by get(), and the store must still hold a hole followed by true.
TEST_F(StoreTest, KeepsTheValueAsWritten) {
    auto store = open();
    StoreValue medals = StoreValue::array();
    medals.set(1, true);
    store->set("medals", medals);
    medals.set(1, false);
    medals.set(5, true);
    StoreValue read = store->get("medals");
    read.set(0, 9);
    EXPECT_EQ(store->get("medals"), arr({StoreValue(), true}));
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(open()->get("medals"), arr({StoreValue(), true}));
}

// No flush follows clear(), so the empty file seen by the next store is the work of clear() alone.
// It must drop the flushed keys and the pending "c" alike.
TEST_F(StoreTest, ClearEmptiesTheFileAtOnce) {
    {
        auto store = open();
        store->set("a", 1);
        store->set("b", arr({1, 2}));
        ASSERT_TRUE(store->flush());
        store->set("c", 3);
        store->clear();
        EXPECT_TRUE(store->keys().empty());
    }
    auto store = open();
    EXPECT_TRUE(store->keys().empty());
    store->set("after", true);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(open()->keys(), std::vector<std::string>{"after"});
}

TEST_F(StoreTest, UnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
    // A real store cut short, and bytes that were never a database.
    {
        auto store = open("Cut");
        for (int i = 0; i < 400; ++i) store->set("key" + std::to_string(i), arr({i, 1.5, true}));
        ASSERT_TRUE(store->flush());
    }
    const std::string full = readBytes(file("Cut"));
    // With more than 8192 bytes, the half kept for the "Cut" case still has over 4096, so its
    // header is whole and the damage lies further in. The "Header" case keeps 60 bytes, less than
    // the 100 of an SQLite header.
    ASSERT_GT(full.size(), 8192u);
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"Garbage", std::string(5000, '\x5a') + "not a database at all"},
        {"Cut", full.substr(0, full.size() / 2)},
        {"Header", full.substr(0, 60)},
    };
    // Each round starts from an emptied folder and log, so the single copy and the single log line
    // counted below belong to this round. The bytes of the cut store are already in memory, so
    // removing its file does no harm.
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        log_.clear();
        writeBytes(file(name), bytes);

        auto store = open(name);
        EXPECT_TRUE(store->keys().empty());
        const auto copies = damagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readBytes(copies[0]), bytes);
        // rfind with position 0 matches only at the start, so this is a prefix test: the copy is
        // named after the file it came from, and whatever follows the prefix is left open.
        EXPECT_EQ(fs::path(copies[0]).filename().string().rfind(name + ".sqlite.damaged-", 0), 0u);
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find(copies[0]), std::string::npos);

        // The new store works and lasts.
        store->set("x", 1);
        ASSERT_TRUE(store->flush());
        // Closes the store first, so that the value is read from the new file by a fresh store.
        store.reset();
        EXPECT_EQ(open(name)->get("x"), StoreValue(1));
    }
}

// The store returned by open() is dropped at once, and the file is then overwritten with new
// garbage. The second copy must therefore find a name of its own, even right after the first.
TEST_F(StoreTest, EarlierDamagedCopiesAreNeverOverwritten) {
    for (const std::string bytes : {"first garbage, long enough to be no database", "second garbage, also no database at all"}) {
        writeBytes(file(), bytes);
        open();
    }
    const auto copies = damagedCopies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(readBytes(copies[0]), readBytes(copies[1]));
}

// The file is a valid database and has a table of the right name; only its columns are wrong. It
// must still be set aside whole, because a store that kept this table could not write its keys and
// values there.
TEST_F(StoreTest, ForeignTableIsTreatedAsDamage) {
    rawSql("CREATE TABLE store (a INTEGER); INSERT INTO store VALUES (1);");
    auto store = open();
    EXPECT_TRUE(store->keys().empty());
    EXPECT_EQ(damagedCopies().size(), 1u);
    store->set("k", true);
    EXPECT_TRUE(store->flush());
}

// Three rows are spoilt in three ways: a value that is not JSON, a value that is JSON but of no
// kind the store holds, and a key that is a blob. Unlike a damaged file, this must cost only those
// rows.
TEST_F(StoreTest, BadRowsReadAsUnsetAndTheRestIsKept) {
    {
        auto store = open();
        for (const char* key : {"good", "broken", "text", "blobKey"}) store->set(key, 7);
        ASSERT_TRUE(store->flush());
    }
    rawSql(
        "UPDATE store SET value = '{not json' WHERE key = 'broken';"
        "UPDATE store SET value = '\"seven\"' WHERE key = 'text';"
        "UPDATE store SET key = x'00ff' WHERE key = 'blobKey';");
    // Taken after the SQL, so the copy is required to hold the bad rows as they were.
    const std::string before = readBytes(file());

    auto store = open();
    EXPECT_EQ(store->keys(), std::vector<std::string>{"good"});
    EXPECT_TRUE(store->get("broken").isUnset());
    const auto copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readBytes(copies[0]), before);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("3 unreadable"), std::string::npos);
    store.reset();

    // The bad rows left the file (their copy is kept), so the next launch is quiet.
    log_.clear();
    EXPECT_EQ(open()->keys(), std::vector<std::string>{"good"});
    EXPECT_EQ(damagedCopies().size(), 1u);
    EXPECT_TRUE(log_.empty());
}

// Whatever the name, the file must lie directly in the folder and must not begin with a dot. An
// empty name has to give a usable file too.
TEST_F(StoreTest, NamesNeverLeaveTheFolder) {
    for (const std::string name : {"../escape", "/etc/passwd", "a/../../b", "..", ""}) {
        auto store = open(name);
        const fs::path path(store->path());
        EXPECT_EQ(path.parent_path(), fs::path(folder_)) << name;
        EXPECT_TRUE(fs::exists(path)) << name;
        const std::string file = path.filename().string();
        EXPECT_EQ(file.find('/'), std::string::npos);
        EXPECT_NE(file.rfind(".sqlite"), std::string::npos);
        EXPECT_NE(file.front(), '.') << name;
    }
    EXPECT_EQ(LocalStore::fileNameFor("MRK-Save_1"), "MRK-Save_1.sqlite");
    // The two dots, the slash and the space each become an underscore, which gives ___x_y;
    // letters, digits, hyphen and underscore stay, as the line above shows.
    EXPECT_EQ(LocalStore::fileNameFor("../x y"), "___x_y.sqlite");
}

// Another program holding the file longer than a flush may wait: as a writer, as the sole
// owner, or only reading (which stops the commit, not the writes before it). The flush fails
// whole, its changes stay pending, and a later flush writes them.
TEST_F(StoreTest, FailedFlushKeepsChangesPendingAndWritesNothing) {
    // Locks of different strength stop a flush at different points, so each gets a round with a
    // new file. The last one keeps its read lock because the transaction stays open after the
    // SELECT.
    for (const char* lock : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE", "BEGIN; SELECT count(*) FROM store;"}) {
        SCOPED_TRACE(lock);
        fs::remove(file());
        log_.clear();
        auto store = open();
        store->set("a", 1);
        store->set("b", 2);
        ASSERT_TRUE(store->flush());
        // One update and one removal are pending together, so a flush that wrote only part of them
        // would show in the file.
        store->set("a", 10);
        store->remove("b");

        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, lock, nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_FALSE(store->flush());
        EXPECT_FALSE(store->flush()) << "a second try while the lock is held fails the same way";
        EXPECT_TRUE(logMentions("flush failed"));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        {
            // Opened after the lock is gone but before the store flushes again: the old values
            // prove that the failed flushes left nothing behind.
            auto view = open();
            EXPECT_EQ(view->get("a"), StoreValue(1));
            EXPECT_EQ(view->get("b"), StoreValue(2));
        }
        // Nothing is set again before this flush, so the new values can come only from the changes
        // kept pending.
        EXPECT_TRUE(store->flush());
        store.reset();
        auto view = open();
        EXPECT_EQ(view->get("a"), StoreValue(10));
        EXPECT_FALSE(view->has("b"));
        // A file that is merely locked must not be taken for a damaged one.
        EXPECT_TRUE(damagedCopies().empty());
    }
}

// The data folder taken away during play: every value held goes to a new file at the next
// flush, and the log says what happened to the old one.
TEST_F(StoreTest, AFolderTakenAwayDuringPlayIsMadeAgainWithEveryValue) {
    // `says` is a piece of the log line expected for each case. It differs with what is missing:
    // the folder itself, or only the file in a folder that is there.
    struct Case {
        const char* what;
        const char* says;
    };
    const Case cases[] = {
        {.what = "removed", .says = "folder"},
        {.what = "removed and made again empty", .says = "removed or moved away"},
        {.what = "renamed away", .says = "folder"},
        {.what = "the file alone removed", .says = "the file was removed"},
        {.what = "removed with nothing new to write", .says = "folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store gets a subfolder, so that it can be removed or renamed while the fixture's own
        // folder stays.
        const std::string data = folder_ + "/data";
        fs::remove_all(data);
        fs::remove_all(folder_ + "/moved");
        log_.clear();
        auto store = LocalStore::openIn(data, "Save");
        store->set("early", 1);
        store->set("gone", 2);
        ASSERT_TRUE(store->flush());

        const std::string what = c.what;
        if (what == "renamed away") {
            fs::rename(data, folder_ + "/moved");
        } else if (what == "the file alone removed") {
            fs::remove(data + "/Save.sqlite");
        } else {
            fs::remove_all(data);
            if (what == "removed and made again empty") fs::create_directory(data);
        }
        // A flush with no pending changes must still notice the loss and write the file again. The
        // later flush then finds the file in place and must not log a second time.
        if (what == "removed with nothing new to write") {
            EXPECT_TRUE(store->flush());
            EXPECT_TRUE(fs::exists(data + "/Save.sqlite"));
        }
        store->set("late", 3.5);
        store->remove("gone");
        // "early" was flushed to the lost file and is not set again, so the store must write it
        // from what it holds in memory; "gone" must not return with it.
        EXPECT_TRUE(store->flush());
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find(c.says), std::string::npos) << log_[0];
        store->set("later", true);
        EXPECT_TRUE(store->flush());
        store.reset();

        auto again = LocalStore::openIn(data, "Save");
        EXPECT_EQ(again->keys(), (std::vector<std::string>{"early", "late", "later"}));
        EXPECT_EQ(again->get("late"), StoreValue(3.5));
        // Reopening adds no line to the log, so the file made during play reads as a sound store.
        EXPECT_EQ(log_.size(), 1u);
    }
}

// The test makes neither "deeper" nor "deeper/data", so the flush and the file check hold only if
// the store creates the whole path.
TEST_F(StoreTest, OpenByNameUsesTheDataFolder) {
    pf::setDataDir(folder_ + "/deeper/data");
    auto store = LocalStore::open("MRKSaveData");
    EXPECT_EQ(store->path(), folder_ + "/deeper/data/MRKSaveData.sqlite");
    store->set("k", 1);
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(fs::exists(store->path()));
}

// A plain file stands where the folder should be, so no folder can be made there. Setting, reading
// and clearing still work, but flush() must return false and log it, so that the caller learns
// that nothing will last. The plain file itself must stay untouched.
TEST_F(StoreTest, WithoutAUsableFolderTheStoreRunsInMemory) {
    const std::string notAFolder = folder_ + "/plain-file";
    writeBytes(notAFolder, "x");
    auto store = LocalStore::openIn(notAFolder, "Save");
    EXPECT_FALSE(store->hasFile());
    EXPECT_FALSE(log_.empty());
    store->set("k", 1.5);
    EXPECT_EQ(store->get("k"), StoreValue(1.5));
    log_.clear();
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(logMentions("flush failed"));
    store->clear();
    EXPECT_TRUE(store->keys().empty());
    EXPECT_EQ(readBytes(notAFolder), "x");
}
