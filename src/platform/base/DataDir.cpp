/*
 * Picks the folder for the game's data from an override, the environment or the user's home, in
 * that order. Resolve only works out the path; Prepare calls it, then creates the folder and
 * checks it. An empty path stands for failure throughout, so callers have to test for it.
 */
#include "platform/base/DataDir.h"

#include "core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace wp {
namespace {

namespace fs = std::filesystem;

fs::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // The user database is asked only when HOME is unset or empty.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    return {};
}

}  // namespace

fs::path DataDir::Resolve(const std::string& overrideDir) {
    if (!overrideDir.empty()) return overrideDir;
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / APP_FOLDER;
    const fs::path home = HomeDir();
    if (home.empty()) return {};
    return home / ".local" / "share" / APP_FOLDER;
}

fs::path DataDir::Prepare(const std::string& overrideDir) {
    const fs::path dir = Resolve(overrideDir);
    if (dir.empty()) {
        Log::Error("DataDir: no home folder is known; pass --data-dir to keep settings");
        return {};
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    // What counts is that a folder is there afterwards, so one that already existed passes too.
    if (!fs::is_directory(dir, ec)) {
        Log::Error("DataDir: cannot create " + dir.string() + ": " +
                   (ec ? ec.message() : std::string("not a folder")));
        return {};
    }
    return dir;
}

}  // namespace wp
