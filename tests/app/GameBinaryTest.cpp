// The game binary run headless as a player's machine would run it: a script of touches and
// screenshots, and the exit status of bad command lines.

#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace wp {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder for scripts, game data and captured output. Run overwrites errors
// and output, so a test must check them before it calls Run again.
class GameBinaryTest : public ::testing::Test {
protected:
    // Runs the binary with `args` under `env`; returns its exit status, with its error output in `errors`.
    int Run(const std::string& args, const std::string& env = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy") {
        const fs::path binary = fs::path(WP_BINARY_DIR) / "wordparty";
        // The shell splits this string, so callers quote the paths they put in args. env stands
        // directly after the -u options because env takes its options before its assignments; that
        // lets a caller pass a further -u as well as variables.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + env + " '" + binary.string() + "' " + args +
                                    " > '" + (dir / "out.txt").string() + "' 2> '" + (dir / "err.txt").string() + "'";
        // system returns once the command has ended, so both output files are complete when they
        // are read below.
        const int status = std::system(command.c_str());
        std::ifstream err(dir / "err.txt");
        errors.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        std::ifstream out(dir / "out.txt");
        output.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
        // system gives a wait status, not an exit code: on Linux an exit with 2 arrives as 512 and
        // has to be unpacked. The -1 equals no status the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path Write(const char* name, const std::string& text) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is handed to the game.
        std::ofstream(dir / name) << text;
        return dir / name;
    }

    // The path must not contain a single quote itself, as that would end the quoting early.
    std::string Quoted(const fs::path& p) const { return "'" + p.string() + "'"; }

    // Must be declared before dir, which is bound to this object's path when the members are
    // initialised in order.
    test::TempDir folder{"wordparty-app-test-"};
    const fs::path& dir = folder.Path();
    std::string errors;
    std::string output;
};

TEST_F(GameBinaryTest, ScriptedRunWritesTheScreenshotsItAsksFor) {
    // The second screenshot step has no name and is expected as screenshot-1.png. It shares its
    // time with quit, so the test also needs steps of equal time to run in the order written.
    const fs::path script = Write("run.txt",
                                  "0.1 screenshot first.png\n"
                                  "0.3 tap 180 320\n"
                                  "0.4 drag 100 500 100 200 0.2\n"
                                  "0.7 type Արամ\n"
                                  "0.8 key Return\n"
                                  "1.0 screenshot\n"
                                  "1.0 quit\n");
    ASSERT_EQ(Run("--size 360x640 --lang hy --data-dir " + Quoted(dir / "data") + " --script " + Quoted(script) +
                  " --screenshot-dir " + Quoted(dir / "shots")),
              0)
        << errors;

    for (const char* name : {"first.png", "screenshot-1.png"}) {
        SDL_Surface* loaded = IMG_Load((dir / "shots" / name).string().c_str());
        ASSERT_NE(loaded, nullptr) << name << ": " << IMG_GetError() << "\n" << errors;
        // Converting to a 32-bit format lets the loop below read a pixel as one Uint32, whatever
        // format the PNG was loaded in.
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(shot->w, 360);
        EXPECT_EQ(shot->h, 640);
        // Not blank: a drawn screen has a background, pictures and text in many colours.
        std::set<Uint32> colours;
        // Every second pixel of every second row is enough: 180 x 320 = 57,600 samples. The pitch
        // counts bytes and may exceed the width in pixels, so the row address is worked out on a
        // Uint8 pointer.
        for (int y = 0; y < shot->h; y += 2) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < shot->w; x += 2) colours.insert(row[x]);
        }
        EXPECT_GT(colours.size(), 50u) << name;
        SDL_FreeSurface(shot);
    }
    EXPECT_TRUE(fs::exists(dir / "data" / "wordparty.log"));
}

TEST_F(GameBinaryTest, LanguageAndSafeAreaOptionsChangeWhatIsShown) {
    // The main menu once its appearing animation is over.
    const fs::path script = Write("shot.txt", "1.0 screenshot screen.png\n1.1 quit\n");
    // Returns a surface the caller must free, or null if the picture did not load. The check
    // inside is an EXPECT because a fatal ASSERT returns void and would not compile in a lambda
    // that returns a pointer. A separate folder for each name keeps one screen.png from replacing
    // another.
    const auto shoot = [&](const std::string& name, const std::string& options) -> SDL_Surface* {
        const fs::path shotDir = dir / name;
        EXPECT_EQ(Run(options + " --size 270x480 --data-dir " + Quoted(dir / "data") + " --script " + Quoted(script) +
                      " --screenshot-dir " + Quoted(shotDir)),
                  0)
            << errors;
        SDL_Surface* loaded = IMG_Load((shotDir / "screen.png").string().c_str());
        if (!loaded) return nullptr;
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        return shot;
    };
    // Counts the pixels that differ. Both surfaces need the same size, since the bounds come from
    // the first one alone; here each run uses 270x480.
    const auto differing = [](SDL_Surface* a, SDL_Surface* b) {
        int count = 0;
        for (int y = 0; y < a->h; ++y) {
            const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
            const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
            for (int x = 0; x < a->w; ++x) count += ra[x] != rb[x];
        }
        return count;
    };
    SDL_Surface* armenian = shoot("hy", "--lang hy");
    SDL_Surface* english = shoot("en", "--lang en");
    // Same language as the first picture, so the safe area is the only option that differs between
    // the two.
    SDL_Surface* notched = shoot("notch", "--lang hy --safe-area 0,120,0,0");
    // Stops before differing would dereference a missing picture.
    ASSERT_TRUE(armenian && english && notched);
    EXPECT_GT(differing(armenian, english), 500) << "the Armenian and the English menu look alike";
    EXPECT_GT(differing(armenian, notched), 500) << "the content did not move out of the notch";
    for (SDL_Surface* shot : {armenian, english, notched}) SDL_FreeSurface(shot);
}

TEST_F(GameBinaryTest, PlayButtonPlaysARoundAndTheDeckGoesOnInTheNextRun) {
    // Back closes the new-game suggestion of a first run (in the second run there is none); then
    // the menu's play button, theme selection's play button at the bottom once its first showing
    // is over, team entry's play button and the turn screen's start button; the round runs out.
    const fs::path script = Write(
        "round.txt", "1.5 key Escape\n2.3 tap 270 614\n5.6 tap 270 887\n6.2 tap 270 592\n6.8 tap 270 800\n73 quit\n");
    const auto playRound = [&]() -> std::vector<std::string> {
        // Only the log is removed, so the lines read below belong to this run while the stored
        // seed and position stay for the next one. Before the first run there is no log, and
        // remove then just returns false.
        fs::remove(dir / "data" / "wordparty.log");
        EXPECT_EQ(Run("--lang en --data-dir " + Quoted(dir / "data") + " --script " + Quoted(script)), 0) << errors;
        std::ifstream log(dir / "data" / "wordparty.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    };
    const auto cardsDealt = [](const std::vector<std::string>& lines) {
        std::vector<std::string> paths;
        for (const std::string& line : lines) {
            // rfind with position 0 tests only the start of the line. The prefix is 11 characters
            // long, so substr(11) leaves the card's path.
            if (line.rfind("D PATH__ = ", 0) == 0) paths.push_back(line.substr(11));
        }
        return paths;
    };
    const auto has = [](const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    };

    // The theme's deck order, logged one card number a line when the match is created.
    const auto deckOrder = [](const std::vector<std::string>& lines) {
        std::vector<std::string> order;
        for (const std::string& line : lines) {
            // Accepts a debug line made up of digits alone: "D 17" becomes "Cards/base/17", the
            // form in which cardsDealt returns its paths. The size test keeps out a bare "D ", in
            // which the digit search would find nothing to object to.
            if (line.size() > 2 && line.rfind("D ", 0) == 0 &&
                line.find_first_not_of("0123456789", 2) == std::string::npos) {
                order.push_back("Cards/base/" + line.substr(2));
            }
        }
        return order;
    };
    // Tells whether each card lies in order[from, to), in whatever sequence. The caller must make
    // sure that order has at least `to` entries; an empty card list gives true, which is why the
    // number of cards is asserted first.
    const auto within = [](const std::vector<std::string>& cards, const std::vector<std::string>& order,
                           std::size_t from, std::size_t to) {
        for (const std::string& card : cards) {
            if (std::find(order.begin() + from, order.begin() + to, card) == order.begin() + to) return false;
        }
        return true;
    };

    const std::vector<std::string> first = playRound();
    EXPECT_TRUE(has(first, "eventName = round_started"));
    EXPECT_TRUE(has(first, "Time has run out!"));
    EXPECT_TRUE(has(first, "eventName = round_completed"));
    const std::vector<std::string> order = deckOrder(first);
    // Fatal because the iterator ranges below, up to position 12, rely on these entries.
    ASSERT_EQ(order.size(), 200u);
    const std::vector<std::string> firstCards = cardsDealt(first);
    ASSERT_EQ(firstCards.size(), 3u);
    // A batch is six cards, of which this round shows three. They may be any of positions 0 to 5,
    // so the order within the batch is left open.
    EXPECT_TRUE(within(firstCards, order, 0, 6));

    // The stored seed gives the same order in the next run, and the stored position deals the
    // next batch of it.
    const std::vector<std::string> second = playRound();
    EXPECT_EQ(deckOrder(second), order);
    const std::vector<std::string> secondCards = cardsDealt(second);
    ASSERT_EQ(secondCards.size(), 3u);
    // The position moved on by the whole batch, not by the three cards shown, so this run draws
    // from positions 6 to 11.
    EXPECT_TRUE(within(secondCards, order, 6, 12));
}

TEST_F(GameBinaryTest, RunEndsAfterTheFramesOrSecondsAskedFor) {
    // Neither run has a script with a quit step, so the option alone has to end the game;
    // otherwise Run would not return.
    EXPECT_EQ(Run("--frames 5 --data-dir " + Quoted(dir / "data")), 0) << errors;
    EXPECT_EQ(Run("--quit-after 0.2 --data-dir " + Quoted(dir / "data")), 0) << errors;
}

TEST_F(GameBinaryTest, BadCommandLinesAndScriptsExitWithTwoAndSayWhy) {
    EXPECT_EQ(Run("--fullscreen"), 2);
    EXPECT_NE(errors.find("unknown option '--fullscreen'"), std::string::npos) << errors;

    EXPECT_EQ(Run("--size 0x0"), 2);
    EXPECT_NE(errors.find("--size"), std::string::npos) << errors;

    const fs::path bad = Write("bad.txt", "0.1 tap 10 10\n0.2 pinch 1 2\n");
    EXPECT_EQ(Run("--script " + Quoted(bad)), 2);
    EXPECT_NE(errors.find("line 2: unknown step 'pinch'"), std::string::npos) << errors;

    // A missing file and a directory must give the same message; on Linux a directory may open and
    // fail only when it is read.
    for (const fs::path& unreadable : {dir / "missing.txt", dir}) {
        EXPECT_EQ(Run("--script " + Quoted(unreadable)), 2) << unreadable;
        EXPECT_NE(errors.find("cannot read the script"), std::string::npos) << errors;
    }
    // This device never reaches an end, so the run can finish only if reading stops at the size
    // limit.
    EXPECT_EQ(Run("--script /dev/zero"), 2);
    EXPECT_NE(errors.find("is larger than 1024 KiB"), std::string::npos) << errors;
}

TEST_F(GameBinaryTest, HelpListsTheOptionsAndTheScriptFormat) {
    EXPECT_EQ(Run("--help"), 0);
    // Help is looked for on standard output, unlike the messages of the failing runs, which go to
    // standard error.
    EXPECT_NE(output.find("--screenshot-dir"), std::string::npos);
    EXPECT_NE(output.find("T drag X1 Y1 X2 Y2 S"), std::string::npos);
}

TEST_F(GameBinaryTest, WithoutADisplayTheGameSaysSoAndFails) {
    // A display driver that finds no display server.
    EXPECT_EQ(Run("--frames 1 --data-dir " + Quoted(dir / "data"), "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy"), 1);
    EXPECT_NE(errors.find("no display available"), std::string::npos) << errors;

    // No driver named: SDL falls back to drawing off screen by itself, which is no display either.
    if (fs::exists("/dev/dri/card0")) GTEST_SKIP() << "a graphics card could give SDL a display of its own";
    EXPECT_EQ(Run("--frames 1 --data-dir " + Quoted(dir / "data"), "-u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy"), 1);
    EXPECT_NE(errors.find("no display available"), std::string::npos) << errors;
}

}  // namespace
}  // namespace wp
