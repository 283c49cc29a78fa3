#pragma once
// The game's persistent key-value store: one SQLite file in the user's data folder, written
// through a WAL journal with full syncing, so every write is on disk when its call returns.
// A file that cannot be read as a store is moved aside and a fresh store starts in its place.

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

    // Opens the store file `file`, creating it when missing. A corrupt or unreadable file is
    // renamed with a timestamp and a fresh file takes its place. When no file can be kept, the
    // store lives in memory for this run, starting from the file's settings when the file can
    // be read but takes no writes. Each case is logged.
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
    void Close();
    bool Exec(const char* sql) const;
    bool Write(std::string_view key, int value);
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
