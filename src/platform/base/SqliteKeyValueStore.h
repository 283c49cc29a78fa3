#pragma once
// The game's persistent key-value store: one SQLite file in the user's data folder, written
// through a WAL journal with full syncing, so every write is on disk when its call returns.
// A file that SQLite reports as damaged is moved aside and a fresh store starts in its place;
// a file that merely cannot be written (full disk, read-only folder) stays as it is, and its
// settings are read and carried in memory with the run's changes.

#include "core/KeyValueStore.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace wp {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    // The store file's name inside the data folder.
    static constexpr const char* FILE_NAME = "store.db";

    // Opens the store file `file`, creating it when missing. A damaged file (not a database, or
    // broken pages) is renamed with a timestamp and a fresh file takes its place. When no file
    // can be kept (it takes no writes, its disk is full or failing), the store lives in memory
    // for this run, starting from whatever the file still gives. Each case is one log line; a
    // file that stops taking writes later falls back the same way at its first failed write.
    explicit SqliteKeyValueStore(std::filesystem::path file);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // The integer under `key`, or `defaultValue` when absent or unreadable.
    int GetInt(std::string_view key, int defaultValue) const override;
    // Stores `value` under `key`; on disk when the call returns.
    void SetInt(std::string_view key, int value) override;
    // Whether `key` holds a value.
    bool HasKey(std::string_view key) const override;
    // Stores every pair in one transaction: all or none, on disk when the call returns.
    void SetInts(std::span<const std::pair<std::string, int>> values) override;

    // Whether values reach the file (false when the file takes no writes or the store fell
    // back to memory).
    bool IsPersistent() const { return persistent_; }
    // Where a damaged file was moved when the store opened; empty when none was.
    const std::filesystem::path& MovedAsideTo() const { return movedAsideTo_; }

private:
    bool Open(const std::filesystem::path& target, std::string& error, int& code);
    bool CanWrite(std::string& error);
    void FallBackToMemory(std::vector<std::pair<std::string, int>> carried, const std::string& why);
    void Close();
    int Write(std::string_view key, int value);
    int WriteAll(std::span<const std::pair<std::string, int>> values, std::string& error);
    std::optional<int> Read(std::string_view key) const;
    std::vector<std::pair<std::string, int>> ReadAll() const;

    std::filesystem::path file_;
    std::filesystem::path movedAsideTo_;
    bool persistent_ = false;
    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
};

}  // namespace wp
