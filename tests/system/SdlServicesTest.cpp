/*
 * Runs the SDL-backed services against a real SDL instance, and the language choice without one.
 * Sharing is followed from the sheet to the clipboard and the app's notice, posted work from a
 * worker thread to the event that ends the main loop's sleep, and display values from an actual
 * window. The fixture starts SDL before each of its tests and quits it afterwards.
 */
#include "platform/system/ClipboardShareSheet.h"
#include "platform/system/DeviceLanguage.h"
#include "platform/system/MainThreadWaker.h"
#include "platform/system/SdlDisplay.h"

#include "core/MainThread.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace wp {
namespace {

// SDL on the offscreen video driver, so the tests run without a display.
class SdlServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hint must come before SDL_Init, which is where the video driver is chosen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        MainThread::RunPending();
    }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(SdlServicesTest, ShareCopiesTheLinkAndTellsTheApp) {
    ClipboardShareSheet sheet;
    std::vector<std::string> notices;
    sheet.SetCopiedHandler([&](const std::string& link) { notices.push_back(link); });

    sheet.Share("https://quorvan.example/wordparty");

    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "https://quorvan.example/wordparty");
    // SDL allocates the returned text, so each read is paired with SDL_free.
    SDL_free(clipboard);
    EXPECT_EQ(notices, std::vector<std::string>{"https://quorvan.example/wordparty"});

    // A file address, an address with a line break and an empty text must leave both the clipboard
    // and the notice count as they were.
    for (const char* refused : {"file:///etc/passwd", "https://x.example/\nE forged log line", ""}) {
        sheet.Share(refused);
        clipboard = SDL_GetClipboardText();
        EXPECT_STREQ(clipboard, "https://quorvan.example/wordparty") << refused;
        SDL_free(clipboard);
    }
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(SdlServicesTest, PostFromAWorkerWakesTheWaitingLoopOnce) {
    MainThreadWaker waker;
    int ran = 0;
    std::thread worker([&] {
        // The posted closures run in RunPending on this thread, so ran needs no lock.
        for (int i = 0; i < 3; ++i) MainThread::Post([&] { ++ran; });
    });

    // The loop sleeps in SDL_WaitEventTimeout; the posts must end that sleep long before 10 s.
    SDL_Event event;
    const Uint32 start = SDL_GetTicks();
    ASSERT_EQ(SDL_WaitEventTimeout(&event, 10000), 1);
    EXPECT_LT(SDL_GetTicks() - start, 5000u);
    EXPECT_TRUE(waker.IsWakeEvent(event));
    // The wait may end after the first post, so the worker is joined before the queue is expected
    // to hold all three.
    worker.join();
    EXPECT_EQ(MainThread::RunPending(), 3);
    EXPECT_EQ(ran, 3);

    // The three posts left a single wake event in the queue.
    SDL_PumpEvents();
    // With a null buffer, a peek counts the matching events and removes none. The wait above
    // already took one wake event, so zero remain.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT), 0);
}

TEST_F(SdlServicesTest, DisplayReportsTheWindowAndKeepsItAwakeOnRequest) {
    SDL_Window* window = SDL_CreateWindow("display", 0, 0, 360, 640, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SdlDisplay display(window, {0, 44, 0, 34});
    EXPECT_EQ(display.Size(), (PixelSize{360, 640}));
    // Bottom inset 34 gives y, and 640 - 44 - 34 = 562 gives the height.
    EXPECT_EQ(display.SafeArea(), (PixelRect{0, 34, 360, 562}));
    EXPECT_EQ(display.PlatformName(), SDL_GetPlatform());
    display.KeepAwake(true);
    EXPECT_TRUE(display.IsKeptAwake());
    display.KeepAwake(false);
    EXPECT_FALSE(display.IsKeptAwake());
    SDL_DestroyWindow(window);
}

TEST(DeviceLanguageTest, FirstSupportedPreferredLocaleWinsAndEnglishOtherwise) {
    struct Case {
        std::vector<std::string> locales;
        const char* expected;
    };
    // Matching ignores case, the list order decides between supported languages, and an empty or
    // wholly unsupported list falls back to "en".
    const Case cases[] = {
        {{"hy"}, "hy"},
        {{"HY", "en"}, "hy"},
        {{"en", "hy"}, "en"},
        {{"fr", "hy"}, "hy"},
        {{"ru", "de"}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceLanguage::Choose(c.locales), c.expected);
    }
}

}  // namespace
}  // namespace wp
