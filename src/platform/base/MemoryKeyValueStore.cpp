/*
 * Keeps integers in an ordered map behind one mutex. Each method holds it for its whole body, so
 * calls from several threads take turns and none runs in the middle of a SetInts batch.
 */
#include "platform/base/MemoryKeyValueStore.h"

namespace wp {

int MemoryKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void MemoryKeyValueStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), value);
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void MemoryKeyValueStore::SetInts(std::span<const std::pair<std::string, int>> values) {
    std::lock_guard lock(mutex_);
    // When a key occurs twice in the batch, the later value stays.
    for (const auto& [key, value] : values) values_.insert_or_assign(key, value);
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

std::map<std::string, int, std::less<>> MemoryKeyValueStore::Values() const {
    std::lock_guard lock(mutex_);
    // The copy is made while the lock is held.
    return values_;
}

}  // namespace wp
