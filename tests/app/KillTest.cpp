// The real binary killed with SIGKILL at random moments while it plays round after round; after
// each kill the store opens as it was left (never set aside as damaged), every deck position
// whose write had returned is there, and positions and seeds are valid. A write has returned
// once the game logs the batch it drew ("Index__"), so the stored position is the one after the
// logged batches, or one batch further when the kill fell between the write and its log line.
// WP_KILLS sets the kills of each shard (`make nightly` runs 1,000 in all).

#include "app/content/ThemeRecords.h"
#include "model/CardPackageType.h"
#include "model/CardReader.h"
#include "model/Game.h"
#include "model/ThemesTypeInfo.h"
#include "platform/base/FileResourceLoader.h"
#include "platform/base/SqliteKeyValueStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace wp {
namespace {

namespace fs = std::filesystem;

constexpr int SHARDS = 5;
constexpr int DEFAULT_KILLS_PER_SHARD = 10;
constexpr int BATCH_SIZE = 6;

struct Deck {
    std::string positionKey;
    std::string seedKey;
    int size = 0;
};

// The decks a match draws from when the players change no switch (the themes kept on), in the
// order it takes them.
std::vector<Deck> KeptOnDecks() {
    FileResourceLoader pack({fs::path(WP_RESOURCES_DIR) / "en", fs::path(WP_RESOURCES_DIR)});
    std::vector<Deck> decks;
    for (const auto& theme : ThemeRecords::Load(pack)) {
        if (!theme->IsKeptOn()) continue;
        decks.push_back({ThemePrefKey(Game::REACHED_INDEX_PREF, theme->GetPackageType()),
                         ThemePrefKey(Game::SEED_PREF, theme->GetPackageType()), theme->GetTotalCardsCount()});
    }
    return decks;
}

// The positions after `batches` more batches: the decks take turns from the first, one card each.
std::vector<int> Advance(std::vector<int> positions, const std::vector<Deck>& decks, int batches) {
    for (int b = 0; b < batches; ++b) {
        for (int taken = 0, d = 0; taken < BATCH_SIZE; d = (d + 1) % static_cast<int>(decks.size())) {
            if (decks[d].size == 0) continue;
            positions[d] = (positions[d] + 1) % decks[d].size;
            ++taken;
        }
    }
    return positions;
}

int KillsPerShard() {
    const char* kills = std::getenv("WP_KILLS");
    return kills ? std::max(1, std::atoi(kills) / SHARDS) : DEFAULT_KILLS_PER_SHARD;
}

// A script that goes from the main menu into a match and plays round after round, for an hour
// of game time: the menu's play button, theme selection's and team entry's, then the turn
// screen's start (and next team) button, whenever a round has ended; each round is paused once.
fs::path WriteScript(const fs::path& dir) {
    std::ofstream script(dir / "rounds.txt");
    script << "1.0 tap 270 614\n4.5 tap 270 887\n5.1 tap 270 592\n";
    for (int round = 0; round < 55; ++round) {
        const double start = 5.7 + 66.0 * round;
        script << start << " tap 270 800\n";
        script << start + 15.0 << " tap 270 898\n";  // pause the round
        script << start + 16.0 << " tap 270 898\n";  // and resume it
    }
    return dir / "rounds.txt";
}

// Starts the game headless on `script`, kills it after `wait`; returns whether SIGKILL ended it.
bool RunAndKill(const fs::path& dataDir, const fs::path& script, std::chrono::microseconds wait) {
    const std::string binary = (fs::path(WP_BINARY_DIR) / "wordparty").string();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(binary.c_str(), binary.c_str(), "--lang", "en", "--size", "540x960", "--data-dir", dataDir.c_str(),
              "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(wait);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int CountLines(const std::string& log, const std::string& start) {
    int count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(start, 0) == 0) ++count;
    }
    return count;
}

class KillTest : public ::testing::TestWithParam<int> {};

TEST_P(KillTest, EveryReturnedWriteSurvivesSigkillAndTheStoreIsNeverSetAside) {
    const std::vector<Deck> decks = KeptOnDecks();
    ASSERT_FALSE(decks.empty());
    test::TempDir dir("wordparty-kill-");
    const fs::path data = dir / "data";
    const fs::path script = WriteScript(dir.Path());
    const fs::path logFile = data / "wordparty.log";

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // From before the store opens to a few rounds in (headless the menus take about half a second
    // and a round some 100 ms).
    std::uniform_int_distribution<int> waitMicroseconds(0, 1500000);

    std::vector<int> positions(decks.size(), 0);
    int killed = 0;
    int drawn = 0;          // batches drawn over all runs
    int betweenWrites = 0;  // kills that fell between a batch's write and its log line
    int wraps = 0;          // times the first deck started again
    const int kills = KillsPerShard();
    for (int run = 0; run < kills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // Each run starts its own log; one killed before it opened its log leaves none.
        std::error_code ec;
        fs::remove(logFile, ec);
        if (RunAndKill(data, script, std::chrono::microseconds(waitMicroseconds(random)))) ++killed;

        const std::string log = fs::exists(logFile, ec) ? ReadAll(logFile) : "";
        EXPECT_EQ(log.find("moved it aside"), std::string::npos) << log;
        EXPECT_EQ(log.find("is outside the deck"), std::string::npos) << log;
        // Two lines of each batch drawn after its write returned.
        const int batches = CountLines(log, "D Index__ = ") / 2;

        if (!fs::exists(data / SqliteKeyValueStore::FILE_NAME)) {
            EXPECT_EQ(batches, 0);
            continue;
        }
        SqliteKeyValueStore store(data / SqliteKeyValueStore::FILE_NAME);
        ASSERT_TRUE(store.MovedAsideTo().empty()) << "the store was set aside as damaged";
        std::vector<int> stored;
        for (const Deck& deck : decks) {
            stored.push_back(store.GetInt(deck.positionKey, 0));
            EXPECT_GE(stored.back(), 0) << deck.positionKey;
            EXPECT_LT(stored.back(), deck.size) << deck.positionKey;
            if (store.HasKey(deck.seedKey)) {
                const int seedValue = store.GetInt(deck.seedKey, -1);
                EXPECT_GE(seedValue, 0) << deck.seedKey;
                EXPECT_LT(seedValue, CardReader::SEED_LIMIT) << deck.seedKey;
            } else {
                EXPECT_EQ(batches, 0) << "a batch was drawn without its deck's seed stored";
            }
        }
        const std::vector<int> logged = Advance(positions, decks, batches);
        const std::vector<int> oneMore = Advance(logged, decks, 1);
        ASSERT_TRUE(stored == logged || stored == oneMore)
            << "after " << batches << " logged batches the first deck is at " << stored[0] << ", not "
            << logged[0] << " (or " << oneMore[0] << ")";
        if (stored == oneMore && stored != logged) ++betweenWrites;
        if (stored[0] < positions[0]) ++wraps;
        drawn += batches;
        positions = stored;
    }
    std::printf("%d kills (%d by SIGKILL), %d batches drawn, %d kills between a write and its log line, %d deck wraps\n",
                kills, killed, drawn, betweenWrites, wraps);
    // Most runs end by the kill, not by a start that failed.
    EXPECT_GE(killed, kills * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Shards, KillTest, ::testing::Range(0, SHARDS));

}  // namespace
}  // namespace wp
