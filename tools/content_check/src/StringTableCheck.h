#pragma once
// Checks the screen texts of the packs: each strings.json is one flat table of non-empty texts,
// and the tables of all packs have the same keys with the same {placeholders}.

#include <filesystem>
#include <optional>

#include "JsonFile.h"

namespace wp::content {

class ProblemList;

class StringTableCheck {
public:
    // Reads and checks one table; nothing when it cannot be used for the comparison.
    static std::optional<JsonFile> Run(const std::filesystem::path& file, ProblemList& problems);
    // Reports every key of `a` missing in `b` and, with `placeholders`, every key whose
    // {placeholders} differ between the two.
    static void Compare(const JsonFile& a, const JsonFile& b, bool placeholders, ProblemList& problems);
};

}  // namespace wp::content
