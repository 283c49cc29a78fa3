#include "BaseTestSupport.h"

#include "platform/base/MemoryKeyValueStore.h"
#include "platform/base/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <memory>

namespace wp::test {
namespace {

// The behaviour both stores promise, run against each of them.
struct StoreMaker {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const TempDir&)> make;
};

class KeyValueStoreContract : public ::testing::TestWithParam<StoreMaker> {
protected:
    TempDir dir;
    std::unique_ptr<KeyValueStore> store = GetParam().make(dir);
};

TEST_P(KeyValueStoreContract, KeepsIntegersUnderExactKeys) {
    EXPECT_FALSE(store->HasKey("com.quorvan.quorvan.SCORE_PREF"));
    EXPECT_EQ(store->GetInt("com.quorvan.quorvan.SCORE_PREF", 100), 100);

    const std::pair<std::string, int> cases[] = {
        {"com.quorvan.quorvan.SCORE_PREF", 75},
        {"com.quorvan.quorvan.score_pref", 1},  // keys are case-sensitive
        {"", 5},
        {"it's a key", INT_MIN},
        {"x'); DROP TABLE prefs; --", INT_MAX},  // text of SQL stays a key
        {"\xD5\xA2\xD5\xA1\xD5\xBC", -7},
    };
    for (const auto& [key, value] : cases) store->SetInt(key, value);
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store->HasKey(key));
        EXPECT_EQ(store->GetInt(key, 0), value);
    }
    store->SetInt("com.quorvan.quorvan.SCORE_PREF", 25);
    EXPECT_EQ(store->GetInt("com.quorvan.quorvan.SCORE_PREF", 0), 25);
    EXPECT_FALSE(store->HasKey("com.quorvan.quorvan.SCORE_PREFX"));
}

TEST_P(KeyValueStoreContract, SetIntsWritesEveryPair) {
    const std::vector<std::pair<std::string, int>> values = {
        {"com.quorvan.quorvan.REACHED_INDEX_PREFBASE", 6},
        {"com.quorvan.quorvan.REACHED_INDEX_PREFLAW", 3},
    };
    store->SetInt("com.quorvan.quorvan.REACHED_INDEX_PREFLAW", 99);
    store->SetInts(values);
    store->SetInts({});
    for (const auto& [key, value] : values) EXPECT_EQ(store->GetInt(key, -1), value);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, KeyValueStoreContract,
    ::testing::Values(
        StoreMaker{"Memory", [](const TempDir&) { return std::make_unique<MemoryKeyValueStore>(); }},
        StoreMaker{"Sqlite",
                   [](const TempDir& dir) {
                       return std::make_unique<SqliteKeyValueStore>(dir / SqliteKeyValueStore::FILE_NAME);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The journal mode written in the file's header.
std::string JournalMode(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    std::string mode;
    if (sqlite3_step(statement) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return mode;
}

TEST(SqliteKeyValueStoreTest, ValuesOutliveTheStoreInAWalJournaledFile) {
    TempDir dir;
    const auto file = dir / SqliteKeyValueStore::FILE_NAME;
    {
        LogCapture log;
        SqliteKeyValueStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("a", 1);
        store.SetInts(std::vector<std::pair<std::string, int>>{{"b", 2}, {"c", 3}});
        // Each write is logged as it starts and once it is on disk, with every pair it holds.
        EXPECT_EQ(log.Lines(LogLevel::Debug),
                  (std::vector<std::string>{"Store: writing a = 1", "Store: wrote a = 1",
                                            "Store: writing b = 2; c = 3", "Store: wrote b = 2; c = 3"}));
    }
    SqliteKeyValueStore reopened(file);
    EXPECT_TRUE(reopened.MovedAsideTo().empty());
    EXPECT_EQ(reopened.GetInt("a", 0), 1);
    EXPECT_EQ(reopened.GetInt("b", 0), 2);
    EXPECT_EQ(reopened.GetInt("c", 0), 3);
    EXPECT_EQ(JournalMode(file), "wal");
}

// Makes `file` refuse writes, from root too, while it exists. Holds() is false where this file
// system cannot make it so.
class WriteProtection {
public:
    explicit WriteProtection(std::filesystem::path file) : file_(std::move(file)) {
        std::filesystem::permissions(file_, std::filesystem::perms::owner_read);
        if (geteuid() == 0) SetImmutable(true);
    }
    ~WriteProtection() {
        if (immutable_) SetImmutable(false);
        std::filesystem::permissions(file_, std::filesystem::perms::owner_read |
                                                std::filesystem::perms::owner_write);
    }
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

    bool Holds() const {
        const int fd = open(file_.c_str(), O_WRONLY);
        if (fd >= 0) close(fd);
        return fd < 0;
    }

private:
    void SetImmutable(bool on) {
        const int fd = open(file_.c_str(), O_RDONLY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            immutable_ = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0 && on;
        }
        if (fd >= 0) close(fd);
    }

    std::filesystem::path file_;
    bool immutable_ = false;
};

TEST(SqliteKeyValueStoreTest, AFileThatTakesNoWritesKeepsItsSettingsAndThisRunsChanges) {
    for (const char* journalMode : {"WAL", "DELETE"}) {
        SCOPED_TRACE(journalMode);
        TempDir dir;
        const auto file = dir / SqliteKeyValueStore::FILE_NAME;
        SqliteKeyValueStore(file).SetInt("com.quorvan.quorvan.SCORE_PREF", 50);
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        const std::string pragma = std::string("PRAGMA journal_mode=") + journalMode;
        ASSERT_EQ(sqlite3_exec(db, pragma.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        const std::string bytes = ReadFile(file);
        {
            WriteProtection protection(file);
            if (!protection.Holds()) GTEST_SKIP() << "this file system cannot refuse writes";
            LogCapture log;
            SqliteKeyValueStore store(file);
            EXPECT_FALSE(store.IsPersistent());
            EXPECT_TRUE(store.MovedAsideTo().empty());  // nothing is wrong with the file
            EXPECT_TRUE(log.Has(LogLevel::Error, "will not be kept"));
            EXPECT_EQ(store.GetInt("com.quorvan.quorvan.SCORE_PREF", 100), 50);
            store.SetInt("com.quorvan.quorvan.SCORE_PREF", 75);  // holds for this run
            EXPECT_EQ(store.GetInt("com.quorvan.quorvan.SCORE_PREF", 100), 75);
        }
        EXPECT_TRUE(ReadFile(file) == bytes) << "the file was changed";
    }
}

TEST(SqliteKeyValueStoreTest, WithoutAUsableFolderTheStoreRunsInMemoryAndSaysSo) {
    TempDir dir;
    LogCapture log;
    SqliteKeyValueStore store(dir / "missing-folder" / SqliteKeyValueStore::FILE_NAME);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Has(LogLevel::Error, "will not be kept"));
    store.SetInt("a", 4);
    EXPECT_EQ(store.GetInt("a", 0), 4);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder"));
    EXPECT_FALSE(log.Mentions("Store: wrote")) << "a write kept in memory is not on disk";
}

}  // namespace
}  // namespace wp::test
