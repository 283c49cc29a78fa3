// Leaving out what lies under opaque fills must not change a pixel: each scene of the table is
// drawn with hidden parts skipped and with every item drawn whole, through SoftwareCanvas and
// through SDL's own software drawing, and the pictures must be the same.

#include "render/ImageCompare.h"
#include "render/TestResources.h"

#include "platform/engine/Image.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlTextMeasurer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <memory>
#include <string>

namespace wp {
namespace {

// A quarter of the reference layout: a layout unit is a quarter pixel, so edges land between pixels.
constexpr int WIDTH = 270;
constexpr int HEIGHT = 480;

// A node at (x, y) from the parent's top-left corner, `w` x `h` layout units.
Node* Box(Node* parent, float x, float y, float w, float h) {
    Node* node = parent->CreateChild("Box");
    node->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    node->SetPivot({0.0f, 1.0f});
    node->SetSizeDelta({w, h});
    node->SetAnchoredPosition({x, -y});
    return node;
}

Node* Shape(Node* parent, float x, float y, float w, float h, Color color, float radius = 0.0f) {
    Node* node = Box(parent, x, y, w, h);
    Image& image = node->AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return node;
}

void Label(Node* parent, float x, float y, float w, float h, const char* text) {
    Text& label = Box(parent, x, y, w, h)->AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(90.0f);
    label.SetColor({1.0f, 0.9f, 0.5f, 1.0f});
}

const Color kOpaque{0.76f, 0.25f, 0.05f, 1.0f};
const Color kPurple{0.44f, 0.25f, 0.72f, 1.0f};
const Color kShade{0.0f, 0.0f, 0.0f, 0.3f};

struct Case {
    const char* name;
    std::function<void(Node* canvas)> build;
};

const Case kCases[] = {
    // The round screen's deck: cards under cards, each with words and a dark overlay.
    {"StackedCards",
     [](Node* c) {
         Shape(c, 0, 0, 1080, 1920, {0.09f, 0.08f, 0.18f, 1.0f});
         for (int i = 0; i < 3; ++i) {
             const float inset = 90.5f - 30.3f * i;
             const float top = 310.7f + 40.3f * i;
             Node* card = Shape(c, inset, top, 1080 - 2 * inset, 1150 + 60.1f * i, i == 2 ? kOpaque : kPurple, 90.0f);
             Shape(card, 30.2f, 170.1f, 760, 172, {0.28f, 0.16f, 0.46f, 0.8f}, 36.0f);
             Label(card, 30.2f, 170.1f, 760, 172, "Խնձոր");
             Shape(c, inset, top, 1080 - 2 * inset, 1150 + 60.1f * i, {0, 0, 0, 0.3f - 0.15f * i}, 90.0f);
         }
     }},
    // No full-screen background: the clear must show around the cards.
    {"ClearShowsAround",
     [](Node* c) {
         Shape(c, 100.3f, 100.6f, 600, 600, kOpaque);
         Shape(c, 50.5f, 50.5f, 900, 900, kShade, 120.0f);
         Shape(c, 0.25f, 0.25f, 1079.5f, 1919.5f, kPurple, 200.0f);
     }},
    // Edges on whole pixels cover up to the last row and column, and no further.
    {"WholePixelEdges",
     [](Node* c) {
         Shape(c, 0, 0, 1080, 1920, kShade);
         Label(c, 0, 960, 1080, 200, "Round 3");
         Shape(c, 0, 0, 1080, 1000, kOpaque);
         Shape(c, 0, 1000, 540, 920, kPurple);
     }},
    // Almost opaque covers nothing (alpha 254); 0.999 rounds to opaque and does.
    {"NearlyOpaque",
     [](Node* c) {
         Shape(c, 0, 0, 1080, 1920, kPurple);
         Label(c, 100, 300, 800, 200, "Words 123");
         Shape(c, 40, 260, 1000, 300, kShade, 30.0f);
         Shape(c, 60.1f, 280.3f, 960, 260, {0.2f, 0.7f, 0.4f, 0.997f});
         Shape(c, 60.1f, 580.3f, 960, 260, kShade, 50.0f);
         Shape(c, 60.1f, 600.3f, 960, 200, {0.2f, 0.7f, 0.4f, 0.999f}, 40.0f);
     }},
    // A cover inside a clipping parent hides only what the clip lets it draw.
    {"ClippedCover",
     [](Node* c) {
         Shape(c, 0, 0, 1080, 1920, {0.1f, 0.1f, 0.1f, 1.0f});
         Shape(c, 100, 100, 880, 880, kShade, 60.0f);
         Label(c, 100, 400, 880, 200, "Ocean");
         Node* viewport = Box(c, 300.6f, 300.2f, 400.3f, 500.7f);
         viewport->SetClipsChildren(true);
         Shape(viewport, -300, -300, 1080, 1080, kOpaque, 80.0f);
         Shape(viewport, 50, 50, 200, 200, kShade);
     }},
    // A turned cover paints through SDL's geometry: it hides nothing, but must still draw.
    {"TurnedCover",
     [](Node* c) {
         Shape(c, 0, 0, 1080, 1920, kPurple);
         Shape(c, 200, 500, 600, 600, kShade, 40.0f);
         Node* turned = Shape(c, 250, 550, 500, 500, kOpaque, 30.0f);
         turned->SetLocalEulerAngles({0.0f, 0.0f, 17.0f});
     }},
    // Plain fills on fractional edges side by side, and radii larger than half the shape.
    {"FractionalEdgesAndBigRadii",
     [](Node* c) {
         Shape(c, 0, 0, 1080, 1920, kPurple);
         for (int i = 0; i < 8; ++i) Shape(c, 40.0f + 121.7f * i, 200.3f, 121.7f, 300.9f, kShade, 10.0f * i);
         for (int i = 0; i < 8; ++i) Shape(c, 41.3f + 121.7f * i, 210.6f, 118.9f, 250.5f, kOpaque, i % 2 ? 0.0f : 200.0f);
         Shape(c, 500.5f, 900.5f, 6.3f, 500, kOpaque, 40.0f);
         Shape(c, 480, 880, 60, 540, kShade, 20.0f);
         Shape(c, 499.9f, 899.9f, 8, 502, kOpaque, 1.0f);
     }},
};

// gtest names a failing case by this.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class HiddenPartsTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        fonts = std::make_unique<FontLibrary>(std::filesystem::path(WP_RESOURCES_DIR) / "fonts");
        ASSERT_TRUE(fonts->IsLoaded());
        measurer = std::make_unique<SdlTextMeasurer>(scene, *fonts);
        scene.SetTextMeasurer(measurer.get());
        scene.SetWindowSize(WIDTH, HEIGHT);
        GetParam().build(scene.CreateCanvas("Canvas"));
        scene.Step(1.0f / 60.0f);
    }
    void TearDown() override {
        measurer.reset();
        fonts.reset();
        TTF_Quit();
    }

    // The scene drawn into a fresh surface; the caller frees it.
    SDL_Surface* Draw(bool skipHidden, bool canvas) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
        {
            Renderer renderer(target, *fonts, pictures);
            renderer.SetClearColor({0.2f, 0.5f, 0.3f, 1.0f});
            renderer.SetSoftwareTarget(canvas ? surface : nullptr);
            renderer.SetSkipHidden(skipHidden);
            renderer.Draw(scene);
            SDL_RenderFlush(target);
        }
        SDL_DestroyRenderer(target);
        return surface;
    }

    test::FolderResources pictures{WP_TEST_DATA_DIR};
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<SdlTextMeasurer> measurer;
    Scene scene;
};

TEST_P(HiddenPartsTest, SkippingHiddenPartsChangesNoPixel) {
    for (const bool canvas : {true, false}) {
        SCOPED_TRACE(canvas ? "SoftwareCanvas" : "SDL drawing");
        SDL_Surface* skipped = Draw(true, canvas);
        SDL_Surface* whole = Draw(false, canvas);
        EXPECT_EQ(test::FirstDifference(skipped, whole), "");
        SDL_FreeSurface(skipped);
        SDL_FreeSurface(whole);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, HiddenPartsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wp
