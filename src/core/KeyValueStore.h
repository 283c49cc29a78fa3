#pragma once
// The persistent key-value store of integers under text keys; what the game remembers between runs.

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace wp {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    // The integer stored under `key`, or `defaultValue` when the key is absent.
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    // Stores `value` under `key`; durable when the call returns.
    virtual void SetInt(std::string_view key, int value) = 0;
    // Whether a value is stored under `key`.
    virtual bool HasKey(std::string_view key) const = 0;
    // Stores several values at once, all or none; durable when the call returns.
    virtual void SetInts(std::span<const std::pair<std::string, int>> values) = 0;
};

}  // namespace wp
