// Pictures of the round screen drawn headless into build/screens/, for people to look at: a
// fresh round, words marked, low time and a pause, in both languages on a 9:16 and a notched
// 9:19.5 phone. The checks catch what would make a shot useless or a screen unreadable.

#include "platform/engine/Image.h"
#include "platform/engine/InputEvent.h"
#include "platform/engine/Text.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlTextMeasurer.h"
#include "round/Card.h"
#include "round/GameplayController.h"
#include "round/Timer.h"
#include "round/WordGraphic.h"
#include "model/Word.h"
#include "roundscreen/RoundFixture.h"
#include "support/Contrast.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace wp {
namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* name;
    PixelSize size;
    Insets insets;
};

struct Shot {
    const char* language;
    Shape shape;
};

// Draws a round screen into a software surface of the shot's size.
class ScreenshotsTest : public ::testing::TestWithParam<Shot> {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        const Shot& shot = GetParam();
        surface = SDL_CreateRGBSurfaceWithFormat(0, shot.shape.size.width, shot.shape.size.height, 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        target = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(target, nullptr) << SDL_GetError();
        fonts = std::make_unique<FontLibrary>(fs::path(WP_RESOURCES_DIR) / "fonts");
        ASSERT_TRUE(fonts->IsLoaded());
        // Two themes, so the stack shows two colours: BASE and SPORT (Armenian) or LAW (English).
        round = std::make_unique<test::RoundFixture>(shot.language, shot.shape.size, shot.shape.insets,
                                                     std::vector<int>{0, std::string(shot.language) == "hy" ? 5 : 2});
        measurer = std::make_unique<SdlTextMeasurer>(round->scene, *fonts);
        round->scene.SetTextMeasurer(measurer.get());
        renderer = std::make_unique<Renderer>(target, *fonts, round->pack);
        dir = fs::path(WP_BINARY_DIR) / "screens";
        fs::create_directories(dir);
    }
    void TearDown() override {
        renderer.reset();
        if (round) round->scene.SetTextMeasurer(nullptr);
        measurer.reset();
        round.reset();
        fonts.reset();
        if (target) SDL_DestroyRenderer(target);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
    }

    // Draws the scene and saves it as round_<state>_<language>_<shape>.png.
    fs::path Save(const std::string& state) {
        renderer->Draw(round->scene);
        const Shot& shot = GetParam();
        const fs::path path = dir / ("round_" + state + "_" + shot.language + "_" + shot.shape.name + ".png");
        EXPECT_TRUE(Screenshot::Save(target, path)) << path;
        EXPECT_GT(fs::file_size(path), 5000u) << path;
        return path;
    }

    // The colour of the drawn pixel at (`fx`, `fy`) of `node`'s rectangle (from the top left).
    Color PixelAt(const Node& node, float fx = 0.5f, float fy = 0.5f) {
        const Rect r = node.GetWindowQuad().Bounds();
        const Vec2 c{r.x + r.width * fx, r.y + r.height * fy};
        Uint32 pixel = 0;
        SDL_Rect one{static_cast<int>(c.x), static_cast<int>(c.y), 1, 1};
        SDL_RenderReadPixels(target, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return {((pixel >> 16) & 255) / 255.0f, ((pixel >> 8) & 255) / 255.0f, (pixel & 255) / 255.0f, 1.0f};
    }

    // Every shown word fits its place on one line or wraps inside it.
    void ExpectWordsFit() {
        for (const Card* card : round->parts.cards) {
            for (const WordGraphic* place : card->_words) {
                if (!place->GetNode().ActiveInHierarchy()) continue;
                const Text& label = *place->_cardWord;
                if (label.Wraps()) continue;
                EXPECT_LE(label.PreferredWidth(), label.GetNode().Size().x + 1.0f) << label.GetText();
            }
        }
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* target = nullptr;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<test::RoundFixture> round;
    std::unique_ptr<SdlTextMeasurer> measurer;
    std::unique_ptr<Renderer> renderer;
    fs::path dir;
};

TEST_P(ScreenshotsTest, FreshMarkedLowTimeAndPaused) {
    test::RoundFixture& f = *round;
    f.StartRound();
    f.Run(0.5f);
    ExpectWordsFit();
    Save("1_fresh");
    const Color face = PixelAt(f.parts.cards[0]->_words[4]->GetNode());

    // The longest word of the pack, in the second place, shows how long words fit.
    Card& top = *f.parts.cards[0];
    const bool armenian = std::string(GetParam().language) == "hy";
    top._words[1]->SetWordInfo(1, std::make_shared<Word>(1, armenian ? "պատասխանատվություն" : "weather forecast"),
                               top.GetCardSelectedWordColor(), top.GetWordTextColor());
    top._words[0]->OnSelect();
    top._words[2]->OnSelect();
    f.scene.Step(test::RoundFixture::FRAME);
    Save("2_marked");
    ExpectWordsFit();
    const Color marked = PixelAt(top._words[0]->GetNode());
    EXPECT_NE(marked, face) << "a marked word looks different";
    // Measured on the picture, beside the words: the marked band against the unmarked card.
    EXPECT_GE(test::Contrast(PixelAt(top._words[0]->GetNode(), 0.8f, 0.12f), PixelAt(top._words[3]->GetNode(), 0.8f, 0.12f)),
              3.0);

    // A finger held on an unmarked word.
    const Vec2 held = top._words[3]->GetNode().GetWindowQuad().Bounds().Center();
    f.scene.Input().Post(InputEvent::Down(held));
    f.scene.Step(test::RoundFixture::FRAME);
    Save("2b_pressed");
    f.scene.Input().Post(InputEvent::Up(held));
    f.scene.Step(test::RoundFixture::FRAME);

    // The rest marked: the card is finished and the next one slides up.
    for (WordGraphic* place : top._words) {
        if (!place->IsGuessed()) place->OnSelect();
    }
    f.Run(0.3f);
    Save("3_next_card");
    f.Run(0.3f);

    f.parts.timer->_timeRemaining = 4.2f;
    f.scene.Step(test::RoundFixture::FRAME);
    EXPECT_EQ(f.parts.timerText->GetText(), "5");
    Save("4_low_time");

    f.parts.timer->PauseTimer(true);
    f.Run(0.15f);
    Save("5_pausing");
    f.Run(0.4f);
    Save("6_paused");

    f.parts.controller->LeaveButtonClicked();
    f.Run(0.3f);
    Save("7_leave_dialog");
    f.parts.controller->NoButtonClickedFromDialog();
    f.Run(0.5f);
    f.parts.timer->PauseTimer(false);
    f.Run(0.2f);
    Save("7b_resuming");
    f.Run(0.3f);

    f.parts.timer->_timeRemaining = 0.01f;
    f.Run(0.4f);
    Save("8_time_up");
}

const Shape PHONE_16_9{"540x960", {540, 960}, {}};
const Shape PHONE_19_5_9{"540x1170_notch", {540, 1170}, {0, 66, 0, 34}};
const Shape SMALL_16_9{"360x640", {360, 640}, {}};
const Shape TALL_20_9{"1080x2400", {1080, 2400}, {}};

INSTANTIATE_TEST_SUITE_P(Shots, ScreenshotsTest,
                         ::testing::Values(Shot{"en", PHONE_16_9}, Shot{"hy", PHONE_16_9}, Shot{"en", PHONE_19_5_9},
                                           Shot{"hy", PHONE_19_5_9}, Shot{"hy", SMALL_16_9}, Shot{"en", TALL_20_9}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             std::string name = std::string(info.param.language) + "_" + info.param.shape.name;
                             for (char& c : name)
                                 if (c == 'x') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace wp
