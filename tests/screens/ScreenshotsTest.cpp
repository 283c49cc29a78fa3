// Pictures of the match screens drawn headless into build/screens/, for people to look at: team
// entry, the turn screen before and after a round, the leave dialog, the review with its
// player, and the results, in both languages on a 9:16 phone and a tall notched one. The checks
// catch what would make a screen unreadable: texts running out of their places.

#include "model/Game.h"
#include "model/Team.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/engine/Text.h"
#include "platform/engine/TextInput.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlTextMeasurer.h"
#include "screens/CardsRefactoringCarouselView.h"
#include "screens/CardsRefactoringScreen.h"
#include "screens/MatchFixture.h"
#include "ui/TextFitter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace wp {
namespace {

namespace fs = std::filesystem;

// Walks one scripted match through its screens and writes a PNG of each stop, once for each
// combination of language and screen shape in the list at the end. SetUp builds the chain a
// picture needs: a surface in memory, a software renderer on it, the fonts, the match fixture, a
// text measurer and the scene renderer. The test body then drives the match by taps and typing,
// and Save steps a frame, checks the label widths and draws. The steps share one running match and
// the static Game state, so every picture depends on the steps before it and their order matters.
struct Shot {
    const char* language;
    const char* shape;
    PixelSize size;
    Insets insets;
};

class MatchScreenshotsTest : public ::testing::TestWithParam<Shot> {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        const Shot& shot = GetParam();
        surface = SDL_CreateRGBSurfaceWithFormat(0, shot.size.width, shot.size.height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        target = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(target, nullptr) << SDL_GetError();
        fonts = std::make_unique<FontLibrary>(fs::path(WP_RESOURCES_DIR) / "fonts");
        ASSERT_TRUE(fonts->IsLoaded());
        app = std::make_unique<test::MatchFixture>(shot.language, shot.size, shot.insets);
        measurer = std::make_unique<SdlTextMeasurer>(app->scene, *fonts);
        // The scene is given a raw pointer, so the measurer has to outlive its use there. With it
        // the widths checked in ExpectLabelsFit come from the real fonts.
        app->scene.SetTextMeasurer(measurer.get());
        renderer = std::make_unique<Renderer>(target, *fonts, app->pack);
        dir = fs::path(WP_BINARY_DIR) / "screens";
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Tears down in reverse order of use: the renderer was built on the target, fonts and
        // pack, and the measurer on the scene and fonts. The null checks matter because gtest runs
        // TearDown even when an ASSERT in SetUp stopped it half way.
        renderer.reset();
        if (app) app->scene.SetTextMeasurer(nullptr);
        measurer.reset();
        app.reset();
        fonts.reset();
        if (target) SDL_DestroyRenderer(target);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
    }

    // Draws the scene as match_<state>_<language>_<shape>.png, after checking that every shown
    // one-line label fits its place.
    void Save(const std::string& state) {
        // The extra frame lets the scene take up what was set directly since the last Run, such as
        // the scroll position before picture 8.
        app->scene.Step(test::MatchFixture::FRAME);
        for (const Node* root : {app->screens->teams.root, app->screens->turn.root, app->screens->review.root,
                                 app->screens->results.root})
            ExpectLabelsFit(*root, state);
        renderer->Draw(app->scene);
        const Shot& shot = GetParam();
        // State "7_review" in the first shape gives match_7_review_hy_540x960.png; the number in
        // front follows the order of the match.
        const fs::path path = dir / ("match_" + state + "_" + shot.language + "_" + shot.shape + ".png");
        EXPECT_TRUE(Screenshot::Save(target, path)) << path;
    }
    // Walks the tree from a root and stops at inactive nodes, so Save can pass all four screens
    // and have just the shown ones checked.
    void ExpectLabelsFit(const Node& node, const std::string& state) {
        if (!node.ActiveInHierarchy()) return;
        const Text* text = node.GetComponent<Text>();
        // Wrapping texts are left out because their unwrapped width may rightly exceed the node;
        // one unit of slack below absorbs rounding.
        if (text && node.GetComponent<TextFitter>() && !text->Wraps() && !text->GetText().empty()) {
            EXPECT_LE(text->PreferredWidth(), node.Size().x + 1.0f) << state << ": " << text->GetText();
        }
        for (int i = 0; i < node.ChildCount(); ++i) ExpectLabelsFit(*node.Child(i), state);
    }
    bool Armenian() const { return std::string(GetParam().language) == "hy"; }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* target = nullptr;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<test::MatchFixture> app;
    std::unique_ptr<SdlTextMeasurer> measurer;
    std::unique_ptr<Renderer> renderer;
    fs::path dir;
};

TEST_P(MatchScreenshotsTest, EveryScreenOfAMatch) {
    test::MatchFixture& f = *app;
    f.OpenTeamEntry();
    Save("1_teams");
    f.AddRow();
    f.Type(0, Armenian() ? "Կարմիր առյուծներ" : "Red Lions");
    f.Type(1, Armenian() ? "Կապույտ արծիվներ" : "Blue Eagles");
    // Repeats the name of row 0 in the third row, which brings up the warning for the picture.
    f.Type(2, Armenian() ? "Կարմիր առյուծներ" : "Red Lions");
    Save("2_teams_repeated");
    f.Tap(f.screens->teams.warningOkButton->GetNode());
    f.screens->teams.inputs[2]->SetText("");
    f.Type(2, Armenian() ? "Կանաչ գայլեր" : "Green Wolves");
    f.Tap(f.screens->teams.playButton->GetNode());
    f.Run(0.5f);
    Save("3_turn_first");

    // This flag is static and outlives the fixture, so it is put back to false after the review
    // pictures; otherwise later tests in the same process would run with recording on.
    Game::sRecordingIsEnabled = true;
    f.PlayRound({5, 3});
    // 8000 * 20 zero samples at 8000 Hz in one channel make 20 seconds of silence, matching the
    // length passed beside it.
    Game::instance->AddRecord(AudioClip::FromSamples(std::vector<float>(8000 * 20, 0.0f), 8000, 1), 20.0f);
    f.Run(0.9f);
    Save("4_turn_counting");
    f.Run(1.5f);
    Save("5_turn_after_round");

    f.Press(Key::Escape);
    f.Run(0.4f);
    Save("6_leave_dialog");
    f.Tap(f.screens->turn.noButton->GetNode());
    f.Run(0.5f);

    auto mixer = std::make_shared<AudioMixer>(8000);
    // Replaces the factory before the listen button is tapped, so the player works on a mixer made
    // here. The lambda holds a shared pointer and so keeps the mixer alive as long as the factory
    // exists.
    f.screens->review.player->_createPlayer = [mixer] { return std::make_unique<AudioPlayer>(mixer); };
    f.Tap(f.screens->turn.reviewButton->GetNode());
    f.Run(0.5f);
    Save("7_review");
    f.Tap(f.screens->review.listenButton->GetNode());
    f.Run(6.0f);
    f.screens->review.carousel->SetScrollPosition(1.0f);
    Save("8_review_playing");
    f.Tap(f.screens->review.acceptButton->GetNode());
    f.Run(0.5f);
    Game::sRecordingIsEnabled = false;

    // The match as it might end: two teams tied at the top.
    Game::instance->GetTeams()[1]->AddScore(8);
    // The results are opened through the navigator, since 8 points are far below the default end
    // score of 100.
    f.navigator.Hide(*f.screens->turn.root);
    f.navigator.Show(*f.screens->results.root);
    f.Run(0.5f);
    Save("9_results_joint");
    // The first team now has 28 against 8, a single winner. Hiding and showing the screen again
    // makes the picture come from a fresh opening with the new scores.
    Game::instance->GetTeams()[0]->AddScore(20);
    f.navigator.Hide(*f.screens->results.root);
    f.Run(0.1f);
    f.navigator.Show(*f.screens->results.root);
    f.Run(0.5f);
    Save("10_results_one");
}

INSTANTIATE_TEST_SUITE_P(Shots, MatchScreenshotsTest,
                         ::testing::Values(Shot{"hy", "540x960", {540, 960}, {}},
                                           Shot{"en", "540x960", {540, 960}, {}},
                                           Shot{"hy", "1080x2340_notch", {1080, 2340}, {0, 132, 0, 66}},
                                           Shot{"en", "1080x2340_notch", {1080, 2340}, {0, 132, 0, 66}}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             // Gtest accepts letters, digits and underscores in these names and
                             // needs them unique, which language plus shape gives, as in
                             // hy_540x960.
                             return std::string(info.param.language) + "_" + info.param.shape;
                         });

}  // namespace
}  // namespace wp
