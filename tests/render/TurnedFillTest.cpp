// A turned rounded fill (a card flying off) drawn by SDL's software renderer covers its shape
// once and evenly: every pixel well inside has the colour blended once over the background,
// every pixel well outside is untouched. Its cells are drawn in two batches (plain and
// textured), so seams, gaps and cells drawn twice would show here.

#include "platform/render/QuadPainter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

namespace wp {
namespace {

constexpr int SIZE = 200;

struct Turn {
    const char* name;
    float degrees;
    float radius;
    float alpha;
};

void PrintTo(const Turn& t, std::ostream* out) { *out << t.name; }

const Turn kTurns[] = {
    {"SlightlyOpaque", 0.6f, 30.0f, 1.0f},
    {"SlightlyTranslucent", 0.6f, 30.0f, 0.4f},
    {"SteepTranslucent", 33.0f, 12.0f, 0.5f},
    {"PastAQuarterTurn", 97.0f, 45.0f, 0.7f},
};

constexpr float HALF_W = 70.0f;
constexpr float HALF_H = 50.0f;
const SDL_Color kBackground{20, 90, 160, 255};
const Color kFill{0.9f, 0.3f, 0.1f, 1.0f};

// Signed distance from the pixel centre (x, y) to the turned rounded rectangle (negative inside).
float Distance(const Turn& turn, float x, float y) {
    const float radians = turn.degrees * 3.14159265f / 180.0f;
    const float dx = x - SIZE / 2.0f;
    const float dy = y - SIZE / 2.0f;
    const float u = std::abs(dx * std::cos(radians) + dy * std::sin(radians)) - (HALF_W - turn.radius);
    const float v = std::abs(-dx * std::sin(radians) + dy * std::cos(radians)) - (HALF_H - turn.radius);
    return std::hypot(std::max(u, 0.0f), std::max(v, 0.0f)) + std::min(std::max(u, v), 0.0f) - turn.radius;
}

WindowQuad Turned(float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const Vec2 across{2 * HALF_W * std::cos(radians), 2 * HALF_W * std::sin(radians)};
    const Vec2 down{-2 * HALF_H * std::sin(radians), 2 * HALF_H * std::cos(radians)};
    const Vec2 centre{SIZE / 2.0f, SIZE / 2.0f};
    return {centre - across * 0.5f - down * 0.5f, across, down};
}

class TurnedFillTest : public ::testing::TestWithParam<Turn> {};

TEST_P(TurnedFillTest, CoversTheShapeOnceAndNothingElse) {
    const Turn& turn = GetParam();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    {
        QuadPainter painter(target);
        painter.Begin(nullptr, {kBackground.r / 255.0f, kBackground.g / 255.0f, kBackground.b / 255.0f, 1.0f});
        // An opaque fill first leaves the draw blend mode at "none", as in a real frame.
        painter.Fill({{0.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 2.0f}}, Color::White());
        painter.FillRounded(Turned(turn.degrees), turn.radius, kFill.WithAlpha(turn.alpha));
        SDL_RenderFlush(target);
    }
    const auto expected = [&](float fill, Uint8 background) {
        return static_cast<int>(std::lround(fill * 255.0f * turn.alpha + background * (1.0f - turn.alpha)));
    };
    const int inside[] = {expected(kFill.r, kBackground.r), expected(kFill.g, kBackground.g), expected(kFill.b, kBackground.b)};
    const int outside[] = {kBackground.r, kBackground.g, kBackground.b};
    std::string failure;
    for (int y = 4; y < SIZE && failure.empty(); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 4; x < SIZE && failure.empty(); ++x) {
            const float d = Distance(turn, x + 0.5f, y + 0.5f);
            // Edge pixels: SDL samples the turned corner picture nearest, a pixel either way.
            if (std::abs(d) < 2.5f) continue;
            const int* want = d < 0.0f ? inside : outside;
            const int got[] = {static_cast<int>(row[x] >> 16 & 0xFF), static_cast<int>(row[x] >> 8 & 0xFF),
                               static_cast<int>(row[x] & 0xFF)};
            for (int ch = 0; ch < 3; ++ch) {
                if (std::abs(got[ch] - want[ch]) > 3) {
                    char text[96];
                    std::snprintf(text, sizeof text, "(%d, %d) %s: %08X", x, y, d < 0.0f ? "inside" : "outside", row[x]);
                    failure = text;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(failure, "");
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedFillTest, ::testing::ValuesIn(kTurns),
                         [](const ::testing::TestParamInfo<Turn>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wp
