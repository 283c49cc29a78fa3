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
#include "round/Timer.h"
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
        // The fixture's store has the new-game suggestion answered, so it stays out of the way.
        if (showSuggestion) app->store.DeleteKey(NewGamePopUpController::SuggestedKey(SuggestionPopup::SUGGESTED_GAME));
        if (build) BuildScreens();
    }
    void BuildScreens() { app->BuildScreens(); }

    SettingsPopup::Parts& Settings() { return app->screens->settings; }
    SettingsScreen& Screen() { return *Settings().screen; }
    // A match of two teams on the themes switched on from the start, its turn screen shown.
    void StartMatch() {
        app->Run(1.0f);  // the menu's buttons drop into place
        app->Tap(app->screens->menu.playButton->GetNode());
        app->Run(3.0f);  // theme selection's first showing
        app->Tap(app->screens->themes.playButton->GetNode());
        app->Run(0.2f);
        app->Tap(app->screens->teams.playButton->GetNode());
        app->Run(0.2f);
        ASSERT_TRUE(Game::instance);
        ASSERT_TRUE(app->screens->turn.root->ActiveInHierarchy());
    }
    // The next round of the match, running.
    void StartRound() {
        Button* start = app->screens->turn.playButton->GetNode().ActiveSelf() ? app->screens->turn.playButton
                                                                               : app->screens->turn.nextTeamButton;
        app->Tap(start->GetNode());
        app->Run(0.5f);
        ASSERT_TRUE(app->screens->round.timer->IsRunning());
    }

    // Opens the settings as the menu's settings button does, and lets the entrance (0.25 s) end.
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
