#pragma once
// Test helper: a match and the round screen built over the shipped pack of one language, with
// the model's services in memory, stepped frame by frame.

#include "app/content/ScreenTexts.h"
#include "app/content/ThemeRecords.h"
#include "app/round/RoundScreen.h"
#include "model/Game.h"
#include "model/ModelServices.h"
#include "model/Team.h"
#include "model/ThemesTypeInfo.h"
#include "platform/base/FileResourceLoader.h"
#include "platform/base/MemoryKeyValueStore.h"
#include "platform/base/Pcg32Random.h"
#include "platform/engine/Scene.h"
#include "platform/system/FakeDisplay.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace wp::test {

class RoundFixture {
public:
    // A round screen for a `size` display with `insets`, over the `language` pack, playing the
    // themes of `themeIndexes` (positions in the pack's list).
    RoundFixture(const std::string& language, PixelSize size, Insets insets = {},
                 std::vector<int> themeIndexes = {0}, Microphone* microphone = nullptr)
        : pack({std::filesystem::path(WP_RESOURCES_DIR) / language, std::filesystem::path(WP_RESOURCES_DIR)}),
          display(size, insets),
          random(7) {
        ModelServices& services = ModelServices::Current();
        saved = services;
        services.store = &store;
        services.resources = &pack;
        services.random = &random;
        services.sounds = nullptr;
        services.analytics = nullptr;
        texts = ScreenTexts::Load(pack);
        themes = ThemeRecords::Load(pack);
        Game::Themes selected;
        for (int i : themeIndexes) selected.push_back(themes.at(static_cast<size_t>(i)));
        Game::Teams teams = {std::make_shared<Team>("A", 0), std::make_shared<Team>("B", 1)};
        Game::SetCurrentGame(std::make_shared<Game>(teams, selected));
        scene.SetWindowSize(size.width, size.height);
        canvas = scene.CreateCanvas("Canvas");
        turnScreen = canvas->CreateChild("TurnScreen");
        parts = RoundScreen::Build(*canvas, display, texts, turnScreen, microphone);
    }
    ~RoundFixture() {
        Game::SetCurrentGame(nullptr);
        ModelServices::Current() = saved;
    }

    // Shows the round screen and starts a round, as the turn screen does.
    void StartRound() {
        parts.root->SetActive(true);
        parts.controller->StartLevel();
        scene.Step(FRAME);
    }
    // Steps `seconds` of frames.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += FRAME) scene.Step(FRAME);
    }

    static constexpr float FRAME = 1.0f / 60.0f;

    LogCapture log;  // keeps the model's debug lines (deck orders, card paths) out of the output
    FileResourceLoader pack;
    FakeDisplay display;
    MemoryKeyValueStore store;
    Pcg32Random random;
    ModelServices saved;
    ScreenTexts texts;
    ThemeRecords::Records themes;
    Scene scene;
    Node* canvas = nullptr;
    Node* turnScreen = nullptr;
    RoundScreen::Parts parts;
};

}  // namespace wp::test
