// The store file: any bytes found as store.db open as a store that reads and writes, whether
// they are kept, moved aside or read into memory. The scratch folder lives in memory where it
// can: the store syncs every write.

#include "FuzzSupport.h"
#include "ScratchFolder.h"
#include "platform/base/SqliteKeyValueStore.h"

#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wp::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wp::fuzz::ClearScratch();
    const std::filesystem::path file = wp::fuzz::ScratchFolder() / wp::SqliteKeyValueStore::FILE_NAME;
    wp::fuzz::WriteFile(file, wp::fuzz::Text(data, size));
    {
        wp::SqliteKeyValueStore store(file);
        (void)store.GetInt("com.quorvan.quorvan.SCORE_PREF", 100);
        (void)store.HasKey("com.quorvan.quorvan.SEED_PREFBASE");
        store.SetInts(std::vector<std::pair<std::string, int>>{{"com.quorvan.quorvan.SCORE_PREF", 75}, {"a", 1}});
        store.SetInt("com.quorvan.quorvan.SCORE_PREF", 50);
        (void)store.GetInt("com.quorvan.quorvan.SCORE_PREF", 100);
    }
    return 0;
}
