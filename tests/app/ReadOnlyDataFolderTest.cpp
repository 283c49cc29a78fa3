// The game binary on a data folder that takes no writes: the stored deck seed and position of
// an earlier run still decide the cards, and the store file is left as it was.

#include "support/SmallDisk.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace wp {
namespace {

namespace fs = std::filesystem;

// Runs the game headless on `script` with its data in `data`; the log lines (from the log
// file, or from the error output when the folder takes no file) and the exit status.
int PlayRound(const fs::path& data, const fs::path& script, const fs::path& scratch, std::vector<std::string>& lines) {
    const fs::path binary = fs::path(WP_BINARY_DIR) / "wordparty";
    const fs::path err = scratch / "err.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                binary.string() + "' --lang en --data-dir '" + data.string() + "' --script '" +
                                script.string() + "' > /dev/null 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(err);
    lines.clear();
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
    return found;
}

// The deck order, one card number a debug line when the match is created.
std::vector<std::string> DeckOrder(const std::vector<std::string>& lines) {
    std::vector<std::string> order;
    for (const std::string& number : Matching(lines, "D "))
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos) order.push_back(number);
    return order;
}

bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(ReadOnlyDataFolderTest, TheStoredDeckStillDecidesTheCards) {
    test::SmallDisk disk(8 * 1024 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    test::TempDir scratch;
    const fs::path script = scratch / "round.txt";
    // As the deck test of the game binary plays it: back closes the new-game suggestion of a
    // first run; the menu's, theme selection's and team entry's play buttons, the turn screen's
    // start; the round runs out.
    std::ofstream(script) << "1.5 key Escape\n2.3 tap 270 614\n5.6 tap 270 887\n6.2 tap 270 592\n6.8 tap 270 800\n"
                             "73 quit\n";
    const fs::path data = disk / "data";

    std::vector<std::string> first;
    ASSERT_EQ(PlayRound(data, script, scratch.Path(), first), 0);
    const std::vector<std::string> order = DeckOrder(first);
    ASSERT_EQ(order.size(), 200u);
    ASSERT_EQ(Matching(first, "D PATH__ = ").size(), 3u);
    std::ostringstream bytes;
    bytes << std::ifstream(data / "store.db", std::ios::binary).rdbuf();

    ASSERT_TRUE(disk.SetReadOnly(true));
    std::vector<std::string> second;
    ASSERT_EQ(PlayRound(data, script, scratch.Path(), second), 0);
    EXPECT_EQ(DeckOrder(second), order) << "the stored seed gives the same order";
    // The stored position deals the second batch of that order.
    const std::vector<std::string> dealt = Matching(second, "D PATH__ = Cards/base/");
    ASSERT_EQ(dealt.size(), 3u);
    for (const std::string& card : dealt)
        EXPECT_NE(std::find(order.begin() + 6, order.begin() + 12, card), order.begin() + 12) << card;
    EXPECT_TRUE(Mentions(second, "will not be kept"));
    EXPECT_FALSE(Mentions(second, "moved it aside"));
    std::ostringstream after;
    after << std::ifstream(data / "store.db", std::ios::binary).rdbuf();
    EXPECT_TRUE(after.str() == bytes.str()) << "the store file was changed";
}

}  // namespace
}  // namespace wp
