// The settings popup stepped frame by frame: what a fresh or stored install shows, the two rows
// of end-score choices and their lock, the sound and recording switches with the microphone
// permission, the outgoing addresses, and closing over a round.

#include "settings/SettingsFixture.h"

#include "app/settings/EndScoreRow.h"
#include "audio/SfxSounds.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/system/Permissions.h"
#include "round/GameplayController.h"
#include "round/Timer.h"

#include <map>
#include <optional>
#include <vector>

namespace wp {
namespace {

using test::SettingsFixture;

// Works the settings popup with taps and compares three records of each choice: the static
// switches, the store, and the colours and sprites on screen. Stored values and permissions are
// read while the screens are built, so tests that need particular ones call Make(false), fill them
// in and only then call BuildScreens. The static switches outlive the app, which is why tests that
// loop over cases reset them each time. Round tests start a match through StartRound and follow
// its timer, while the end-score tests use Marked to check that both rows of choices agree.
constexpr std::string_view MIC = MICROPHONE_PERMISSION;

class SettingsScreenTest : public SettingsFixture {
protected:
    // The index of the marked choice of the locked row, or -1; the open row must agree.
    int Marked() {
        // Stays -1 when no choice has the selected colour, as with a stored score of 30.
        int marked = -1;
        // One index reads both rows, so the open row must have at least as many choices as the
        // locked one.
        for (std::size_t i = 0; i < Screen()._scores.size(); ++i) {
            const bool first = Face(Screen()._scores[i]) == Screen()._selectedScoreColor;
            const bool second = Face(Screen()._scoresSettings[i]) == Screen()._selectedScoreColor;
            // EXPECT rather than ASSERT, since a method that returns a value cannot use a fatal
            // assertion; the scan goes on and reports each mismatch with its index.
            EXPECT_EQ(first, second) << "choice " << i;
            if (first) {
                EXPECT_EQ(marked, -1) << "two choices marked";
                marked = static_cast<int>(i);
            }
        }
        return marked;
    }
    // The turn screen's end-score line opens the chooser with the open row; its entrance ends.
    void OpenChooser() {
        app->Tap(app->screens->endScoreChooser.openButton->GetNode());
        app->Run(0.5f);
        ASSERT_TRUE(app->screens->endScoreChooser.root->ActiveInHierarchy());
    }
    // The first round of a match of the default teams, running.
    void StartRound() {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to end the test as well.
        ASSERT_FALSE(Settings().root->ActiveInHierarchy());
        app->PlayFirstRound();
        ASSERT_TRUE(app->screens->round.timer->IsRunning());
    }
};

TEST_F(SettingsScreenTest, WhatAnInstallShowsFollowsTheStore) {
    struct Case {
        const char* name;
        std::map<std::string, int> stored;
        bool micHeld;
        int marked;
        bool sounds;
        bool recording;
    };
    const std::string score(Game::SCORE_PREF), sounds(SettingsScreen::SOUNDS_ARE_ENABLED),
        recording(SettingsScreen::RECORDING_IS_ENABLED);
    // The choices stand for 25, 50, 75 and 100, so the fresh install's mark at index 3 means 100.
    // A stored 25 marks index 0, while 30 and 150 equal no choice and mark nothing instead of
    // moving to the nearest.
    const std::vector<Case> cases = {
        {"fresh install", {}, false, 3, true, false},
        {"first choice", {{score, 25}}, false, 0, true, false},
        {"not a choice", {{score, 30}}, false, -1, true, false},
        {"beyond the choices", {{score, 150}}, false, -1, true, false},
        {"sounds off", {{sounds, 0}}, false, 3, false, false},
        {"any non-zero is on", {{sounds, 7}, {recording, 3}}, true, 3, true, true},
        {"recording, microphone held", {{recording, 1}}, true, 3, true, true},
        {"recording, microphone taken back", {{recording, 1}}, false, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a case could pass on a switch value left over from the case before it.
        ResetSwitches();
        Make(false);
        for (const auto& [key, value] : c.stored) app->store.SetInt(key, value);
        // Set before the build because loading weighs the stored recording value against the
        // permission: a stored 1 without the microphone comes up off.
        app->permissions.SetGranted(MIC, c.micHeld);
        BuildScreens();
        // Loaded at start-up, before the settings are ever shown.
        EXPECT_FALSE(Settings().root->ActiveSelf());
        EXPECT_EQ(SettingsScreen::sSoundsAreOn, c.sounds);
        EXPECT_EQ(Game::sRecordingIsEnabled, c.recording);

        Open();
        EXPECT_EQ(Marked(), c.marked);
        EXPECT_EQ(SwitchShowsOn(Settings().soundsSwitch), c.sounds);
        EXPECT_EQ(SwitchShowsOn(Settings().recordingSwitch), c.recording);
        EXPECT_EQ(Settings().listenNote->ActiveSelf(), c.recording);
        // The fallback of -1 matches neither outcome, so the key must really have been written. A
        // fresh install gets a 1, and a stored 7 is brought down to 1.
        EXPECT_EQ(app->store.GetInt(sounds, -1), c.sounds ? 1 : 0);
        // Looser than the sounds check: a missing key counts as off and any non-zero value as on.
        // With the microphone taken back, the stored 1 must have become 0.
        EXPECT_EQ(app->store.GetInt(recording, 0) != 0, c.recording);
        // Neither loading nor opening the settings may prompt for the microphone; that is left to
        // a press on the switch.
        EXPECT_EQ(app->permissions.PendingRequests(), 0);
    }
}

TEST_F(SettingsScreenTest, AChosenScoreIsStoredAndARunningMatchTakesItAtOnce) {
    Make();
    int turnScreenTold = 0;
    Node* turnScreen = app->screens->turn.root;
    // The callback is tied to this node's visibility: it stays silent while the turn screen is
    // hidden and is called once the screen shows.
    Screen()._turnScreen = turnScreen;
    Screen()._endScoreWasChanged = [&] { ++turnScreenTold; };

    // No match: the score is stored and marked, nobody else is told.
    Open();
    app->Tap(Settings().scores[0]->GetNode());
    EXPECT_EQ(app->store.GetInt(Game::SCORE_PREF, 0), 25);
    EXPECT_EQ(Marked(), 0);
    // Index 3 carried the mark on the fresh store, so it has to get its own background colour back
    // when the mark moves to index 0.
    EXPECT_EQ(Face(Settings().scores[3]), Screen()._scoresBgColors[3]);
    EXPECT_EQ(turnScreenTold, 0);
    Close();

    // During a round the popup's row is locked: the match keeps its end score.
    ASSERT_NO_FATAL_FAILURE(StartRound());
    // The match was started after the choice, so it took the stored 25 rather than the 100 of a
    // fresh install.
    EXPECT_EQ(Game::instance->GetGameEndScore(), 25);
    app->Tap(app->screens->round.settingsButton->GetNode());
    app->Run(0.5f);
    app->Tap(Settings().scores[2]->GetNode());
    EXPECT_EQ(Game::instance->GetGameEndScore(), 25);
    // A choice made meanwhile reaches the match; the hidden turn screen re-decides when shown.
    Screen().OnSelectScore(2);
    // The handler was called directly, which goes around the locked row; index 2 stands for 75.
    EXPECT_EQ(Game::instance->GetGameEndScore(), 75);
    EXPECT_EQ(turnScreenTold, 0);
    Close();

    // Between rounds, on the turn screen, the open row changes it and the screen is told.
    app->screens->round.controller->YesButtonClickedFromDialog();
    app->Run(0.2f);
    ASSERT_TRUE(turnScreen->ActiveInHierarchy());
    app->Run(3.0f);  // the score count
    OpenChooser();
    // Index 1 stands for 50. One tap has to reach the match, the store, the turn screen and the
    // marks of both rows.
    app->Tap(Screen()._scoresSettings[1]->GetNode());
    EXPECT_EQ(Game::instance->GetGameEndScore(), 50);
    EXPECT_EQ(app->store.GetInt(Game::SCORE_PREF, 0), 50);
    EXPECT_EQ(turnScreenTold, 1);
    EXPECT_EQ(Marked(), 1);
}

TEST_F(SettingsScreenTest, DuringAMatchThePopupRowIsDimmedAndInertWhileTheOpenRowChooses) {
    Make();
    // The lock is set directly, so the row can be tested without starting a match.
    Screen().SetChangeScoreStatus(false);
    Open();
    EXPECT_FLOAT_EQ(Screen()._scoresPanel->Alpha(), 0.3f);
    EXPECT_TRUE(Settings().lockedNote->ActiveInHierarchy());
    app->Tap(Settings().scores[0]->GetNode());
    // The store is fresh, so a missing key proves that the tap wrote nothing at all, not even the
    // default score.
    EXPECT_FALSE(app->store.HasKey(Game::SCORE_PREF));
    Close();

    // The open row opens from the turn screen's end-score line.
    app->navigator.Show(*app->screens->turn.root);
    app->Run(0.1f);
    OpenChooser();
    // The lock from above is still in force here; it covers the popup's row only.
    app->Tap(Screen()._scoresSettings[0]->GetNode());
    EXPECT_EQ(app->store.GetInt(Game::SCORE_PREF, 0), 25);
    app->Tap(app->screens->endScoreChooser.okButton->GetNode());
    app->Run(1.0f);  // the button rises (0.3 s), then the popup shrinks away (0.45 s)
    EXPECT_FALSE(app->screens->endScoreChooser.root->ActiveSelf());
    app->navigator.Hide(*app->screens->turn.root);
    app->Run(0.1f);

    Screen().SetChangeScoreStatus(true);
    Open();
    EXPECT_FLOAT_EQ(Screen()._scoresPanel->Alpha(), 1.0f);
    EXPECT_FALSE(Settings().lockedNote->ActiveInHierarchy());
    // The same row that ignored a tap while locked now stores its fourth choice, 100.
    app->Tap(Settings().scores[3]->GetNode());
    EXPECT_EQ(app->store.GetInt(Game::SCORE_PREF, 0), 100);
}

TEST_F(SettingsScreenTest, TheRecordingSwitchAsksForTheMicrophoneOnlyWhenItIsMissing) {
    struct Case {
        const char* name;
        bool held;
        std::optional<bool> answer;  // the player's answer to the prompt, when one is shown
        int requests;
        bool on;
        int events;
    };
    // The event belongs to a switch-on that went through the prompt: a microphone already held
    // turns recording on with no event, and a denial logs none.
    const std::vector<Case> cases = {
        {"held", true, std::nullopt, 0, true, 0},
        {"granted at the prompt", false, true, 1, true, 1},
        {"denied at the prompt", false, false, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSwitches();
        Make(false);
        // The recorder belongs to the fixture and survives Make. Without clearing it, the one
        // event of the granted case would still be counted in the denied case, which expects 0.
        analytics.events.clear();
        app->permissions.SetGranted(MIC, c.held);
        BuildScreens();
        // The list is fixed so that the result does not depend on the machine's devices; the first
        // name is the one expected below.
        Screen()._microphoneNames = [] { return std::vector<std::string>{"USB microphone", "Built-in"}; };
        Open();
        app->Tap(Settings().recordingSwitch->GetNode());
        if (c.answer) app->Tap(Settings().recordingSwitch->GetNode());  // again while the prompt is open
        // The second tap must not queue another prompt, so the count stays at 1 for both answers.
        EXPECT_EQ(app->permissions.PendingRequests(), c.requests);
        if (c.answer) {
            // Until the answer nothing changes.
            EXPECT_FALSE(Game::sRecordingIsEnabled);
            EXPECT_FALSE(SwitchShowsOn(Settings().recordingSwitch));
            app->permissions.Answer(*c.answer);
            app->Run(0.05f);
        }
        EXPECT_EQ(Game::sRecordingIsEnabled, c.on);
        EXPECT_EQ(SwitchShowsOn(Settings().recordingSwitch), c.on);
        EXPECT_EQ(Settings().listenNote->ActiveSelf(), c.on);
        EXPECT_EQ(Screen()._recordingOffHint->ActiveSelf(), !c.on) << "one note under the switch";
        // A denial is stored as an explicit 0; the -1 fallback would show up if the key had never
        // been written.
        EXPECT_EQ(app->store.GetInt(SettingsScreen::RECORDING_IS_ENABLED, -1), c.on ? 1 : 0);
        // When denied, the name stays as ResetSwitches left it, which is empty.
        EXPECT_EQ(Game::sAudioSourceName, c.on ? "USB microphone" : "");
        EXPECT_EQ(Events("audio_record_enabled"), c.events);

        // Switching off never asks.
        if (c.on) {
            app->Tap(Settings().recordingSwitch->GetNode());
            EXPECT_FALSE(Game::sRecordingIsEnabled);
            EXPECT_EQ(app->store.GetInt(SettingsScreen::RECORDING_IS_ENABLED, -1), 0);
            EXPECT_EQ(app->permissions.PendingRequests(), 0);
        }
    }
}

TEST_F(SettingsScreenTest, AnAnswerAfterTheSettingsClosedStillSetsTheSwitch) {
    for (const bool grant : {true, false}) {
        SCOPED_TRACE(grant ? "granted" : "denied");
        ResetSwitches();
        Make();
        // Set after ResetSwitches, which clears the name, so the check below can tell a kept name
        // from an overwritten one.
        Game::sAudioSourceName = "Kept microphone";
        Screen()._microphoneNames = [] { return std::vector<std::string>{}; };
        Open();
        app->Tap(Settings().recordingSwitch->GetNode());
        // The prompt is still unanswered when the popup closes, so the answer below arrives with
        // the settings hidden.
        Close();
        ASSERT_FALSE(Settings().root->ActiveInHierarchy());
        app->permissions.Answer(grant);
        app->Run(0.05f);
        EXPECT_EQ(Game::sRecordingIsEnabled, grant);
        EXPECT_EQ(app->store.GetInt(SettingsScreen::RECORDING_IS_ENABLED, -1), grant ? 1 : 0);
        EXPECT_EQ(Game::sAudioSourceName, "Kept microphone") << "no microphone listed keeps the name";
        Open();
        EXPECT_EQ(SwitchShowsOn(Settings().recordingSwitch), grant);
        // A new press goes by the stored value: off again when granted, a new prompt when denied.
        app->Tap(Settings().recordingSwitch->GetNode());
        EXPECT_FALSE(Game::sRecordingIsEnabled);
        // The first request has been answered by now, so the 1 after a denial is a new prompt.
        // After a grant the press only switches off and asks for nothing.
        EXPECT_EQ(app->permissions.PendingRequests(), grant ? 0 : 1);
    }
}

// Records every call as "player.Call"; sounding from Play until Pause or Stop.
class RecordingPlayer final : public EffectPlayer {
public:
    // Only a reference to the list is kept, so the list has to outlive the player.
    RecordingPlayer(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    void Play() override { Record("Play", true); }
    void Pause() override { Record("Pause", false); }
    void Stop() override { Record("Stop", false); }
    bool IsPlaying() const override { return sounding; }
    // Starts as true so that a player nobody stops is still sounding at the check.
    bool sounding = true;

private:
    void Record(const char* call, bool after) {
        _calls.push_back(_name + "." + call);
        sounding = after;
    }
    std::string _name;
    std::vector<std::string>& _calls;
};

TEST_F(SettingsScreenTest, SwitchingSoundsOffStopsTheCoveredEffectsAndOnPlaysNothing) {
    std::vector<std::string> calls;
    std::map<std::string, RecordingPlayer*> players;
    SfxPlayers slots;
    const auto assign = [&](std::unique_ptr<EffectPlayer>& slot, const char* name) {
        auto player = std::make_unique<RecordingPlayer>(name, calls);
        // The raw pointer is taken before ownership moves into the slot. It stays good because
        // moving a unique_ptr does not move the object, but only for as long as the effects object
        // that ends up owning the player lives.
        players[name] = player.get();
        slot = std::move(player);
    };
    assign(slots.btnsClickSound, "btnsClick");
    assign(slots.specialBtnsClickSound, "specialBtnsClick");
    assign(slots.cardSwipeSound, "cardSwipe");
    assign(slots.guessedWordSound, "guessedWord");
    assign(slots.unguessedWordSound, "unguessedWord");
    assign(slots.lowTimerSound, "lowTimer");
    assign(slots.timeIsUpSound, "timeIsUp");
    assign(slots.winnerSound, "winner");
    assign(slots.scoresScreenSound, "scoresScreen");
    assign(slots.zeroPointsSound, "zeroPoints");
    assign(slots.startScreenSound, "startScreen");
    SfxSounds sounds(std::move(slots));
    // The effects get the address of the static switch and not its value, so they can follow later
    // changes to it.
    sounds.SetSoundSwitch(&SettingsScreen::sSoundsAreOn);

    Make();
    Open();
    // Drops the calls made while building and opening; the players' sounding flags keep their
    // state.
    calls.clear();
    app->Tap(Settings().soundsSwitch->GetNode());
    EXPECT_FALSE(SettingsScreen::sSoundsAreOn);
    EXPECT_FALSE(SwitchShowsOn(Settings().soundsSwitch));
    EXPECT_EQ(app->store.GetInt(SettingsScreen::SOUNDS_ARE_ENABLED, -1), 0);
    // Of the eleven players, the two named here keep sounding and the other nine must have been
    // stopped or paused.
    for (const auto& [name, player] : players) {
        const bool playsOn = name == "specialBtnsClick" || name == "zeroPoints";
        EXPECT_EQ(player->sounding, playsOn) << name;
    }

    calls.clear();
    app->Tap(Settings().soundsSwitch->GetNode());
    EXPECT_TRUE(SettingsScreen::sSoundsAreOn);
    EXPECT_TRUE(SwitchShowsOn(Settings().soundsSwitch));
    EXPECT_EQ(app->store.GetInt(SettingsScreen::SOUNDS_ARE_ENABLED, -1), 1);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(calls.empty()) << calls.front();
}

TEST_F(SettingsScreenTest, TheLinksOpenExactlyTheProductsAddressesAndLogTheirEvents) {
    Make();
    Open();
    SettingsPopup::Parts& s = Settings();
    // The order of the taps matters, since the addresses and events below are compared as ordered
    // lists.
    for (Button* button : {s.facebookButton, s.instagramButton, s.youtubeButton, s.webButton, s.mailButton,
                           s.shareButton, s.rateButton}) {
        app->Tap(button->GetNode());
    }
    // Seven buttons give six addresses, because the share link goes to the share sheet instead.
    EXPECT_EQ(app->urlOpener.Opened(),
              (std::vector<std::string>{app->settings.GetString("facebook_url"),
                                        app->settings.GetString("instagram_url"),
                                        app->settings.GetString("youtube_url"), app->settings.GetString("web_url"),
                                        "mailto:" + app->settings.GetString("mail_address"),
                                        app->settings.GetString("store_page_url")}));
    EXPECT_EQ(app->shareSheet.Shared(), std::vector<std::string>{app->settings.GetString("share_link")});
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"open_fb_btn_clicked", "open_insta_btn_clicked", "open_youtube_btn_clicked",
                                        "open_web_btn_clicked", "send_email_btn_clicked", "share_btn_clicked",
                                        "rate_btn_clicked"}));
    // This is the mark that later makes the rate prompt take its later path unseen.
    EXPECT_EQ(app->store.GetInt(SettingsScreen::RATE_BTN_WAS_CLICKED, 0), 1);
}

TEST_F(SettingsScreenTest, AnAddressThatIsNotWebOrMailIsNeverOpened) {
    Make(false);
    // The raw string leaves the \n to the JSON parser, so the store address becomes an https one
    // with a line break inside: a permitted scheme alone is not enough. The other two fail by
    // their scheme.
    app->settings.Overlay(R"json({"facebook_url": "javascript:alert(1)", "web_url": "file:///etc/passwd",
                              "store_page_url": "https://quorvan.example/store\nrm -rf ~"})json",
                          "test settings");
    BuildScreens();
    Open();
    for (Button* button : {Settings().facebookButton, Settings().webButton, Settings().rateButton})
        app->Tap(button->GetNode());
    EXPECT_TRUE(app->urlOpener.Opened().empty());
    // Each of the three taps must leave its own error, so a refusal is never silent.
    EXPECT_EQ(app->log.Count(LogLevel::Error, "URL__ refused"), 3);
}

TEST_F(SettingsScreenTest, ClosingOverAPausedRoundResumesItAfterTheDialogsTime) {
    // Recording on: every resume starts a recording segment.
    Make(false);
    // Both the stored switch and the permission are needed before the build; with either one
    // missing, recording would come up off and the segment counts below would not move.
    app->store.SetInt(SettingsScreen::RECORDING_IS_ENABLED, 1);
    app->permissions.SetGranted(MIC, true);
    BuildScreens();
    Timer& timer = *app->screens->round.timer;

    // Outside a round closing only hides.
    Open();
    Close();
    EXPECT_FALSE(Settings().root->ActiveInHierarchy());

    ASSERT_NO_FATAL_FAILURE(StartRound());
    app->Tap(app->screens->round.settingsButton->GetNode());  // the gear pauses, then opens
    app->Run(0.5f);
    ASSERT_TRUE(Settings().root->ActiveInHierarchy());
    ASSERT_FALSE(timer.IsRunning());
    // Starting the round may already have logged segments, so later checks count from this number.
    const int segments = app->log.Count(LogLevel::Debug, "StartRecording");

    app->Tap(Settings().closeButton->GetNode());
    app->Run(0.1f);
    EXPECT_FALSE(timer.IsRunning()) << "resumes only once the popup's closing is over";
    // A second close while the first waits (the back action) adds nothing.
    app->Press(Key::Escape);
    // 0.1 + 0.15 = 0.25 s after the first close, which is past the 0.2 s that the resume waits.
    app->Run(0.15f);
    EXPECT_TRUE(timer.IsRunning());
    app->Run(0.5f);
    EXPECT_FALSE(Settings().root->ActiveInHierarchy());
    // Two closes, one resume: a second resume would have started another segment and given
    // segments + 2.
    EXPECT_EQ(app->log.Count(LogLevel::Debug, "StartRecording"), segments + 1);

    // Closed by the back action alone.
    app->Tap(app->screens->round.settingsButton->GetNode());
    app->Run(0.5f);
    ASSERT_FALSE(timer.IsRunning());
    app->Press(Key::Escape);
    app->Run(0.5f);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(app->log.Count(LogLevel::Debug, "StartRecording"), segments + 2);

    // Closing over a countdown that runs leaves it alone.
    Open();
    // The popup was opened through the navigator and not with the gear, so the countdown was never
    // paused and this close has nothing to resume.
    Close();
    app->Run(0.3f);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(app->log.Count(LogLevel::Debug, "StartRecording"), segments + 2);
}

TEST_F(SettingsScreenTest, TheLeaveDialogOpenedRightAfterClosingKeepsTheRoundPausedUntilNo) {
    Make();
    ASSERT_NO_FATAL_FAILURE(StartRound());
    Timer& timer = *app->screens->round.timer;
    app->Tap(app->screens->round.settingsButton->GetNode());
    app->Run(0.5f);
    ASSERT_FALSE(timer.IsRunning());

    app->Press(Key::Escape);  // closes the settings; the resume waits 0.2 s
    app->screens->round.controller->LeaveButtonClicked();  // the leave dialog before it is due
    // Runs well past the 0.2 s at which the waiting resume falls due, so a resume that ignored the
    // leave dialog would show as a running timer.
    app->Run(0.6f);
    ASSERT_TRUE(app->screens->round.warningDialog->ActiveInHierarchy());
    EXPECT_FALSE(timer.IsRunning()) << "no countdown under the leave dialog";

    app->Tap(app->screens->round.noButton->GetNode());
    // Gives the dialog time to close; the answer no has to restart the countdown, since the resume
    // from closing the settings did not.
    app->Run(0.6f);
    EXPECT_FALSE(app->screens->round.warningDialog->ActiveInHierarchy());
    EXPECT_TRUE(timer.IsRunning()) << "no: the round goes on";
}

}  // namespace
}  // namespace wp
