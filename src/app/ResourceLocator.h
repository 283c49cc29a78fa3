#pragma once
// Finds the folder of the game's shipped data (fonts, pictures, cards, settings).

#include <filesystem>
#include <string>

namespace wp {

class ResourceLocator {
public:
    // `overrideDir` when given, else "resources" in the folder above the executable's
    // (build/wordparty -> resources), else "resources" beside the executable. Empty when none
    // of them holds the game's data.
    static std::filesystem::path Find(const std::string& overrideDir);
    // Whether `dir` holds the game's data (its fonts).
    static bool LooksLikeResources(const std::filesystem::path& dir);
};

}  // namespace wp
