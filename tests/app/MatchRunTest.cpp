// A whole match played on the real binary, headless, from a script as a player's fingers would:
// the menu and theme selection, two teams typed (one in Armenian), three rounds each with words touched and a pause, one
// correction in the review, the results and a new game. The script's screenshots of every
// screen are kept in build/screens/ for people to look at; the log and the store are checked.

#include "core/KeyValueStore.h"
#include "model/CardPackageType.h"
#include "model/Game.h"
#include "platform/base/SqliteKeyValueStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace wp {
namespace {

namespace fs = std::filesystem;

// Window positions of a 540 x 960 window (half the layout units).
constexpr const char* MENU_PLAY = "270 614";     // once the menu's buttons have dropped in
constexpr const char* THEMES_PLAY = "270 887";   // once theme selection's first showing is over
constexpr const char* TEAM_1 = "227 257";
constexpr const char* TEAM_2 = "227 370";
constexpr const char* TEAMS_PLAY = "270 592";
constexpr const char* TURN_MAIN = "270 800";    // start, next team, see results
constexpr const char* TURN_REVIEW = "270 895";
constexpr const char* WORDS[] = {"270 340", "270 442", "270 545"};  // the top card's first words
constexpr const char* ROUND_PAUSE = "270 897";  // pause, then resume in the same place
constexpr const char* REVIEW_WORD_1 = "270 302";
constexpr const char* BOTTOM_BUTTON = "270 885";  // the review's confirm, the results' new game

class Script {
public:
    // A step `at` seconds into the run.
    void At(double at, const std::string& step) {
        std::ostringstream line;
        line << at << " " << step << "\n";
        _text += line.str();
    }
    // One round started at `start`: `words` words touched, a pause of 1.5 s; returns when the
    // turn screen has shown the count.
    double Round(double start, int words, const std::string& shot) {
        for (int i = 0; i < words; ++i) At(start + 0.8 + 0.3 * i, std::string("tap ") + WORDS[i]);
        At(start + 2.5, std::string("tap ") + ROUND_PAUSE);
        if (!shot.empty()) At(start + 3.5, "screenshot " + shot);
        At(start + 4.0, std::string("tap ") + ROUND_PAUSE);
        const double back = start + 68.0;  // 60 s of countdown, the pause, the time-up sound, the count
        return back;
    }
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

TEST(MatchRunTest, TwoTeamsPlayAWholeMatchToTheResultsAndStartANewOne) {
    test::TempDir folder{"wordparty-match-run-"};
    const fs::path data = folder.Path() / "data";
    const fs::path shots = fs::path(WP_BINARY_DIR) / "screens";
    fs::create_directories(data);
    {
        // A short match on two themes: the end score and a second theme switched on, as the
        // settings and the theme list would have stored them.
        SqliteKeyValueStore store(data / SqliteKeyValueStore::FILE_NAME);
        store.SetInt(Game::SCORE_PREF, 7);
        store.SetInt(ThemePrefKey("com.quorvan.quorvan.ENABLED_PREF", CardPackageType::SPORT), 1);
        // The new-game suggestion and the rate prompt were answered on earlier runs.
        store.SetInt("com.quorvan.quorvan.NEW_GAME_SUGGESTEDq", 1);
        store.SetInt("com.quorvan.RATE_BTN_WAS_CLICKED", 1);
    }

    Script s;
    s.At(1.0, std::string("tap ") + MENU_PLAY);
    s.At(4.5, std::string("tap ") + THEMES_PLAY);  // once the list's first showing is over
    const double o = 4.6;  // team entry is shown
    s.At(o + 0.8, std::string("tap ") + TEAM_1);
    s.At(o + 0.9, "type Արամ");
    s.At(o + 1.0, "key Return");
    s.At(o + 1.2, std::string("tap ") + TEAM_2);
    s.At(o + 1.3, "type Blue");
    s.At(o + 1.4, "key Return");
    s.At(o + 1.7, "screenshot e2e_1_teams.png");
    s.At(o + 1.9, std::string("tap ") + TEAMS_PLAY);
    s.At(o + 2.6, "screenshot e2e_2_turn_first.png");
    s.At(o + 2.8, std::string("tap ") + TURN_MAIN);
    // Round 1, Արամ: three words; the review takes one back.
    double t = s.Round(o + 2.8, 3, "e2e_3_round_paused.png");
    s.At(t - 1.0, "screenshot e2e_4_turn_round1.png");
    s.At(t, std::string("tap ") + TURN_REVIEW);
    s.At(t + 0.8, std::string("tap ") + REVIEW_WORD_1);
    s.At(t + 1.3, "screenshot e2e_5_review.png");
    s.At(t + 1.6, std::string("tap ") + BOTTOM_BUTTON);
    s.At(t + 2.4, "screenshot e2e_6_turn_corrected.png");
    t += 3.0;
    // Rounds 2 to 6: Blue 2, Արամ 3, Blue 2, Արամ 3, Blue 1.
    for (int words : {2, 3, 2, 3, 1}) {
        s.At(t, std::string("tap ") + TURN_MAIN);
        t = s.Round(t, words, "");
    }
    s.At(t - 1.0, "screenshot e2e_7_turn_decided.png");
    s.At(t, std::string("tap ") + TURN_MAIN);  // see the results
    s.At(t + 1.0, "screenshot e2e_8_results.png");
    s.At(t + 1.5, std::string("tap ") + BOTTOM_BUTTON);  // new game: team entry with the same names
    s.At(t + 2.2, "screenshot e2e_9_teams_again.png");
    s.At(t + 2.5, std::string("tap ") + TEAMS_PLAY);
    s.At(t + 3.3, "screenshot e2e_10_new_match.png");
    s.At(t + 3.5, "quit");
    const fs::path script = folder.Path() / "match.txt";
    std::ofstream(script) << s.Text();

    const fs::path binary = fs::path(WP_BINARY_DIR) / "wordparty";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                binary.string() + "' --size 540x960 --lang hy --data-dir '" + data.string() +
                                "' --script '" + script.string() + "' --screenshot-dir '" + shots.string() +
                                "' > /dev/null 2> '" + (folder.Path() / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

    std::vector<std::string> events;
    std::ifstream log(data / "wordparty.log");
    for (std::string line; std::getline(log, line);) {
        const std::string name = "Analytics_ eventName = ";
        const std::string param = "Analytics_ param = ";
        if (line.find(name) != std::string::npos) events.push_back(line.substr(line.find(name) + name.size()));
        if (line.find(param) != std::string::npos) events.back() += " " + line.substr(line.find(param) + param.size());
    }
    const auto count = [&events](const std::string& e) { return std::count(events.begin(), events.end(), e); };
    EXPECT_EQ(count("game_selected_score 7"), 2);  // this match and the new one
    EXPECT_EQ(count("game_started"), 2);
    EXPECT_EQ(count("teams_count 2"), 2);
    EXPECT_EQ(count("selected_packs base_sport"), 2);
    EXPECT_EQ(count("round_started"), 6);
    EXPECT_EQ(count("round_completed"), 6);
    EXPECT_EQ(count("words_guessed_count 3"), 3);  // as played, before the correction
    EXPECT_EQ(count("game_completed"), 1);
    EXPECT_EQ(count("winner_score 8"), 1);  // Արամ: 3 - 1 + 3 + 3; Blue: 2 + 2 + 1

    for (int i = 1; i <= 10; ++i) {
        bool found = false;
        for (const auto& entry : fs::directory_iterator(shots))
            found = found || entry.path().filename().string().rfind("e2e_" + std::to_string(i) + "_", 0) == 0;
        EXPECT_TRUE(found) << "screenshot " << i;
    }

    // The decks went on: both themes' positions and seeds are stored for the next match.
    SqliteKeyValueStore store(data / SqliteKeyValueStore::FILE_NAME);
    for (CardPackageType type : {CardPackageType::BASE, CardPackageType::SPORT}) {
        EXPECT_TRUE(store.HasKey(ThemePrefKey(Game::SEED_PREF, type))) << CardPackageTypeName(type);
        EXPECT_GT(store.GetInt(ThemePrefKey(Game::REACHED_INDEX_PREF, type), 0), 0) << CardPackageTypeName(type);
    }
    EXPECT_EQ(store.GetInt(Game::SCORE_PREF, 0), 7);
}

}  // namespace
}  // namespace wp
