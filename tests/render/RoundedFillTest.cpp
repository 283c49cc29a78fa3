// A rounded fill looks the same whichever way it is drawn: straight into the surface
// (SoftwareCanvas) or through SDL's software renderer, which copies corner pictures already in
// the fill's colour. Blends round differently, so channels may differ by a little.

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

constexpr int SIZE = 96;

struct Shape {
    const char* name;
    WindowQuad quad;
    float radius;
    Color color;
    SDL_Rect clip;  // w 0: none
};

void PrintTo(const Shape& s, std::ostream* out) { *out << s.name; }

const Shape kShapes[] = {
    {"Opaque", {{4.3f, 6.6f}, {80.2f, 0.0f}, {0.0f, 70.5f}}, 20.0f, {0.76f, 0.25f, 0.05f, 1.0f}, {0, 0, 0, 0}},
    {"Translucent", {{10.0f, 10.0f}, {60.0f, 0.0f}, {0.0f, 40.0f}}, 12.5f, {0.0f, 0.0f, 0.0f, 0.3f}, {0, 0, 0, 0}},
    {"FaintWhite", {{2.0f, 50.0f}, {90.0f, 0.0f}, {0.0f, 30.0f}}, 15.0f, {1.0f, 1.0f, 1.0f, 0.14f}, {0, 0, 0, 0}},
    {"DotRadiusHalfTheSize", {{30.4f, 30.7f}, {20.0f, 0.0f}, {0.0f, 20.0f}}, 10.0f, {1.0f, 1.0f, 1.0f, 1.0f}, {0, 0, 0, 0}},
    {"RadiusLargerThanTheShape", {{8.0f, 8.0f}, {50.0f, 0.0f}, {0.0f, 80.0f}}, 200.0f, {0.2f, 0.7f, 0.4f, 0.8f}, {0, 0, 0, 0}},
    {"ClippedThroughACorner", {{5.0f, 5.0f}, {86.0f, 0.0f}, {0.0f, 86.0f}}, 30.0f, {0.44f, 0.25f, 0.72f, 0.6f}, {0, 20, 50, 40}},
};

class RoundedFillTest : public ::testing::TestWithParam<Shape> {
protected:
    // The shape over a patterned background, drawn through the canvas or through SDL.
    SDL_Surface* Draw(bool canvas) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
        {
            QuadPainter painter(target);
            painter.Begin(canvas ? surface : nullptr, {0.1f, 0.6f, 0.9f, 1.0f});
            for (int i = 0; i < SIZE; i += 8) painter.Fill({{float(i), 0.0f}, {4.0f, 0.0f}, {0.0f, float(SIZE)}}, {0.9f, 0.8f, 0.1f, 1.0f});
            const Shape& shape = GetParam();
            if (shape.clip.w > 0) painter.SetClip(&shape.clip);
            painter.FillRounded(shape.quad, shape.radius, shape.color);
            painter.SetClip(nullptr);
            SDL_RenderFlush(target);
        }
        SDL_DestroyRenderer(target);
        return surface;
    }
};

TEST_P(RoundedFillTest, CanvasAndSdlDrawTheSameShape) {
    SDL_Surface* canvas = Draw(true);
    SDL_Surface* sdl = Draw(false);
    EXPECT_EQ(test::FirstDifference(canvas, sdl, 2), "");
    SDL_FreeSurface(canvas);
    SDL_FreeSurface(sdl);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundedFillTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wp
