// A picture drawn stretched (a text on a card that grows or shrinks) looks the same whether
// SoftwareCanvas copies it or SDL's software renderer does: the same pixels are sampled, and
// only the blend's rounding may differ a little.

#include "render/ImageCompare.h"
#include "platform/render/QuadPainter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

namespace wp {
namespace {

constexpr int SIZE = 120;
constexpr int PICTURE_W = 37;
constexpr int PICTURE_H = 23;

struct Stretch {
    const char* name;
    WindowQuad quad;
    float alpha;
    SDL_Rect clip;  // w 0: none
};

void PrintTo(const Stretch& s, std::ostream* out) { *out << s.name; }

const Stretch kStretches[] = {
    {"ALittleLarger", {{10.3f, 20.6f}, {PICTURE_W * 1.0074f, 0.0f}, {0.0f, PICTURE_H * 1.0074f}}, 1.0f, {0, 0, 0, 0}},
    {"Smaller", {{5.9f, 7.2f}, {PICTURE_W * 0.9f, 0.0f}, {0.0f, PICTURE_H * 0.95f}}, 1.0f, {0, 0, 0, 0}},
    {"TwiceAndFaded", {{1.0f, 40.0f}, {PICTURE_W * 2.0f, 0.0f}, {0.0f, PICTURE_H * 2.7f}}, 0.6f, {0, 0, 0, 0}},
    {"Half", {{60.5f, 3.5f}, {PICTURE_W * 0.5f, 0.0f}, {0.0f, PICTURE_H * 0.5f}}, 1.0f, {0, 0, 0, 0}},
    {"CutByTheClip", {{10.0f, 10.0f}, {PICTURE_W * 1.3f, 0.0f}, {0.0f, PICTURE_H * 1.3f}}, 1.0f, {20, 15, 30, 20}},
};

// A picture whose every pixel differs from its neighbours in colour and alpha.
SDL_Surface* Picture() {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, PICTURE_W, PICTURE_H, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < PICTURE_H; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < PICTURE_W; ++x) {
            const Uint32 alpha = (x * 7 + y * 13) % 4 == 0 ? 0 : (x * 53 + y * 31) % 256;
            row[x] = alpha << 24 | static_cast<Uint32>((x * 29) % 256) << 16 | static_cast<Uint32>((y * 41) % 256) << 8 |
                     static_cast<Uint32>((x * y) % 256);
        }
    }
    return picture;
}

class StretchedPictureTest : public ::testing::TestWithParam<Stretch> {
protected:
    // The picture over a patterned background, copied by the canvas or by SDL.
    SDL_Surface* Draw(bool canvas) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
        SDL_Surface* picture = Picture();
        SDL_Texture* texture = SDL_CreateTextureFromSurface(target, picture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        {
            QuadPainter painter(target);
            painter.Begin(canvas ? surface : nullptr, {0.1f, 0.6f, 0.9f, 1.0f});
            for (int i = 0; i < SIZE; i += 6) painter.Fill({{float(i), 0.0f}, {3.0f, 0.0f}, {0.0f, float(SIZE)}}, {0.9f, 0.8f, 0.1f, 1.0f});
            const Stretch& stretch = GetParam();
            if (stretch.clip.w > 0) painter.SetClip(&stretch.clip);
            painter.DrawPicture(stretch.quad, texture, canvas ? picture : nullptr, stretch.alpha);
            painter.SetClip(nullptr);
            SDL_RenderFlush(target);
        }
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(picture);
        SDL_DestroyRenderer(target);
        return surface;
    }
};

TEST_P(StretchedPictureTest, CanvasAndSdlSampleTheSamePixels) {
    SDL_Surface* canvas = Draw(true);
    SDL_Surface* sdl = Draw(false);
    EXPECT_EQ(test::FirstDifference(canvas, sdl, 2), "");
    SDL_FreeSurface(canvas);
    SDL_FreeSurface(sdl);
}

INSTANTIATE_TEST_SUITE_P(Stretches, StretchedPictureTest, ::testing::ValuesIn(kStretches),
                         [](const ::testing::TestParamInfo<Stretch>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wp
