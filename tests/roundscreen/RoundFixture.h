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
#include "support/PackServices.h"

#include <filesystem>
#include <memory>
#include <string>

namespace wp::test {

class RoundFixture : public PackServices {
public:
    // A round screen for a `size` display with `insets`, over the `language` pack, playing the
    // themes of `themeIndexes` (positions in the pack's list).
    RoundFixture(const std::string& language, PixelSize size, Insets insets = {},
                 std::vector<int> themeIndexes = {0}, Microphone* microphone = nullptr)
        : PackServices(language), display(size, insets) {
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

    FakeDisplay display;
    Scene scene;
    Node* canvas = nullptr;
    Node* turnScreen = nullptr;
    RoundScreen::Parts parts;
};

}  // namespace wp::test
