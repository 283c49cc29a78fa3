#pragma once
// Finds the folder of the game's shipped data (fonts, pictures, cards, settings).

#include <filesystem>
#include <string>

namespace wp {

class ResourceLocator {
public:
    // How many folders above the executable's are searched.
    static constexpr int MAX_LEVELS_UP = 3;

    // `overrideDir` when given, else the nearest "resources" beside the executable or in one of
    // the MAX_LEVELS_UP folders above it (build/wordparty -> resources). Empty when none of
    // them holds the game's data.
    static std::filesystem::path Find(const std::string& overrideDir);
    // Whether `dir` holds the game's data (its fonts).
    static bool LooksLikeResources(const std::filesystem::path& dir);
};

}  // namespace wp
