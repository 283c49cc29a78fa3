#pragma once
// Checks the 17 other-games description files of a pack (quorvan_games_descriptions/a to q):
// five well-formed lines each, the last an https link (under the studio's web page when known).

#include <filesystem>
#include <string>

namespace wp::content {

class ProblemList;

class DescriptionsCheck {
public:
    // Number of games in the catalogue, letters "a" onwards.
    static constexpr int kGamesCount = 17;
    // Lines of a description: name, description, additional description, age rating, link.
    static constexpr int kLines = 5;

    // `webUrl` is the studio's web page from the product settings; empty when not known.
    static void Run(const std::filesystem::path& pack, const std::string& webUrl, ProblemList& problems);
};

}  // namespace wp::content
