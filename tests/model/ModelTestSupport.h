#pragma once
// Doubles of the model's outside world and a fixture that installs them: an in-memory store,
// card files from a map, the real deck generator with a fixed seed, recorded sounds and
// analytics; log lines are caught with the base platform tests' LogCapture.

#include "core/Color.h"
#include "core/ResourceLoader.h"
#include "model/AnalyticsLog.h"
#include "model/CardView.h"
#include "model/Game.h"
#include "model/ModelServices.h"
#include "model/Team.h"
#include "model/ThemesTypeInfo.h"
#include "model/WordSounds.h"
#include "platform/base/MemoryKeyValueStore.h"
#include "platform/base/Pcg32Random.h"
#include "platform_base/BaseTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wp::test {

// Resources from a map of path to content; every requested path is remembered.
class MapResources final : public ResourceLoader {
public:
    std::optional<std::string> LoadText(std::string_view path) const override {
        requested.emplace_back(path);
        auto found = files.find(std::string(path));
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::string, std::string> files;
    mutable std::vector<std::string> requested;
};

// Remembers the word sounds in order: "guessed" or "unguessed".
class RecordingSounds final : public WordSounds {
public:
    void PlayGuessedWordSound() override { played.push_back("guessed"); }
    void PlayUnguessedWordSound() override { played.push_back("unguessed"); }
    std::vector<std::string> played;
};

// Remembers each event as "name" or "name param=value".
class RecordingAnalytics final : public AnalyticsLog {
public:
    void LogEvent(std::string_view eventName) override { events.emplace_back(eventName); }
    void LogEvent(std::string_view eventName, std::string_view paramName,
                  std::string_view param) override {
        events.push_back(std::string(eventName) + " " + std::string(paramName) + "=" +
                         std::string(param));
    }
    void LogEvent(std::string_view eventName, std::string_view paramName,
                  std::int32_t param) override {
        events.push_back(std::string(eventName) + " " + std::string(paramName) + "=(int)" +
                         std::to_string(param));
    }
    std::vector<std::string> events;
};

// A card on the round screen showing `words` of `theme`.
class FakeCardView final : public CardView {
public:
    CardWords GetWords() const override { return words; }
    std::string GetTypeIconSprite() const override { return icon; }
    Color GetShownBgColor() const override { return bgColor; }
    std::shared_ptr<ThemesTypeInfo> GetThemeType() const override { return theme; }

    CardWords words;
    std::string icon = "pictures/cards/law.svg";
    Color bgColor{0.1f, 0.2f, 0.3f, 1.0f};
    std::shared_ptr<ThemesTypeInfo> theme;
};

// A theme record of `count` cards with distinct colours.
inline std::shared_ptr<ThemesTypeInfo> MakeTheme(CardPackageType type, int count) {
    ThemesTypeInfo::Data data;
    data.type = type;
    data.totalCardsCount = count;
    data.typeIconSprite = "pictures/cards/theme.svg";
    data.selectedWordColor = {0.5f, 0.0f, 0.0f, 1.0f};
    data.selectedTextColor = {0.1f, 0.0f, 0.0f, 1.0f};
    data.textColor = {0.0f, 0.0f, 0.5f, 1.0f};
    data.cardBgColor = {0.0f, 0.5f, 0.0f, 1.0f};
    return std::make_shared<ThemesTypeInfo>(std::move(data));
}

// Teams named A, B, C ... in entry order.
inline Game::Teams MakeTeams(int count) {
    Game::Teams teams;
    for (int i = 0; i < count; ++i)
        teams.push_back(std::make_shared<Team>(std::string(1, static_cast<char>('A' + i)), i));
    return teams;
}

// Installs the doubles as the model's services and a fresh process-wide match state; puts the
// previous services back afterwards.
class ModelTest : public ::testing::Test {
protected:
    ModelTest() : saved_(ModelServices::Current()), random(20261223) {
        ModelServices& services = ModelServices::Current();
        services.store = &store;
        services.resources = &resources;
        services.random = &random;
        services.sounds = &sounds;
        services.analytics = &analytics;
        Game::SetCurrentGame(nullptr);
    }
    ~ModelTest() override {
        Game::SetCurrentGame(nullptr);
        ModelServices::Current() = saved_;
    }

private:
    ModelServices saved_;

protected:
    MemoryKeyValueStore store;
    MapResources resources;
    Pcg32Random random;
    RecordingSounds sounds;
    RecordingAnalytics analytics;
};

}  // namespace wp::test
