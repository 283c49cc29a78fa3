/*
 * Draws fills, picture copies and masks into small surfaces through SoftwareCanvas and reads
 * single pixels back. The main suite runs once with an alpha channel and once without, so
 * comparisons mask off or force the top byte, whose content is not checked. A last test covers
 * surfaces the canvas declines, which callers learn from IsUsable.
 */
#include "platform/render/SoftwareCanvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace wp {
namespace {

// Needs a 32-bit surface and coordinates inside it; neither is checked.
std::uint32_t At(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

void Set(SDL_Surface* s, int x, int y, std::uint32_t pixel) {
    reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x] = pixel;
}

// Whether every channel of `actual` is within 1 of `expected` (rounding of the /256 blend).
bool Near(std::uint32_t actual, std::uint32_t expected) {
    // Channels are compared one at a time, because as whole numbers 0x0100 and 0x00FF differ by 1
    // although their lowest channels are 255 apart.
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((actual >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > 1) {
            return false;
        }
    }
    return true;
}

class SoftwareCanvasTest : public ::testing::TestWithParam<Uint32> {
protected:
    void SetUp() override { target = SDL_CreateRGBSurfaceWithFormat(0, 13, 7, 32, GetParam()); }
    void TearDown() override { SDL_FreeSurface(target); }
    SDL_Surface* target = nullptr;
};

TEST_P(SoftwareCanvasTest, FillsBlendAndStayInsideTheClip) {
    SoftwareCanvas canvas(target);
    ASSERT_TRUE(canvas.IsUsable());
    canvas.Clear(0x0000FF);
    // The clip covers x 2 to 10 and y 1 to 5. Its 9 columns make two groups of four and one pixel
    // over, and row 6 lies outside it for the second fill.
    const SDL_Rect clip{2, 1, 9, 5};
    canvas.SetClip(&clip);
    canvas.Fill({0, 0, 13, 7}, 0xFF0000, 128);  // odd widths exercise the pixels after each group of four
    canvas.SetClip(nullptr);
    canvas.Fill({0, 6, 13, 1}, 0x00FF00, 255);

    EXPECT_EQ(At(target, 0, 0) & 0xFFFFFF, 0x0000FFu) << "outside the clip";
    EXPECT_EQ(At(target, 11, 3) & 0xFFFFFF, 0x0000FFu) << "outside the clip";
    // Red at alpha 128 over blue leaves 128 (0x80) of red and 127 (0x7F) of blue.
    for (int x = 2; x < 11; ++x) EXPECT_TRUE(Near(At(target, x, 3) | 0xFF000000, 0xFF80007F)) << std::hex << At(target, x, 3);
    EXPECT_EQ(At(target, 5, 6) & 0xFFFFFF, 0x00FF00u);
}

TEST_P(SoftwareCanvasTest, CopiesAndPaintsThroughEachPixelsAlpha) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 6, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    const std::uint32_t pixels[] = {0x00FFFFFF, 0xFFFFFFFF, 0x80FFFFFF, 0xFF00FF00, 0x40FF0000, 0xFFFFFFFF};
    for (int x = 0; x < 6; ++x) Set(picture, x, 0, pixels[x]);
    SoftwareCanvas canvas(target);
    canvas.Clear(0x000000);

    canvas.Copy(*picture, {0, 0, 6, 1}, 1, 1, 255);
    // Over black, each colour is scaled by its own alpha: white at 0x80 gives 0x808080 and red at
    // 0x40 gives 0x400000.
    const std::uint32_t copied[] = {0x000000, 0xFFFFFF, 0x808080, 0x00FF00, 0x400000, 0xFFFFFF};
    for (int x = 0; x < 6; ++x) EXPECT_TRUE(Near(At(target, 1 + x, 1) & 0xFFFFFF, copied[x])) << x << std::hex << " " << At(target, 1 + x, 1);

    canvas.Paint(*picture, {0, 0, 6, 1}, 1, 2, 0x3366CC, 128);
    EXPECT_EQ(At(target, 1, 2) & 0xFFFFFF, 0u) << "a transparent mask pixel paints nothing";
    // The mask is opaque here, so the colour is laid on at 128 of 255: 0x33, 0x66 and 0xCC become
    // 0x1A, 0x33 and 0x66.
    EXPECT_TRUE(Near(At(target, 2, 2) & 0xFFFFFF, 0x1A3366)) << std::hex << At(target, 2, 2);

    canvas.Copy(*picture, {0, 0, 6, 1}, -3, 3, 255);  // cut at the left edge
    // Starting at x = -3 drops the first three source pixels, so the fourth, opaque green, must
    // land in column 0.
    EXPECT_TRUE(Near(At(target, 0, 3) & 0xFFFFFF, 0x00FF00));
    SDL_FreeSurface(picture);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAlpha, SoftwareCanvasTest,
                         ::testing::Values(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888));

// ABGR8888 is also 32 bits wide but has red and blue swapped, so the pixel size alone cannot
// decide. A null surface may be passed too and is simply reported as unusable.
TEST(SoftwareCanvasFormatTest, OtherChannelOrdersAreLeftToSdl) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
    EXPECT_FALSE(SoftwareCanvas(surface).IsUsable());
    SDL_FreeSurface(surface);
    EXPECT_FALSE(SoftwareCanvas(nullptr).IsUsable());
}

}  // namespace
}  // namespace wp
