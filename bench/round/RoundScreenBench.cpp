// CPU time per frame of the round screen during a running round: the frame step (logic) and
// the software renderer's drawing, measured apart. One benchmark iteration is one frame of
// 1/60 s; a run is 600 frames (10 s of a round), with a word marked every half second so that
// cards are finished and the next-card animation runs.

#include "app/content/ScreenTexts.h"
#include "app/content/ThemeRecords.h"
#include "app/round/RoundScreen.h"
#include "core/Log.h"
#include "model/Game.h"
#include "model/ModelServices.h"
#include "model/Team.h"
#include "platform/base/FileResourceLoader.h"
#include "platform/base/MemoryKeyValueStore.h"
#include "platform/base/Pcg32Random.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlTextMeasurer.h"
#include "platform/system/FakeDisplay.h"
#include "round/Card.h"
#include "round/GameplayController.h"
#include "round/WordGraphic.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace wp {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int FRAMES = 600;

class QuietLog final : public LogSink {
public:
    void Write(LogLevel, std::string_view) override {}
};

// A round of the English pack (two themes) on a display of `width` x `height`, drawn into a
// software surface of that size.
class RunningRound {
public:
    RunningRound(int width, int height)
        : pack({std::filesystem::path(WP_RESOURCES_DIR) / "en", std::filesystem::path(WP_RESOURCES_DIR)}),
          display({width, height}),
          random(3) {
        Log::SetSink(&quiet);
        ModelServices& services = ModelServices::Current();
        services.store = &store;
        services.resources = &pack;
        services.random = &random;
        texts = ScreenTexts::Load(pack);
        themes = ThemeRecords::Load(pack);
        Game::SetCurrentGame(std::make_shared<Game>(
            Game::Teams{std::make_shared<Team>("A", 0), std::make_shared<Team>("B", 1)}, Game::Themes{themes[0], themes[2]}));

        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        target = SDL_CreateSoftwareRenderer(surface);
        fonts = std::make_unique<FontLibrary>(std::filesystem::path(WP_RESOURCES_DIR) / "fonts");
        measurer = std::make_unique<SdlTextMeasurer>(scene, *fonts);
        scene.SetTextMeasurer(measurer.get());
        renderer = std::make_unique<Renderer>(target, *fonts, pack);
        // As the app's frame loop does: the renderer draws straight into the software surface.
        renderer->SetSoftwareTarget(surface);
        scene.SetWindowSize(width, height);
        Node* canvas = scene.CreateCanvas("Canvas");
        parts = RoundScreen::Build(*canvas, display, texts, canvas->CreateChild("TurnScreen"), nullptr);
        parts.root->SetActive(true);
        parts.controller->StartLevel();
        scene.Step(FRAME);
        renderer->Draw(scene);  // pictures and texts of the first cards are cached from here on
    }
    ~RunningRound() {
        renderer.reset();
        measurer.reset();
        fonts.reset();
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
        TTF_Quit();
        Game::SetCurrentGame(nullptr);
        ModelServices::Current() = ModelServices{};
        Log::SetSink(nullptr);
    }

    // One frame of the round: every 30th frame the next unmarked word of the top card is marked.
    void Step() {
        if (++frame % 30 == 0) {
            for (WordGraphic* place : parts.cards[0]->_words) {
                if (place->GetNode().ActiveInHierarchy() && !place->IsGuessed()) {
                    place->OnSelect();
                    break;
                }
            }
        }
        scene.Step(FRAME);
    }
    void Draw() {
        renderer->Draw(scene);
        scene.ClearVisibleChanged();
    }

    QuietLog quiet;
    FileResourceLoader pack;
    FakeDisplay display;
    MemoryKeyValueStore store;
    Pcg32Random random;
    ScreenTexts texts;
    ThemeRecords::Records themes;
    Scene scene;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* target = nullptr;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<SdlTextMeasurer> measurer;
    std::unique_ptr<Renderer> renderer;
    RoundScreen::Parts parts;
    int frame = 0;
};

void BM_RoundLogicPerFrame(benchmark::State& state) {
    RunningRound round(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) round.Step();
    state.counters["cards_finished"] = static_cast<double>(Game::instance->GetRoundCards().size());
}

// The cost of one drawn frame: the screen drawn on every frame.
void BM_RoundDrawEveryFrame(benchmark::State& state) {
    RunningRound round(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        round.Step();
        state.ResumeTiming();
        round.Draw();
    }
}

// The drawing CPU per frame as the frame loop spends it: a frame is drawn only when something
// visible changed.
void BM_RoundDrawWhenChanged(benchmark::State& state) {
    RunningRound round(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        round.Step();
        state.ResumeTiming();
        if (round.scene.VisibleChanged()) {
            round.Draw();
            ++drawn;
        }
    }
    state.counters["drawn_share"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_RoundLogicPerFrame)->Args({540, 960})->Args({1080, 1920})->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundDrawEveryFrame)->Args({540, 960})->Args({1080, 1920})->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundDrawWhenChanged)->Args({540, 960})->Args({1080, 1920})->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wp
