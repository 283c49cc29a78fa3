// The store file: any bytes found as store.db open as a store that reads and writes, whether
// they are kept, moved aside or read into memory.

#include "FuzzSupport.h"
#include "platform/base/SqliteKeyValueStore.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A folder of its own on a memory file system where there is one: the store syncs every write.
std::filesystem::path ScratchFolder() {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "wp-store-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = ScratchFolder();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wp::fuzz::SilenceLog();
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Folder() / wp::SqliteKeyValueStore::FILE_NAME;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) std::filesystem::remove_all(entry.path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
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
