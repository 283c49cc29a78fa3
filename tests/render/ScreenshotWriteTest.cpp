/*
 * Saves a software renderer's contents as a PNG and checks both outcomes: a file that loads back
 * at its full size, and, on a disk too small for it, a failure that logs the path and leaves no
 * file. The fixture fills a surface with noise and puts a renderer over it, so each test starts
 * with a finished picture.
 */
#include "platform/render/Screenshot.h"
#include "support/LogCapture.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace wp {
namespace {

class ScreenshotWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        IMG_Init(IMG_INIT_PNG);
        // Noise, so the picture does not compress to almost nothing.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
        // A fixed seed gives the same noise on every run. It must not be zero, because these
        // shifts and xors would then yield zero forever.
        std::uint32_t x = 2463534242u;
        for (int i = 0; i < 300 * 200; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            // Alpha is forced to opaque, so only the colour channels carry noise.
            pixels[i] = x | 0xFF000000u;
        }
        target = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(target, nullptr);
    }
    void TearDown() override {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
        IMG_Quit();
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* target = nullptr;
};

TEST_F(ScreenshotWriteTest, AWrittenScreenshotReadsBackWhole) {
    test::TempDir dir;
    const auto path = dir / "shot.png";
    ASSERT_TRUE(Screenshot::Save(target, path));
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr) << IMG_GetError();
    EXPECT_EQ(back->w, 300);
    EXPECT_EQ(back->h, 200);
    SDL_FreeSurface(back);
}

TEST_F(ScreenshotWriteTest, AScreenshotIntoAFullDiskFailsAndLeavesNoCutFile) {
    test::SmallDisk disk(64 * 1024);  // the noise takes 240 KB
    // Where the small disk cannot be mounted the test is skipped, as a normal disk would let the
    // save succeed.
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    test::LogCapture log;
    const auto path = disk / "shot.png";
    EXPECT_FALSE(Screenshot::Save(target, path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(log.Has(LogLevel::Error, "cannot write " + path.string())) << log.Text();
}

}  // namespace
}  // namespace wp
