// The settings, the other-games showcase, the new-game suggestion and the rate prompt in the
// game binary run headless as a player would use them, in both languages: the screenshots are
// kept in build/screens/ for a person to look at, and the store, the log and the disk audio
// driver's microphone show what the touches did.

#include "menus/SettingsScreen.h"
#include "model/Game.h"
#include "platform/base/SqliteKeyValueStore.h"
#include "services/NewGamePopUpController.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <vector>

namespace wp {
namespace {

namespace fs = std::filesystem;

// A window the game is run in and where its controls are, in window pixels.
struct At {
    int x, y;
};
struct Window {
    const char* name;
    int width, height;
    const char* safeArea;  // left, top, right, bottom insets
    bool playsAMatch;      // whether the run goes on to a whole match and its rate prompt
    At menuSettings, menuOtherGames, menuPlay;
    At suggestionClose, settingsClose, sounds, recording, firstScore, share, back;
    At themesPlay, teamsPlay, turnMain, roundGear, leave, leaveYes, turnReview, reviewListen, reviewBack;
    At turnEndScore, endScoreOk, rateLater;
    int wordX;
    int wordY[5];
};
// The layout's 1080 x 1920 at half size.
constexpr Window PHONE{"540x960", 540, 960, "0,0,0,0", true,
                       {397, 872}, {270, 704}, {270, 614},
                       {447, 207}, {467, 82}, {435, 362}, {435, 452}, {92, 215}, {270, 807}, {57, 57},
                       {270, 887}, {270, 592}, {270, 800}, {482, 57}, {57, 57}, {380, 570}, {270, 895}, {270, 780}, {57, 57},
                       {360, 57}, {270, 587},
                       {270, 682},
                       270, {338, 441, 544, 647, 750}};
// A tall phone with a notch at the top and a gesture bar at the bottom, one pixel a unit: the
// menu, the suggestion, the settings and the showcase.
constexpr Window TALL_NOTCHED{"1080x2340_notch", 1080, 2340, "0,130,0,80", false,
                              {794, 2082}, {540, 1696}, {540, 1463},
                              {895, 650}, {935, 400}, {870, 960}, {870, 1140}, {184, 665}, {540, 1848}, {115, 245},
                              {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                              0, {}};

void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }

// Seconds from a tap on a menu button to its click, once the button has sunk and risen again
// (pushed) or darkened and faded back (outlined).
constexpr double PUSHED_CLICK = 0.25;
constexpr double OUTLINED_CLICK = 0.55;
// Seconds from the menu's play tap to the end of theme selection's first showing, before which
// its play button does nothing.
constexpr double THEMES_FIRST_SHOWING = 2.7;

class SettingsEndToEndTest : public ::testing::TestWithParam<std::tuple<const char*, Window>> {
protected:
    int Run(const std::string& args, const std::string& env) {
        const fs::path binary = fs::path(WP_BINARY_DIR) / "wordparty";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " + env + " '" +
                                    binary.string() + "' " + args + " > '" + (dir / "out.txt").string() + "' 2> '" +
                                    (dir / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream err(dir / "err.txt");
        errors.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Q(const fs::path& p) const { return "'" + p.string() + "'"; }
    std::vector<std::string> LogLines() const {
        std::ifstream in(dir / "data" / "wordparty.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : LogLines()) n += line.find(text) != std::string::npos;
        return n;
    }
    // A drawn screenshot: the window's size, many colours.
    void ExpectDrawn(const fs::path& file, int width, int height) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << file << ": " << IMG_GetError();
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(shot->w, width);
        EXPECT_EQ(shot->h, height);
        std::set<Uint32> colours;
        for (int y = 0; y < shot->h; y += 3) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < shot->w; x += 3) colours.insert(row[x]);
        }
        EXPECT_GT(colours.size(), 40u) << file;
        SDL_FreeSurface(shot);
    }
    // A microphone for the disk audio driver: ten seconds of a tone, mono 32-bit float.
    fs::path Tone() const {
        const fs::path file = dir / "microphone.raw";
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < 441000; ++i) {
            const float s = 0.3f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / 44100.0f);
            out.write(reinterpret_cast<const char*>(&s), sizeof s);
        }
        return file;
    }

    test::TempDir folder{"wordparty-settings-e2e-"};
    const fs::path& dir = folder.Path();
    std::string errors;
};

TEST_P(SettingsEndToEndTest, SettingsShowcaseSuggestionAndRatePromptAsAPlayerUsesThem) {
    const std::string lang = std::get<0>(GetParam());
    const Window& w = std::get<1>(GetParam());
    const fs::path shots = fs::path(WP_BINARY_DIR) / "screens" / ("settings_" + lang + "_" + w.name);
    fs::remove_all(shots);

    std::ostringstream s;
    const auto tap = [&s](double t, At at) { s << t << " tap " << at.x << " " << at.y << "\n"; };
    s << "0.5 screenshot menu.png\n1.4 screenshot suggestion.png\n";
    tap(1.5, w.suggestionClose);
    // The menu's buttons click once their press-and-release motion is over (OUTLINED_CLICK,
    // PUSHED_CLICK); what they open then comes in over about half a second.
    tap(2.2, w.menuSettings);  // the settings from the menu
    s << 2.2 + OUTLINED_CLICK + 0.55 << " screenshot settings.png\n";
    double t = 2.2 + OUTLINED_CLICK + 0.65;
    tap(t, w.sounds);  // off...
    s << t + 0.1 << " screenshot sounds_off.png\n";
    tap(t + 0.3, w.sounds);  // ...and on again
    tap(t + 0.5, w.recording);
    tap(t + 0.8, w.firstScore);
    tap(t + 0.85, w.share);  // the desktop copies the link and says so
    s << t + 1.0 << " screenshot settings_changed.png\n";
    tap(t + 1.1, w.settingsClose);
    t += 1.8;
    tap(t, w.menuOtherGames);
    s << t + OUTLINED_CLICK + 0.25 << " screenshot showcase.png\n";
    t += OUTLINED_CLICK + 0.35;
    tap(t, w.back);
    t += 0.7;
    if (w.playsAMatch) {
        tap(t, w.menuPlay);
        t += THEMES_FIRST_SHOWING + 0.5;  // theme selection's play button is dead until then
        tap(t, w.themesPlay);
        t += PUSHED_CLICK + 0.65;
        tap(t, w.teamsPlay);
        t += 0.9;
        tap(t, w.turnMain);  // the first team's round, recorded
        tap(t + 0.9, w.roundGear);  // the settings from the round: paused, the end score locked
        s << t + 1.6 << " screenshot settings_round.png\n";
        tap(t + 1.7, w.settingsClose);
        t += 2.4;
        for (int card = 0; card < 5; ++card) {  // 25 words: the end score
            for (int word = 0; word < 5; ++word, t += 0.12) tap(t, {w.wordX, w.wordY[word]});
            t += 0.7;
        }
        tap(t, w.leave);
        tap(t + 0.7, w.leaveYes);
        tap(t + 4.0, w.turnReview);  // the round's cards and its recording
        s << t + 5.0 << " screenshot review.png\n";
        tap(t + 5.1, w.reviewListen);
        s << t + 6.5 << " screenshot review_listening.png\n";
        tap(t + 7.0, w.reviewBack);
        t += 4.0;
        tap(t + 4.0, w.turnMain);  // the second team's round; leaving it ends the match
        tap(t + 4.8, w.leave);
        tap(t + 5.5, w.leaveYes);
        s << t + 8.5 << " screenshot turn_decided.png\n";
        tap(t + 8.6, w.turnEndScore);  // the never-locked choices between the rounds
        s << t + 9.4 << " screenshot end_score.png\n";
        tap(t + 9.5, w.endScoreOk);
        tap(t + 11.0, w.turnMain);  // the results, and the rate prompt over them
        s << t + 14.6 << " screenshot rate.png\n";
        tap(t + 14.7, w.rateLater);
        s << t + 15.6 << " screenshot results.png\n";
        t += 15.7;
    }
    s << t << " quit\n";
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << s.str();

    const std::string env = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + Q(dir / "speaker.raw") +
                            " SDL_DISKAUDIOFILEIN=" + Q(Tone());
    ASSERT_EQ(Run("--lang " + lang + " --size " + std::to_string(w.width) + "x" + std::to_string(w.height) +
                      " --safe-area " + w.safeArea + " --data-dir " + Q(dir / "data") + " --script " + Q(script) +
                      " --screenshot-dir " + Q(shots),
                  env),
              0)
        << errors;

    std::vector<std::string> names = {"menu.png", "suggestion.png", "settings.png", "sounds_off.png",
                                      "settings_changed.png", "showcase.png"};
    if (w.playsAMatch) names.insert(names.end(), {"settings_round.png", "review.png", "review_listening.png", "turn_decided.png", "end_score.png", "rate.png", "results.png"});
    for (const std::string& name : names) ExpectDrawn(shots / name, w.width, w.height);

    // What the touches left in the store.
    {
        SqliteKeyValueStore store(dir / "data" / SqliteKeyValueStore::FILE_NAME);
        EXPECT_EQ(store.GetInt(SettingsScreen::SOUNDS_ARE_ENABLED, -1), 1) << "switched off and on again";
        EXPECT_EQ(store.GetInt(SettingsScreen::RECORDING_IS_ENABLED, -1), 1);
        EXPECT_EQ(store.GetInt(Game::SCORE_PREF, -1), 25);
        EXPECT_EQ(store.GetInt(NewGamePopUpController::SuggestedKey("q"), -1), 1);
        EXPECT_FALSE(store.HasKey(SettingsScreen::RATE_BTN_WAS_CLICKED)) << "the prompt was answered later";
    }
    EXPECT_EQ(Count("OTHER_GAMES__ listed = qabcdefghijklmnop"), 1);
    EXPECT_EQ(Count("SETTINGS__ recording on"), 1);
    EXPECT_EQ(Count("SHARE__ notice shown for https://quorvan.example/wordparty"), 1);
    if (!w.playsAMatch) return;
    // The rounds were recorded from the disk driver's microphone: a segment per start, cut at
    // the settings' pause and at the leave dialog's.
    EXPECT_EQ(Count("eventName = round_started"), 2);
    EXPECT_GE(Count("D StartRecording"), 3);
    EXPECT_EQ(Count("D StartRecording"), Count("D STOP_RECORDING"));
    EXPECT_EQ(Count("StartRecording: no microphone"), 0);
    EXPECT_EQ(Count("eventName = game_completed"), 1);
    // The review played the recording back (its progress is on review_listening.png).
    EXPECT_EQ(Count("eventName = listen_record_btn_clicked"), 1);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, SettingsEndToEndTest,
                         ::testing::Combine(::testing::Values("en", "hy"), ::testing::Values(PHONE, TALL_NOTCHED)),
                         [](const auto& info) {
                             std::string name = std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace wp
