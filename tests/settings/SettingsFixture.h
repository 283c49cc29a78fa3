#pragma once
// Test helper for the settings and the engagement popups: every screen built over the English
// pack with the platform's doubles, the analytics recorded, and the process-wide switches reset
// around each test.

#include "app/Screens.h"
#include "app/settings/SuggestionPopup.h"
#include "menus/SettingsScreen.h"
#include "services/NewGamePopUpController.h"
#include "model/Game.h"
#include "model/ModelServices.h"
#include "model/ModelTestSupport.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "support/ScreensFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace wp::test {

class SettingsFixture : public ::testing::Test {
protected:
    SettingsFixture() { ResetSwitches(); }
    ~SettingsFixture() override {
        app.reset();
        ResetSwitches();
    }

    // The screens over a fresh store; with `build` false the test fills the store first and
    // then calls BuildScreens.
    void Make(bool build = true, PixelSize size = {540, 960}) {
        app.reset();  // its destructor restores the model services of before it
        app = std::make_unique<ScreensFixture>("en", size, Insets{}, false);
        ModelServices::Current().analytics = &analytics;
        // The new-game suggestion was answered on an earlier run, so it stays out of the way.
        if (!showSuggestion) app->store.SetInt(NewGamePopUpController::SuggestedKey(SuggestionPopup::SUGGESTED_GAME), 1);
        if (build) BuildScreens();
    }
    void BuildScreens() { app->BuildScreens(); }

    SettingsPopup::Parts& Settings() { return app->screens->settings; }
    SettingsScreen& Screen() { return *Settings().screen; }
    // Opens the settings as the menu's button does, and lets the entrance (0.25 s) end.
    void Open() {
        app->navigator.Show(*Settings().root);
        app->Run(0.3f);
    }
    // Closes them with the close button and lets the exit (0.45 s) end.
    void Close() {
        app->Tap(Settings().closeButton->GetNode());
        app->Run(0.5f);
    }

    static Color Face(const Button* button) { return button->GetNode().GetComponent<Image>()->GetColor(); }
    static const std::string& Sprite(const Button* button) {
        return button->GetNode().GetComponent<Image>()->Sprite();
    }
    bool SwitchShowsOn(const Button* button) { return Sprite(button) == Screen()._switchOn; }
    int Events(const std::string& name) const {
        return static_cast<int>(std::count(analytics.events.begin(), analytics.events.end(), name));
    }

    static void ResetSwitches() {
        SettingsScreen::sSoundsAreOn = false;
        Game::sRecordingIsEnabled = false;
        Game::sAudioSourceName.clear();
        Game::SetCurrentGame(nullptr);
    }

    bool showSuggestion = false;  // whether Make leaves the suggestion unanswered
    RecordingAnalytics analytics;
    std::unique_ptr<ScreensFixture> app;
};

}  // namespace wp::test
