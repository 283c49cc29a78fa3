/*
 * Checks the description files of the other games in a pack. Run first reports entries with
 * unexpected names, then goes through the expected letters in order, reading each file and testing
 * its name and its link. The names seen so far are kept, so that a repeated one is reported at the
 * later letter.
 */
#include "DescriptionsCheck.h"

#include <set>

#include "LineFile.h"
#include "ProblemList.h"

namespace wp::content {

void DescriptionsCheck::Run(const std::filesystem::path& pack, const std::string& webUrl,
                            ProblemList& problems) {
    const std::filesystem::path folder = pack / "quorvan_games_descriptions";
    if (!std::filesystem::is_directory(folder)) {
        problems.Add(folder, 0, "the folder of the other-games descriptions is missing");
        return;
    }
    std::set<std::string> expected;
    for (int i = 0; i < kGamesCount; ++i) expected.insert(std::string(1, static_cast<char>('a' + i)));
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!expected.count(entry.path().filename().string())) {
            problems.Add(entry.path(), 0, "not a description: they are named a to q");
        }
    }
    std::set<std::string> names;
    for (const std::string& letter : expected) {
        const std::filesystem::path file = folder / letter;
        if (!std::filesystem::exists(file)) {
            problems.Add(file, 0, "missing: every game from a to q needs its description");
            continue;
        }
        const auto lines = LineFile::Read(file, kLines, "a description", problems);
        if (!lines || lines->empty()) continue;
        // Empty names are left out, so two of them do not count as a repeat.
        if (!(*lines)[0].empty() && !names.insert((*lines)[0]).second) {
            problems.Add(file, 1, "another game already has the name \"" + (*lines)[0] + "\"");
        }
        // The link is read by index, so a file with fewer lines stops here.
        if (lines->size() < static_cast<size_t>(kLines)) continue;
        const std::string& link = (*lines)[kLines - 1];
        if (link.rfind("https://", 0) != 0 || link.find_first_of(" \t\r") != std::string::npos ||
            link.size() <= 8) {
            problems.Add(file, kLines, "the last line must be an https link");
        } else if (!webUrl.empty() && link.rfind(webUrl, 0) != 0) {
            problems.Add(file, kLines, "the link is not under the studio's web page " + webUrl);
        }
    }
}

}  // namespace wp::content
