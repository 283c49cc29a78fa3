#pragma once
// Checks a pack's card files against its theme records: every card 1..count present and nothing
// beyond, five well-formed lines each, no word twice in a theme and none shared by base and difficult.

#include <filesystem>
#include <vector>

#include "ThemeRecord.h"

namespace wp::content {

class ProblemList;

class CardsCheck {
public:
    // Words on one card.
    static constexpr int kWordsPerCard = 5;

    // `pack` holds Cards/ and themes.json (named in messages about missing cards).
    static void Run(const std::filesystem::path& pack, const std::vector<ThemeRecord>& records,
                    ProblemList& problems);
};

}  // namespace wp::content
