#pragma once
// Finds the folder of the game's shipped data (fonts, pictures, cards, settings).

#include <filesystem>
#include <string>

namespace wp {

class ResourceLocator {
public:
    // How many folders above the executable's are searched.
    static constexpr int MAX_LEVELS_UP = 3;
    // Where an installed game's data lives, under the prefix above its executable.
    static constexpr const char* INSTALLED_SUBDIR = "share/wordparty";

    // `overrideDir` when given, else the nearest "resources" or INSTALLED_SUBDIR beside the
    // executable or in one of the MAX_LEVELS_UP folders above it (build/wordparty -> resources,
    // /usr/games/wordparty -> /usr/share/wordparty). Empty when none of them holds the game's data.
    static std::filesystem::path Find(const std::string& overrideDir);
    // The same search from `executableDir` instead of the running executable's folder.
    static std::filesystem::path FindAbove(const std::filesystem::path& executableDir);
    // Whether `dir` holds the game's data (its fonts).
    static bool LooksLikeResources(const std::filesystem::path& dir);
};

}  // namespace wp
