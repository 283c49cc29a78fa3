#pragma once
// Test helper of the match screens: every screen of the game (ScreensFixture) with the
// analytics events and the sound effects recorded, and the steps of a match as a player takes
// them: team names typed, play, a round with some words marked, the review.

#include "audio/SfxSounds.h"
#include "model/AnalyticsLog.h"
#include "model/ModelServices.h"
#include "model/Team.h"
#include "platform/engine/Button.h"
#include "platform/engine/TextInput.h"
#include "round/Card.h"
#include "round/GameplayController.h"
#include "round/WordGraphic.h"
#include "screens/AddTeamsScreen.h"
#include "support/ScreensFixture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wp::test {

// Every analytics event as "name" or "name param=value".
class RecordedAnalytics final : public AnalyticsLog {
public:
    void LogEvent(std::string_view eventName) override { events.emplace_back(eventName); }
    void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view param) override {
        events.push_back(std::string(eventName) + " " + std::string(paramName) + "=" + std::string(param));
    }
    void LogEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) override {
        events.push_back(std::string(eventName) + " " + std::string(paramName) + "=" + std::to_string(param));
    }
    // The events whose name is `name`, in order.
    std::vector<std::string> Named(std::string_view name) const {
        std::vector<std::string> found;
        for (const std::string& e : events)
            if (e == name || e.starts_with(std::string(name) + " ")) found.push_back(e);
        return found;
    }
    std::vector<std::string> events;
};

// An effect player that notes each play of its effect by name.
class NotingPlayer final : public EffectPlayer {
public:
    NotingPlayer(std::string name, std::vector<std::string>& played) : _name(std::move(name)), _played(played) {}
    void Play() override { _played.push_back(_name); }
    void Pause() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }

private:
    std::string _name;
    std::vector<std::string>& _played;
};

class MatchFixture : public ScreensFixture {
public:
    explicit MatchFixture(const std::string& language = "en", PixelSize size = {540, 960}, Insets insets = {})
        : ScreensFixture(language, size, insets), sounds(Players()) {
        sounds.SetSoundSwitch(&soundsOn);
        ModelServices::Current().analytics = &analytics;
        ModelServices::Current().sounds = &sounds;
    }
    ~MatchFixture() {
        ModelServices::Current().analytics = nullptr;
        ModelServices::Current().sounds = nullptr;
    }

    // The menu's play button, then theme selection's: team entry comes up.
    void OpenTeamEntry() {
        ScreensFixture::OpenTeamEntry();
        played.clear();  // the menus' button clicks are not the match's sounds
    }
    // Types `name` into row `row`'s input as the keyboard would.
    void Type(int row, const std::string& name) {
        TextInput& input = *screens->teams.inputs[static_cast<std::size_t>(row)];
        Tap(input.GetNode());
        scene.Input().Post(InputEvent::Text(name));
        scene.Step(FRAME);
        Press(Key::Return);
    }
    // Presses add and waits until the panel starts to slide (the click comes after the
    // button's press and release motions); false when it never does.
    bool PressAdd() {
        Tap(screens->teams.addButton->GetNode());
        for (float t = 0.0f; t < 1.0f; t += FRAME) {
            if (screens->teams.screen->IsPanelMoving()) return true;
            scene.Step(FRAME);
        }
        return false;
    }
    // Presses add and lets the panel slide to its place.
    void AddRow() {
        PressAdd();
        Run(0.3f);
    }
    // Team entry with `names` typed (an empty name keeps the row's default), then play.
    void StartMatch(const std::vector<std::string>& names) {
        OpenTeamEntry();
        while (screens->teams.screen->_teamsCount < static_cast<int>(names.size())) AddRow();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!names[i].empty()) Type(static_cast<int>(i), names[i]);
        // A warning shown while typing is closed first, so that the names are checked by play.
        if (screens->teams.repeatedNamesWarning->ActiveInHierarchy()) Tap(screens->teams.warningOkButton->GetNode());
        Tap(screens->teams.playButton->GetNode());
        Run(0.1f);
    }
    // Marks `count` words of the top card by touch.
    void MarkTopCard(int count) {
        Card& top = *screens->round.cards[0];
        for (int i = 0; i < count; ++i) Tap(top.GetWordsGraphic()[static_cast<std::size_t>(i)]->GetNode());
    }
    // The turn screen's start or next-team button, then a round in which the cards score
    // `cards` points each (5: a finished card; the last one stays on top), left through the
    // leave dialog; ends back on the turn screen.
    void PlayRound(const std::vector<int>& cards) {
        Button* start = screens->turn.playButton->GetNode().ActiveInHierarchy() ? screens->turn.playButton
                                                                                 : screens->turn.nextTeamButton;
        Tap(start->GetNode());
        Run(0.1f);
        for (int points : cards) {
            MarkTopCard(points);
            if (points == 5) Run(0.6f);  // the next-card animation
        }
        screens->round.controller->YesButtonClickedFromDialog();
        Run(0.1f);
    }

    std::vector<std::string> played;  // the effects played, by name
    bool soundsOn = true;
    RecordedAnalytics analytics;
    SfxSounds sounds;

private:
    SfxPlayers Players() {
        SfxPlayers p;
        p.btnsClickSound = std::make_unique<NotingPlayer>("click", played);
        p.cardSwipeSound = std::make_unique<NotingPlayer>("swipe", played);
        p.guessedWordSound = std::make_unique<NotingPlayer>("guessed", played);
        p.unguessedWordSound = std::make_unique<NotingPlayer>("unguessed", played);
        p.winnerSound = std::make_unique<NotingPlayer>("winner", played);
        p.scoresScreenSound = std::make_unique<NotingPlayer>("scores", played);
        p.zeroPointsSound = std::make_unique<NotingPlayer>("zero", played);
        p.startScreenSound = std::make_unique<NotingPlayer>("start", played);
        return p;
    }
};

}  // namespace wp::test
