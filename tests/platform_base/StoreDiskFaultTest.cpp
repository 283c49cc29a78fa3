#include "BaseTestSupport.h"

#include "platform/base/SqliteKeyValueStore.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>

namespace wp::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* SEED = "com.quorvan.quorvan.SEED_PREFBASE";
constexpr const char* SCORE = "com.quorvan.quorvan.SCORE_PREF";

// A store that the game wrote and closed in `folder`, holding a seed and an end score.
fs::path WriteHealthyStore(const fs::path& folder) {
    const fs::path file = folder / SqliteKeyValueStore::FILE_NAME;
    SqliteKeyValueStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    store.SetInts(std::vector<std::pair<std::string, int>>{{SEED, 4242}, {SCORE, 50}});
    return file;
}

// What a store that cannot write must still do: keep the file where and as it is, give the
// file's settings, hold this run's changes in memory and say so once.
void ExpectReadOnlyUse(const fs::path& file, const std::string& bytes) {
    LogCapture log;
    {
        SqliteKeyValueStore store(file);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(store.MovedAsideTo().empty());
        EXPECT_EQ(store.GetInt(SEED, -1), 4242);
        EXPECT_EQ(store.GetInt(SCORE, 100), 50);
        store.SetInt(SCORE, 75);
        store.SetInt("com.quorvan.quorvan.REACHED_INDEX_PREFBASE", 6);
        EXPECT_EQ(store.GetInt(SCORE, 100), 75);
        EXPECT_EQ(store.GetInt("com.quorvan.quorvan.REACHED_INDEX_PREFBASE", 0), 6);
    }
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "will not be kept"), 1) << log.Text();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(ReadFile(file) == bytes) << "the store file was changed";
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

TEST(StoreDiskFaultTest, AFullDiskAtTheStartKeepsTheStoreAndItsSettings) {
    SmallDisk disk(512 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const fs::path file = WriteHealthyStore(disk.Path());
    const std::string bytes = ReadFile(file);
    disk.Fill();
    ExpectReadOnlyUse(file, bytes);

    // Once there is room again, the same file is the store, as it was.
    disk.Free();
    SqliteKeyValueStore again(file);
    EXPECT_TRUE(again.IsPersistent());
    EXPECT_EQ(again.GetInt(SEED, -1), 4242);
    EXPECT_EQ(again.GetInt(SCORE, 100), 50);
}

TEST(StoreDiskFaultTest, ADiskThatFillsDuringTheRunKeepsTheRunsSettingsInMemory) {
    SmallDisk disk(512 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const fs::path file = WriteHealthyStore(disk.Path());
    SqliteKeyValueStore store(file);
    ASSERT_TRUE(store.IsPersistent());
    disk.Fill();
    LogCapture log;
    // Enough writes that the journal must grow into the full disk.
    std::vector<std::pair<std::string, int>> many;
    for (int i = 0; i < 400; ++i) many.emplace_back("key of a long name number " + std::to_string(i), i);
    store.SetInts(many);
    store.SetInt(SCORE, 25);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error, "will not be kept"), 1) << log.Text();
    EXPECT_EQ(store.GetInt(SEED, -1), 4242);
    EXPECT_EQ(store.GetInt(SCORE, 100), 25);
    EXPECT_EQ(store.GetInt("key of a long name number 399", -1), 399);
}

TEST(StoreDiskFaultTest, AReadOnlyFolderGivesTheStoredSettings) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const fs::path file = WriteHealthyStore(disk.Path());
    const std::string bytes = ReadFile(file);
    ASSERT_TRUE(disk.SetReadOnly(true));
    ExpectReadOnlyUse(file, bytes);
    EXPECT_FALSE(fs::exists(file.string() + "-shm"));
}

TEST(StoreDiskFaultTest, AStoreWhoseJournalCannotBeWrittenSaysSoOnceAtTheStart) {
    // Runs without root: the shared-memory file of the journal is a folder.
    TempDir dir;
    const fs::path file = WriteHealthyStore(dir.Path());
    const std::string bytes = ReadFile(file);
    fs::create_directory(file.string() + "-shm");
    ExpectReadOnlyUse(file, bytes);
}

}  // namespace
}  // namespace wp::test
