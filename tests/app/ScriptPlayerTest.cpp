/*
 * Parses short scripts into steps, gives them to a ScriptPlayer and moves its clock by hand
 * through Advance, so no test has to wait. The tests then drain SDL's event queue and compare what
 * arrived, in order. That queue belongs to the whole process, so the fixture starts and quits SDL
 * around each test. Screenshots and the wish to quit are read from the player itself.
 */
#include "app/Script.h"
#include "platform/render/ScriptPlayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wp {
namespace {

// Reads back the events a player pushed into SDL's queue as short readable lines.
class ScriptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Drops whatever starting SDL may have queued, so the first Drain holds only the player's
        // events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_Quit(); }

    static std::vector<std::string> Drain() {
        std::vector<std::string> lines;
        SDL_Event e;
        // SDL_GETEVENT takes events off the queue, so a later Drain shows only what came since.
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
            switch (e.type) {
                case SDL_MOUSEMOTION:
                    lines.push_back("move " + std::to_string(e.motion.x) + " " + std::to_string(e.motion.y) +
                                    (e.motion.state ? " held" : ""));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    lines.push_back("down " + std::to_string(e.button.x) + " " + std::to_string(e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    lines.push_back("up " + std::to_string(e.button.x) + " " + std::to_string(e.button.y));
                    break;
                case SDL_KEYDOWN: lines.push_back(std::string("keydown ") + SDL_GetKeyName(e.key.keysym.sym)); break;
                case SDL_KEYUP: lines.push_back(std::string("keyup ") + SDL_GetKeyName(e.key.keysym.sym)); break;
                case SDL_TEXTINPUT: lines.push_back(std::string("text ") + e.text.text); break;
                default: break;
            }
        }
        return lines;
    }

    static std::vector<ScriptStep> Steps(const char* script) {
        auto parsed = Script::Parse(script);
        // ASSERT cannot be used in a function that returns a value, so after a bad script the test
        // still runs on.
        EXPECT_EQ(parsed.error, "");
        return parsed.steps;
    }
};

using Lines = std::vector<std::string>;

TEST_F(ScriptPlayerTest, TapGoesDownWhenDueAndUpOneFrameLater) {
    ScriptPlayer player(Steps("0.5 tap 270 600\n1 key Return\n"), 1);
    player.Advance(0.4);
    EXPECT_EQ(Drain(), Lines{});
    EXPECT_EQ(player.NextDue(), 0.5);
    player.Advance(0.5);
    EXPECT_EQ(Drain(), (Lines{"move 270 600", "down 270 600"}));
    // The release needs a later Advance, here 16 ms on, while the key below goes down and up
    // within one.
    player.Advance(0.516);
    EXPECT_EQ(Drain(), (Lines{"up 270 600"}));
    player.Advance(1.0);
    EXPECT_EQ(Drain(), (Lines{"keydown Return", "keyup Return"}));
    EXPECT_EQ(player.NextDue(), std::nullopt);
}

TEST_F(ScriptPlayerTest, ATapIsUpBeforeTheNextFingerStepOfItsFrame) {
    ScriptPlayer player(Steps("1 tap 10 20\n1 tap 30 40\n1 key Tab\n1 down 50 60\n"), 1);
    player.Advance(1.0);
    // All four steps are due at once. The second tap forces out the first one's release, but a key
    // is no finger step, so "up 30 40" waits for the last step.
    EXPECT_EQ(Drain(), (Lines{"move 10 20", "down 10 20", "up 10 20", "move 30 40", "down 30 40", "keydown Tab",
                              "keyup Tab", "up 30 40", "move 50 60", "down 50 60"}));
    player.Advance(1.016);
    EXPECT_EQ(Drain(), Lines{});
}

TEST_F(ScriptPlayerTest, DragMovesEveryFrameAndEndsOnItsTarget) {
    ScriptPlayer player(Steps("0 drag 100 800 100 200 0.3\n"), 1);
    player.Advance(0.0);
    EXPECT_EQ(Drain(), (Lines{"move 100 800", "down 100 800"}));
    EXPECT_EQ(player.NextDue(), 0.0);
    player.Advance(0.15);
    // Half of 0.3 seconds: 800 - 600 * 0.5 = 500. At 0.35 the same sum would give 100, so the
    // position has to stop at 200.
    EXPECT_EQ(Drain(), (Lines{"move 100 500 held"}));
    player.Advance(0.35);
    EXPECT_EQ(Drain(), (Lines{"move 100 200 held", "up 100 200"}));
    player.Advance(0.5);
    EXPECT_EQ(Drain(), Lines{});
    EXPECT_EQ(player.NextDue(), std::nullopt);
}

TEST_F(ScriptPlayerTest, LongTextArrivesWholeInPiecesCutBetweenLetters) {
    const std::string text = "Արամ, Անի, Գոռ և Մարիամ are playing";  // well over one event's 31 bytes
    ScriptPlayer player(Steps(("0 type " + text + "\n").c_str()), 1);
    player.Advance(0.0);
    std::string joined;
    for (const std::string& line : Drain()) {
        ASSERT_EQ(line.rfind("text ", 0), 0u) << line;
        const std::string piece = line.substr(5);
        EXPECT_LE(piece.size(), 31u);
        // UTF-8 continuation bytes are 10xxxxxx, which the mask turns into 0x80. Armenian letters
        // take two bytes, so a cut at 31 could split one.
        EXPECT_NE(static_cast<unsigned char>(piece.front()) & 0xC0, 0x80u) << "a piece starts inside a letter";
        joined += piece;
    }
    EXPECT_EQ(joined, text);
}

TEST_F(ScriptPlayerTest, ScreenshotsAndQuitAreHandedToTheLoop) {
    ScriptPlayer player(Steps("1 screenshot a.png\n1 screenshot\n2 quit\n"), 1);
    player.Advance(1.0);
    EXPECT_EQ(player.TakeScreenshots(), (Lines{"a.png", "screenshot-1.png"}));
    // Taking the names empties the list, so no shot is handed over twice.
    EXPECT_EQ(player.TakeScreenshots(), Lines{});
    EXPECT_FALSE(player.QuitRequested());
    player.Advance(2.0);
    EXPECT_TRUE(player.QuitRequested());
}

}  // namespace
}  // namespace wp
