#pragma once
// Reads a pack's themes.json and checks every field of its six theme records: order, types,
// counts, colours (range and contrast), pictures and description texts.

#include <filesystem>
#include <vector>

#include "ThemeRecord.h"

namespace wp::content {

class PictureCheck;
class ProblemList;

class ThemeRecordsCheck {
public:
    // The records of `file` that could be read (possibly fewer than six); problems are reported.
    static std::vector<ThemeRecord> Run(const std::filesystem::path& file, PictureCheck& pictures,
                                        ProblemList& problems);
};

// The six theme type names in display order.
const std::vector<std::string>& ThemeTypeNames();

// The card folder name of a theme type: its name in lower case.
std::string CardFolderOf(const std::string& type);

}  // namespace wp::content
