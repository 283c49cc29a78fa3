#pragma once
// The content check: runs every check on a resources folder (all its language packs, the shared
// pictures, the product settings and the fonts' coverage of the packs' texts) or on a single
// language pack.

#include <filesystem>
#include <vector>

#include "ProblemList.h"
#include "ThemeRecord.h"

namespace wp::content {

struct PackReport {
    std::filesystem::path pack;
    std::vector<ThemeRecord> themes;  // the records read from the pack's themes.json
};

class ContentCheck {
public:
    // Checks `path`: a pack when it holds themes.json, otherwise a resources folder whose
    // sub-folders with a themes.json are the packs.
    static ProblemList Run(const std::filesystem::path& path, std::vector<PackReport>* packs = nullptr);

    // Checks one language pack; its pictures are found in the pack's parent folder.
    static PackReport CheckPack(const std::filesystem::path& pack, ProblemList& problems);
};

}  // namespace wp::content
