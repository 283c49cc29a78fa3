#include "BaseTestSupport.h"

#include "platform/base/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <regex>

namespace wp::test {
namespace {

namespace fs = std::filesystem;

// Garbage where the store's file should be: random-looking bytes of a few pages.
std::string GarbageBytes() {
    std::string bytes;
    std::uint32_t x = 2463534242u;
    for (int i = 0; i < 3 * 4096; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes.push_back(static_cast<char>(x & 0xff));
    }
    return bytes;
}

// A real store, left in `journalMode`, whose table pages were overwritten after it was closed.
std::string DamagedStoreBytes(const fs::path& scratch, const char* journalMode) {
    {
        SqliteKeyValueStore store(scratch);
        std::vector<std::pair<std::string, int>> values;
        for (int i = 0; i < 2000; ++i) values.emplace_back("key number " + std::to_string(i), i);
        store.SetInts(values);
    }
    sqlite3* db = nullptr;
    sqlite3_open(scratch.c_str(), &db);
    const std::string pragma = std::string("PRAGMA journal_mode=") + journalMode;
    EXPECT_EQ(sqlite3_exec(db, pragma.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    std::string bytes = ReadFile(scratch);
    const std::string garbage = GarbageBytes();
    // Keep the 100-byte header so the file still looks like a database; ruin the pages.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = garbage[i % garbage.size()];
    return bytes;
}

TEST(StoreDamageTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<std::string(const TempDir&)> bytes;
        const char* staleJournal;  // suffix of a journal file left beside it; "" for none
    };
    const Case cases[] = {
        {"garbage bytes", [](const TempDir&) { return GarbageBytes(); }, "-wal"},
        {"damaged pages", [](const TempDir& dir) { return DamagedStoreBytes(dir / "scratch.db", "WAL"); },
         "-wal"},
        // Nothing may be written into the damaged file before it is moved aside, not even the
        // switch to the WAL journal.
        {"damaged pages of a rollback-journal store",
         [](const TempDir& dir) { return DamagedStoreBytes(dir / "scratch.db", "DELETE"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / SqliteKeyValueStore::FILE_NAME;
        const std::string damaged = c.bytes(dir);
        WriteFile(file, damaged);
        if (*c.staleJournal) WriteFile(file.string() + c.staleJournal, "stale journal");

        LogCapture log;
        {
            SqliteKeyValueStore store(file);
            EXPECT_TRUE(store.IsPersistent());
            const fs::path aside = store.MovedAsideTo();
            ASSERT_FALSE(aside.empty());
            EXPECT_EQ(aside.parent_path(), file.parent_path());
            EXPECT_TRUE(std::regex_match(aside.filename().string(),
                                         std::regex(R"(store\.db\.corrupt-\d{8}-\d{6}(-\d+)?)")));
            // Kept as it was, for a look later (compared quietly: the bytes are many).
            EXPECT_TRUE(ReadFile(aside) == damaged) << "the file moved aside was changed";
            EXPECT_TRUE(log.Has(LogLevel::Info, "moved it aside to " + aside.string()));

            // Defaults, then a store that works as new.
            EXPECT_EQ(store.GetInt("com.quorvan.quorvan.SCORE_PREF", 100), 100);
            EXPECT_FALSE(store.HasKey("key number 5"));
            store.SetInt("com.quorvan.quorvan.SCORE_PREF", 50);
        }
        SqliteKeyValueStore reopened(file);
        EXPECT_TRUE(reopened.MovedAsideTo().empty());
        EXPECT_EQ(reopened.GetInt("com.quorvan.quorvan.SCORE_PREF", 100), 50);
    }
}

TEST(StoreDamageTest, SecondDamageInTheSameSecondGetsItsOwnName) {
    TempDir dir;
    const fs::path file = dir / SqliteKeyValueStore::FILE_NAME;
    WriteFile(file, GarbageBytes());
    fs::path first = SqliteKeyValueStore(file).MovedAsideTo();
    WriteFile(file, GarbageBytes() + "x");
    fs::path second = SqliteKeyValueStore(file).MovedAsideTo();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadFile(second), GarbageBytes() + "x");
    EXPECT_EQ(ReadFile(first), GarbageBytes());
}

}  // namespace
}  // namespace wp::test
