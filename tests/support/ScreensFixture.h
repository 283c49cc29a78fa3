#pragma once
// Test helper: every screen of the game built by the composition root over the shipped pack of
// one language, with the platform's services as test doubles and the model's services in
// memory, stepped frame by frame. Taps go through the scene's input like a finger's.

#include "app/ScreenContext.h"
#include "app/Screens.h"
#include "app/content/ScreenTexts.h"
#include "app/content/ThemeRecords.h"
#include "model/Game.h"
#include "model/ModelServices.h"
#include "platform/base/FileResourceLoader.h"
#include "platform/base/MemoryKeyValueStore.h"
#include "platform/base/Pcg32Random.h"
#include "platform/engine/Button.h"
#include "platform/engine/InputEvent.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/system/FakeDisplay.h"
#include "platform/system/FakePermissions.h"
#include "platform/system/FakeShareSheet.h"
#include "platform/system/FakeUrlOpener.h"
#include "services/NewGamePopUpController.h"
#include "services/ProductSettings.h"
#include "support/PackServices.h"
#include "ui/Navigator.h"

#include <filesystem>
#include <memory>
#include <string>

namespace wp::test {

class ScreensFixture : public PackServices {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    // All screens for a `size` display with `insets`, over the `language` pack; with `build`
    // false the screens wait for BuildScreens, so a test can fill the store or settings first.
    explicit ScreensFixture(const std::string& language = "en", PixelSize size = {540, 960}, Insets insets = {},
                            bool build = true)
        : PackServices(language), display(size, insets), navigator(scene) {
        settings.Overlay(R"({"store_page_url": "https://quorvan.example/store/wordparty",
                             "facebook_url": "https://quorvan.example/facebook",
                             "instagram_url": "https://quorvan.example/instagram",
                             "youtube_url": "https://quorvan.example/youtube",
                             "web_url": "https://quorvan.example/",
                             "share_link": "https://quorvan.example/wordparty",
                             "mail_address": "hello@quorvan.example"})",
                         "test settings");
        scene.SetWindowSize(size.width, size.height);
        if (build) {
            // The new-game suggestion was answered on an earlier run, so it stays out of the way
            // (the suggestion's own tests build later, over a store of their choice).
            store.SetInt(NewGamePopUpController::SuggestedKey(SuggestionPopup::SUGGESTED_GAME), 1);
            BuildScreens();
        }
    }
    // Builds every screen (once) and steps the first frame.
    void BuildScreens() {
        context = std::make_unique<ScreenContext>(ScreenContext{scene, display, texts, themes, navigator, store, pack,
                                                                settings, urlOpener, shareSheet, permissions});
        screens = std::make_unique<Screens>(*context);
        scene.Step(FRAME);
    }
    ~ScreensFixture() {
        screens.reset();
        Game::SetCurrentGame(nullptr);
    }

    // Steps `seconds` of frames.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += FRAME) scene.Step(FRAME);
    }
    // A finger down and up on the centre of `node` (one frame each).
    void Tap(const Node& node) {
        const Vec2 centre = node.GetWindowQuad().At(0.5f, 0.5f);
        scene.Input().Post(InputEvent::Down(centre));
        scene.Step(FRAME);
        scene.Input().Post(InputEvent::Up(centre));
        scene.Step(FRAME);
    }
    // The menu's play button, then theme selection's: team entry comes up.
    void OpenTeamEntry() {
        if (!screens->themes.root->ActiveInHierarchy()) {
            Run(1.0f);  // the menu's buttons drop into place
            Tap(screens->menu.playButton->GetNode());
            Run(3.0f);  // theme selection's first showing in the run
        }
        Tap(screens->themes.playButton->GetNode());
        Run(0.5f);  // its click comes once the button has risen
    }
    // The road into a match with the default teams: team entry, its play and the turn screen's
    // start; the first round runs.
    void PlayFirstRound() {
        OpenTeamEntry();
        Tap(screens->teams.playButton->GetNode());
        Run(0.2f);
        Tap(screens->turn.playButton->GetNode());
        Run(0.5f);
    }
    // A key press, handed to the scene like the keyboard's.
    void Press(Key key) {
        scene.Input().Post(InputEvent::KeyPress(key));
        scene.Step(FRAME);
    }

    FakeDisplay display;
    ProductSettings settings;
    FakeUrlOpener urlOpener;
    FakeShareSheet shareSheet;
    FakePermissions permissions;
    Scene scene;
    Navigator navigator;
    std::unique_ptr<ScreenContext> context;
    std::unique_ptr<Screens> screens;
};

}  // namespace wp::test
