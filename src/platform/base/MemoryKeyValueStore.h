#pragma once
// A key-value store held in memory only, for tests and for a run whose store file cannot be kept.

#include "core/KeyValueStore.h"

#include <map>
#include <mutex>
#include <string>

namespace wp {

class MemoryKeyValueStore final : public KeyValueStore {
public:
    // The integer under `key`, or `defaultValue`.
    int GetInt(std::string_view key, int defaultValue) const override;
    // Stores `value` under `key`.
    void SetInt(std::string_view key, int value) override;
    // Whether `key` holds a value.
    bool HasKey(std::string_view key) const override;
    // Stores every pair.
    void SetInts(std::span<const std::pair<std::string, int>> values) override;

    // Removes `key`, as a player clearing the game's data would.
    void DeleteKey(std::string_view key);
    // Every key and value, in key order.
    std::map<std::string, int, std::less<>> Values() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace wp
