#pragma once
// A round screen built in code, with the model's services, the sound effects and the microphone
// replaced by recording doubles, stepped frame by frame at a fixed dt without a window.

#include "audio/EffectPlayer.h"
#include "audio/SfxSounds.h"
#include "core/Log.h"
#include "core/ResourceLoader.h"
#include "model/AnalyticsLog.h"
#include "model/Game.h"
#include "model/ModelServices.h"
#include "model/ThemesTypeInfo.h"
#include "platform/base/MemoryKeyValueStore.h"
#include "platform/base/Pcg32Random.h"
#include "platform/engine/Scene.h"
#include "round/Microphone.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wp {

class Card;
class CardsAnimations;
class GameplayController;
class Image;
class Text;
class Timer;
class WordGraphic;

namespace roundtest {

constexpr float kDt = 1.0f / 60.0f;

// An effect that only remembers what was asked of it.
class FakeEffect final : public EffectPlayer {
public:
    void Play() override { ++plays; playing = true; }
    void Pause() override { ++pauses; playing = false; }
    void Stop() override { ++stops; playing = false; }
    bool IsPlaying() const override { return playing; }

    int plays = 0, pauses = 0, stops = 0;
    bool playing = false;
};

// Card files generated on demand: "Cards/law/7" holds "law7a" to "law7e" unless overridden.
class FakeCards final : public ResourceLoader {
public:
    std::optional<std::string> LoadText(std::string_view path) const override;

    std::map<std::string, std::optional<std::string>, std::less<>> overrides;  // nullopt: missing
    mutable std::vector<std::string> loaded;  // card paths read, in order
};

struct Event {
    std::string name, param, value;
    friend bool operator==(const Event&, const Event&) = default;
};

class RecordingAnalytics final : public AnalyticsLog {
public:
    void LogEvent(std::string_view eventName) override { events.push_back({std::string(eventName), "", ""}); }
    void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view param) override {
        events.push_back({std::string(eventName), std::string(paramName), std::string(param)});
    }
    void LogEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) override {
        events.push_back({std::string(eventName), std::string(paramName), "int:" + std::to_string(param)});
    }
    std::vector<Event> events;
};

// A microphone that gives 16-bit sound of a constant level into the clip being captured, as
// the app's per-frame work drains what SDL captured since the last frame.
class FakeMicrophone final : public Microphone {
public:
    std::shared_ptr<AudioClip> StartCapture(const std::string& deviceName, double seconds, int rate,
                                            bool loop) override;
    void EndCapture(const std::string& deviceName) override;
    // Delivers `seconds` of sound into the current clip; the fixture calls it once per frame.
    void Hear(double seconds);

    std::vector<std::shared_ptr<AudioClip>> clips;  // every clip handed out
    std::vector<std::string> started, ended;        // device names, in call order
    std::shared_ptr<AudioClip> current;
    float level = 0.5f;
};

// Remembers every log line.
class LogLines final : public LogSink {
public:
    void Write(LogLevel, std::string_view line) override { lines.emplace_back(line); }
    bool Contains(std::string_view part) const;
    std::vector<std::string> lines;
};

class RoundFixture : public ::testing::Test {
protected:
    RoundFixture();
    ~RoundFixture() override;

    // A match of two teams over `types`, made current.
    void NewMatch(std::vector<CardPackageType> types = {CardPackageType::BASE});
    // Shows the round screen and starts a round, as the turn screen does.
    void StartRound();
    // Steps `frames` frames of kDt.
    void Step(int frames = 1);
    // Steps until the countdown shows `seconds` left or less (at most 70 s of frames).
    void RunUntilRemaining(float seconds);
    // Marks every word of the top card; the next-card animation then runs.
    void FinishTopCard();
    // Marks `count` words of the top card.
    void MarkTopCard(int count);
    // Steps until the next-card animation has ended.
    void FinishAnimation();
    // The text of the number.
    std::string Number() const;
    // The shown words of a card ("base3a", ...), empty places left out.
    std::vector<std::string> Shown(const Card& card) const;

    std::shared_ptr<ThemesTypeInfo> Theme(CardPackageType type);

    LogLines log;
    MemoryKeyValueStore store;
    Pcg32Random random{7};
    FakeCards cards;
    RecordingAnalytics analytics;
    FakeMicrophone microphone;
    bool soundsOn = true;
    FakeEffect *swipe, *guessed, *unguessed, *lowTimer, *timeIsUp;
    std::unique_ptr<SfxSounds> sfx;
    std::map<CardPackageType, std::shared_ptr<ThemesTypeInfo>> themes;

    Scene scene;
    Node* turnScreen = nullptr;
    Node* roundScreen = nullptr;
    Node* dialog = nullptr;
    Node* closedCard = nullptr;
    Node* pauseButton = nullptr;
    Node* playButton = nullptr;
    Node* cardNodes[4] = {};
    GameplayController* controller = nullptr;
    Timer* timer = nullptr;
    CardsAnimations* animations = nullptr;
    Card* top = nullptr;
    Card* second = nullptr;
    Card* third = nullptr;
    Image* circle = nullptr;
    Text* number = nullptr;
    Text* secondsLabel = nullptr;

    static constexpr Color kLow{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color kNormal{0.0f, 1.0f, 0.0f, 1.0f};

private:
    Card* BuildCard(Node* node);
    ModelServices savedServices;
};

}  // namespace roundtest
}  // namespace wp
