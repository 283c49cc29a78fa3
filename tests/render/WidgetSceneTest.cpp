// The widgets drawn headless in one scene made for this test, compared with a stored picture.

#include "render/ImageCompare.h"
#include "render/TestResources.h"

#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/CarouselView.h"
#include "platform/engine/GridLayout.h"
#include "platform/engine/Image.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Slider.h"
#include "platform/engine/Text.h"
#include "platform/engine/TextInput.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlTextMeasurer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace wp {
namespace {

// The size of the surface in pixels. The boxes below use layout units that reach 1080 across, so
// their numbers are not pixels of this picture.
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;

// A node at (x, y) from its parent's top-left corner, `w` x `h` layout units.
Node* Box(Node* parent, const char* name, float x, float y, float w, float h) {
    Node* node = parent->CreateChild(name);
    // Anchor and pivot both sit at the top-left corner, and y points up, so the downward y of the
    // caller is negated: (40, 230) is stored as (40, -230).
    node->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    node->SetPivot({0.0f, 1.0f});
    node->SetSizeDelta({w, h});
    node->SetAnchoredPosition({x, -y});
    return node;
}

// Anchors at opposite corners with a zero size delta make the node cover its parent and follow its
// size.
Node* Fill(Node* parent, const char* name) {
    Node* node = parent->CreateChild(name);
    node->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    node->SetSizeDelta({0.0f, 0.0f});
    return node;
}

// Hands the image back so that the caller can go on to set a sprite, a radial fill or the aspect
// rule on it.
Image& Paint(Node* node, Color color, float radius = 0.0f) {
    Image& image = node->AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}

// Texts are always centred vertically; only the horizontal alignment can be chosen.
Text& Write(Node* node, std::string text, float size, Color color = Color::White(), bool bold = false,
            Text::HAlign h = Text::HAlign::Center) {
    Text& label = node->AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetBold(bold);
    label.SetColor(color);
    label.SetAlignment(h, Text::VAlign::Middle);
    return label;
}

// Shows an item by writing it into a text found below its node; a cell without one is left as it
// is. Cloning goes through the copy constructor, so a member added here must be copyable.
class LabelCell final : public CarouselCellOf<std::string> {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LabelCell>(*this); }
    void UpdateContent(const std::string& item) override {
        if (Text* text = GetNode().GetComponentInChildren<Text>(true)) text->SetText(item);
    }
};

class WordCarousel final : public CarouselViewOf<std::string> {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<WordCarousel>(*this); }
};

// Renders into a software renderer on a plain surface: no window, no display.
class WidgetSceneTest : public ::testing::Test {
protected:
    // The order matters: SDL_ttf must be running before a font is opened, and the renderer and the
    // measurer are built on the fonts. A failed assertion leaves the rest undone, so later members
    // may still be empty when TearDown runs.
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        target = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(target, nullptr) << SDL_GetError();
        fonts = std::make_unique<FontLibrary>(std::filesystem::path(WP_RESOURCES_DIR) / "fonts");
        ASSERT_TRUE(fonts->IsLoaded());
        renderer = std::make_unique<Renderer>(target, *fonts, pictures);
        renderer->SetClearColor({0.08f, 0.08f, 0.12f, 1.0f});
        // This is the same surface the SDL renderer was created on, so whatever is written to it
        // directly lands in the same picture.
        renderer->SetSoftwareTarget(surface);
        measurer = std::make_unique<SdlTextMeasurer>(scene, *fonts);
        scene.SetTextMeasurer(measurer.get());
        scene.SetWindowSize(WIDTH, HEIGHT);
    }
    // Undoes SetUp from the top down: the renderer and the measurer go before the fonts they use,
    // the SDL renderer before the surface it draws on, and SDL_ttf last, after its fonts are
    // closed. The null checks cover a SetUp that stopped halfway.
    void TearDown() override {
        renderer.reset();
        measurer.reset();
        fonts.reset();
        if (target) SDL_DestroyRenderer(target);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
    }

    // Builds the one scene that most tests here share. They find nodes by path, such as
    // Canvas/Timer/Ring, Canvas/Group and Canvas/Title, so renaming one breaks the lookup, and a
    // visible change here calls for a new reference picture.
    void BuildEveryWidget() {
        Node* canvas = scene.CreateCanvas("Canvas");
        Paint(Fill(canvas, "Background"), {0.12f, 0.10f, 0.22f, 1.0f});

        // Plain, rounded, SVG and PNG images.
        Paint(Box(canvas, "Colour", 40, 40, 200, 140), {0.86f, 0.22f, 0.27f, 1.0f});
        Paint(Box(canvas, "Rounded", 280, 40, 260, 140), {0.20f, 0.70f, 0.40f, 1.0f}, 48.0f);
        Image& svg = Paint(Box(canvas, "Svg", 580, 30, 160, 160), {0.4f, 0.8f, 1.0f, 1.0f});
        svg.SetSprite("ring.svg");
        Image& png = Paint(Box(canvas, "Png", 780, 40, 260, 140), Color::White());
        png.SetSprite("checker.png");
        png.SetPreserveAspect(true);

        // The timer ring: a radial fill of the ring picture with the seconds inside.
        Node* timer = Box(canvas, "Timer", 40, 230, 260, 260);
        // The same picture at 0.15 opacity lies under the ring and shows through where the radial
        // fill leaves it open.
        Paint(Fill(timer, "Track"), {1.0f, 1.0f, 1.0f, 0.15f}).SetSprite("ring.svg");
        Image& ring = Paint(Fill(timer, "Ring"), {1.0f, 0.78f, 0.24f, 1.0f});
        ring.SetSprite("ring.svg");
        ring.SetRadialFill(true);
        // 0.65 of a 60-second turn is 39 seconds, the number written inside.
        ring.SetFillAmount(0.65f);
        Write(Fill(timer, "Seconds"), "39", 110.0f, Color::White(), true);

        // Texts: Armenian, Latin and digits in one face, bold, alignment and wrapping.
        Write(Box(canvas, "Title", 340, 230, 700, 90), "Բառախաղ · Words 123", 58.0f, {1.0f, 0.85f, 0.3f, 1.0f}, true);
        Text& wrapped = Write(Box(canvas, "Rules", 340, 330, 700, 170),
                              "Թիմերը հերթով են խաղում: Teams take turns of 60 seconds.", 44.0f, Color::White(), false,
                              Text::HAlign::Left);
        wrapped.SetWrap(true);
        Write(Box(canvas, "Right", 340, 500, 700, 60), "աջ · right", 40.0f, {0.7f, 0.8f, 1.0f, 1.0f}, false,
              Text::HAlign::Right);

        // Text fields: one empty with its placeholder, one focused with a caret.
        for (int i = 0; i < 2; ++i) {
            // The two fields start at x 40 and 560; each is 480 wide, which leaves 40 between
            // them.
            Node* field = Box(canvas, i == 0 ? "EmptyField" : "Field", 40.0f + i * 520.0f, 590, 480, 110);
            Paint(Fill(field, "Frame"), {1.0f, 1.0f, 1.0f, 0.12f}, 24.0f);
            Text& text = Write(Fill(field, "Text"), "", 50.0f, Color::White(), false, Text::HAlign::Left);
            Text& placeholder = Write(Fill(field, "Placeholder"), "Թիմի անունը", 50.0f, {1, 1, 1, 0.45f}, false,
                                      Text::HAlign::Left);
            TextInput& input = field->AddComponent<TextInput>();
            input.SetTextComponent(&text);
            input.SetPlaceholder(&placeholder);
            input.SetCharacterLimit(12);
            if (i == 1) {
                input.SetText("Արամ");
                // The focus set here is what makes the caret appear, and the blinking test counts
                // its half-second with it.
                scene.Input().Focus(&input);
            }
        }

        // A slider with its fill and handle.
        Node* slider = Box(canvas, "Slider", 60, 760, 960, 40);
        Paint(Fill(slider, "Bar"), {1.0f, 1.0f, 1.0f, 0.2f}, 20.0f);
        Node* fill = Fill(slider, "Fill");
        Paint(fill, {1.0f, 0.55f, 0.2f, 1.0f}, 20.0f);
        Node* handle = Box(slider, "Handle", 0, -20, 80, 80);
        // Box put the pivot in the corner; moved to the centre, the handle's position names its
        // middle. With a radius of 40 on a side of 80 the handle is a circle.
        handle->SetPivot({0.5f, 0.5f});
        Paint(handle, Color::White(), 40.0f);
        Slider& control = slider->AddComponent<Slider>();
        control.SetFillRect(fill);
        control.SetHandleRect(handle);
        control.SetValue(0.4f);

        // A scrolled grid, cut to its viewport.
        Node* viewport = Box(canvas, "Viewport", 40, 860, 500, 420);
        viewport->SetClipsChildren(true);
        Paint(Fill(viewport, "ViewportBg"), {0.0f, 0.0f, 0.0f, 0.3f});
        // The content is 800 high in a viewport of 420, which leaves 380 to scroll.
        Node* content = Box(viewport, "Content", 0, 0, 500, 800);
        GridLayout& grid = content->AddComponent<GridLayout>();
        grid.SetCellSize({220, 150});
        grid.SetSpacing({20, 20});
        grid.SetPadding({20, 20, 20, 20});
        // Two columns fill the width exactly: 20 + 220 + 20 + 220 + 20 = 500. Eight cells make
        // four rows, 20 + 4 * 150 + 3 * 20 + 20 = 700 high, which fits into the 800 of the
        // content.
        grid.SetConstraint(GridLayout::Constraint::FixedColumnCount, 2);
        for (int i = 0; i < 8; ++i) {
            Node* cell = content->CreateChild("Cell" + std::to_string(i));
            // Each cell gets a colour of its own, so a cell in the wrong place changes the
            // picture. The last one, i = 7, has red 0.81 and blue 0.33, still inside 0 to 1.
            Paint(cell, {0.25f + 0.08f * i, 0.35f, 0.75f - 0.06f * i, 1.0f}, 20.0f);
            Write(Fill(cell, "Label"), std::to_string(i + 1), 60.0f, Color::White(), true);
        }
        ScrollView& scroll = viewport->AddComponent<ScrollView>();
        scroll.SetContent(content);
        scroll.SetDirections(false, true);
        // Moved up by 100, the first row (20 to 170) is cut at the top edge with 70 left visible,
        // and the fourth (from 530) starts at 430, just below the viewport. A clip that fails
        // would therefore show at both ends.
        content->SetAnchoredPosition({0.0f, 100.0f});

        // A group at half opacity, and a button in it.
        Node* group = Box(canvas, "Group", 580, 860, 460, 200);
        // The alpha is set on the group alone; the button and its label below it are drawn fainter
        // through it.
        group->AddComponent<CanvasGroup>().SetAlpha(0.5f);
        Node* button = Fill(group, "Button");
        Paint(button, {0.95f, 0.35f, 0.45f, 1.0f}, 60.0f);
        button->AddComponent<Button>();
        Write(Fill(button, "Label"), "Խաղալ · Play", 54.0f, Color::White(), true);

        // A card turned by an animation player's first frame.
        Node* card = Box(canvas, "Card", 660, 1110, 300, 170);
        Paint(card, {0.98f, 0.96f, 0.90f, 1.0f}, 18.0f);
        Write(Fill(card, "Word"), "Խնձոր", 52.0f, {0.15f, 0.15f, 0.2f, 1.0f}, true);
        AnimationPlayer& player = card->AddComponent<AnimationPlayer>();
        // Both keys hold 12 degrees, so the card has the same tilt at any moment and the picture
        // does not depend on how much time has passed.
        player.AddState({"tilt", {{"", AnimatedProperty::RotationZ, {{0.0f, 12.0f}, {1.0f, 12.0f}}}}, {}, false, ""});
        player.Play("tilt");

        // A carousel of words, its active item in the centre.
        Node* strip = Box(canvas, "Carousel", 0, 1330, 1080, 240);
        strip->SetClipsChildren(true);
        Node* cellTemplate = strip->CreateChild("CellTemplate");
        cellTemplate->SetSizeDelta({360, 200});
        Paint(cellTemplate, {0.3f, 0.3f, 0.45f, 1.0f}, 30.0f);
        Write(Fill(cellTemplate, "Text"), "", 52.0f);
        cellTemplate->AddComponent<LabelCell>();
        // The template only serves to be copied; left active it would be drawn in the strip
        // itself.
        cellTemplate->SetActive(false);
        WordCarousel& carousel = strip->AddComponent<WordCarousel>();
        carousel.SetCellTemplate(cellTemplate);
        // Cells 360 wide and 420 apart leave gaps of 60. A neighbour of the centred cell reaches
        // 420 + 180 = 600 from the middle, past the strip's half width of 540, so the clip cuts
        // it.
        carousel.SetCellSpacing(420.0f);
        carousel.UpdateContents({"Գետ", "Lake", "Ծով", "Ocean"});
        carousel.SetScrollPosition(1.0f);

        Write(Box(canvas, "Footer", 40, 1620, 1000, 120), "0123456789 ԱԲԳԴԵԶ աբգդեզ ABC xyz", 50.0f,
              {0.8f, 0.8f, 0.8f, 1.0f});
    }

    test::FolderResources pictures{WP_TEST_DATA_DIR};
    Scene scene;
    // Raw SDL handles owned by the fixture, null until SetUp fills them and released in TearDown.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* target = nullptr;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<SdlTextMeasurer> measurer;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(WidgetSceneTest, EveryWidgetMatchesTheReferencePicture) {
    BuildEveryWidget();
    // One step before drawing lets the animation player and the layout act on the new nodes.
    scene.Step(1.0f / 60.0f);
    renderer->Draw(scene);
    SDL_Surface* frame = Screenshot::Capture(target);
    ASSERT_NE(frame, nullptr);

    const std::filesystem::path reference = std::filesystem::path(WP_TEST_DATA_DIR) / "widgets.png";
    // In this mode the frame becomes the new reference. The test is then skipped and not passed,
    // since nothing was compared.
    if (test::UpdatingReferences()) {
        ASSERT_EQ(IMG_SavePNG(frame, reference.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(frame);
        GTEST_SKIP() << "reference written to " << reference;
    }
    // On failure the picture is kept beside the build for a look.
    const test::ImageDifference difference = test::CompareWithReference(frame, reference, 24);
    // The limit is the same as in the last check, so a frame that fails it is kept. A share of
    // 0.005 of a 360 by 640 frame is 1152 pixels.
    if (difference.differingShare > 0.005) {
        IMG_SavePNG(frame, (std::filesystem::path(WP_BINARY_DIR) / "widgets-actual.png").string().c_str());
    }
    // Freed before the assertions, because a failed ASSERT returns at once and would leak the
    // frame.
    SDL_FreeSurface(frame);
    ASSERT_TRUE(difference.sameSize) << difference.message;
    EXPECT_LE(difference.differingShare, 0.005) << difference.message;
}

// Guards the comparison itself: with the ring filled to 0.2 and not 0.65, the difference must
// exceed the very limit the reference test allows. Loosening the tolerance too far fails here.
TEST_F(WidgetSceneTest, ComparisonCatchesAChangedWidget) {
    BuildEveryWidget();
    scene.Step(1.0f / 60.0f);
    // The ring drawn with a different fill must not pass for the reference.
    scene.Root().Find("Canvas/Timer/Ring")->GetComponent<Image>()->SetFillAmount(0.2f);
    renderer->Draw(scene);
    SDL_Surface* frame = Screenshot::Capture(target);
    ASSERT_NE(frame, nullptr);
    const std::filesystem::path reference = std::filesystem::path(WP_TEST_DATA_DIR) / "widgets.png";
    // While references are being rewritten there may be no valid picture to compare with.
    if (test::UpdatingReferences()) {
        SDL_FreeSurface(frame);
        GTEST_SKIP();
    }
    const test::ImageDifference difference = test::CompareWithReference(frame, reference, 24);
    SDL_FreeSurface(frame);
    EXPECT_GT(difference.differingShare, 0.005) << difference.message;
}

TEST_F(WidgetSceneTest, SteadyFramesAndFadesRenderNoTextAgain) {
    BuildEveryWidget();
    scene.Step(1.0f / 60.0f);
    renderer->Draw(scene);
    // Taken after the first draw, which has rendered every visible text and loaded the pictures;
    // from here on a steady scene must add nothing.
    const std::uint64_t texts = renderer->Texts().RenderCount();
    // Hides the fixture member of the same name for the rest of this test.
    const std::uint64_t pictures = renderer->Sprites().LoadCount();
    for (int frame = 0; frame < 5; ++frame) {
        scene.Step(1.0f / 60.0f);
        renderer->Draw(scene);
    }
    EXPECT_EQ(renderer->Texts().RenderCount(), texts);
    EXPECT_EQ(renderer->Sprites().LoadCount(), pictures);

    // A fade of the group changes only the opacity the cached texture is drawn with.
    CanvasGroup* group = scene.Root().Find("Canvas/Group")->GetComponent<CanvasGroup>();
    for (float alpha : {0.4f, 0.3f, 0.2f}) {
        group->SetAlpha(alpha);
        renderer->Draw(scene);
    }
    EXPECT_EQ(renderer->Texts().RenderCount(), texts);

    // A new colour or a new text is rendered once.
    Text* title = scene.Root().Find("Canvas/Title")->GetComponent<Text>();
    title->SetColor({0.2f, 0.9f, 0.4f, 1.0f});
    renderer->Draw(scene);
    renderer->Draw(scene);
    // Two draws with the new colour add a single render, as the second finds it in the cache. Both
    // counts below are measured from the first baseline, so the new text brings the sum to two.
    EXPECT_EQ(renderer->Texts().RenderCount(), texts + 1);
    title->SetText("Բառախաղ");
    renderer->Draw(scene);
    EXPECT_EQ(renderer->Texts().RenderCount(), texts + 2);
}

TEST_F(WidgetSceneTest, TheCaretBlinksAndAsksForItsOwnFrames) {
    BuildEveryWidget();
    // Advances the scene without drawing, so that a change which is due stays pending and can be
    // asked about.
    const auto step = [this](int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(1.0f / 60.0f);
    };
    step(1);
    renderer->Draw(scene);
    EXPECT_FALSE(renderer->NeedsRedraw(scene));
    EXPECT_LE(renderer->SecondsUntilRedraw(scene), Renderer::kCaretBlinkSeconds);
    // Together with the first step this is 21/60 = 0.35 s, short of the half-second; the 12 frames
    // after it bring the time to 0.55 s, just past it.
    step(20);
    EXPECT_FALSE(renderer->NeedsRedraw(scene)) << "still in the first half-second";
    step(12);
    EXPECT_TRUE(renderer->NeedsRedraw(scene)) << "the caret went out";
    renderer->Draw(scene);
    EXPECT_FALSE(renderer->NeedsRedraw(scene));

    scene.Input().Focus(nullptr);
    EXPECT_TRUE(renderer->NeedsRedraw(scene)) << "a field that lost the keyboard loses its caret";
    renderer->Draw(scene);
    // A full second would cover a blink if the caret's clock were still running.
    step(60);
    EXPECT_FALSE(renderer->NeedsRedraw(scene));
    EXPECT_GT(renderer->SecondsUntilRedraw(scene), 1000.0) << "no field, no blinking";
}

// Builds a small scene of its own, so the number of loads is known exactly: one for the ring and
// none for the missing file, which must not stop the drawing either.
TEST_F(WidgetSceneTest, APictureScaledALittleReusesItsRasterAndAMissingOneIsLeftOut) {
    Node* canvas = scene.CreateCanvas("Canvas");
    Image& ring = Paint(Box(canvas, "Ring", 100, 100, 300, 300), Color::White());
    ring.SetSprite("ring.svg");
    Image& missing = Paint(Box(canvas, "Missing", 500, 100, 300, 300), Color::White());
    missing.SetSprite("no-such-picture.svg");
    scene.Step(1.0f / 60.0f);
    renderer->Draw(scene);
    const std::uint64_t loads = renderer->Sprites().LoadCount();
    EXPECT_EQ(loads, 1u) << "the missing picture is not counted as read";

    // A press animation shrinks the ring by a few per cent: the same raster serves.
    for (float scale : {0.99f, 0.97f, 0.95f}) {
        // The scale is set on the node, so the sprite and its layout size of 300 stay as they were
        // and only the drawn size shrinks, down to 285.
        ring.GetNode().SetLocalScale({scale, scale, 1.0f});
        renderer->Draw(scene);
    }
    EXPECT_EQ(renderer->Sprites().LoadCount(), loads);
    // Twice the size needs a sharper one.
    ring.GetNode().SetLocalScale({2.0f, 2.0f, 1.0f});
    renderer->Draw(scene);
    EXPECT_EQ(renderer->Sprites().LoadCount(), loads + 1);
}

}  // namespace
}  // namespace wp
