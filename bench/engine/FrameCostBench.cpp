// The cost of one steady frame (scene step and software drawing, headless) of a screen of N
// nodes, a third of them texts: texts are cached, so steady frames render no text. And the
// cost of drawing a deck of stacked cards, where most of what is drawn lies hidden.

#include "core/ResourceLoader.h"
#include "platform/engine/Image.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlTextMeasurer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class NoPictures final : public wp::ResourceLoader {
public:
    std::optional<std::string> LoadText(std::string_view) const override { return std::nullopt; }
};

// Rows of a colour cell, a rounded cell and a label, like the lists of the game's screens.
void BuildScreen(wp::Scene& scene, int nodes) {
    wp::Node* canvas = scene.CreateCanvas("Canvas");
    const char* words[] = {"Խնձոր", "Team 2", "Ծիածան", "60", "Հաղթող", "Round 3", "Գետ", "Ocean"};
    for (int i = 0; i < nodes; ++i) {
        wp::Node* node = canvas->CreateChild("Node" + std::to_string(i));
        node->SetSizeDelta({300.0f, 60.0f});
        node->SetAnchoredPosition({-360.0f + 360.0f * (i % 3), 900.0f - 60.0f * static_cast<float>(i / 3 % 30)});
        switch (i % 3) {
            case 0: node->AddComponent<wp::Image>().SetColor({0.2f, 0.3f, 0.6f, 1.0f}); break;
            case 1: {
                auto& image = node->AddComponent<wp::Image>();
                image.SetColor({0.9f, 0.4f, 0.3f, 0.8f});
                image.SetCornerRadius(20.0f);
                break;
            }
            default: {
                auto& text = node->AddComponent<wp::Text>();
                text.SetText(std::string(words[i % 8]) + " " + std::to_string(i));
                text.SetFontSize(40.0f);
                break;
            }
        }
    }
}

void BM_SteadyFrame(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    TTF_Init();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    {
        wp::FontLibrary fonts(std::filesystem::path(WP_RESOURCES_DIR) / "fonts");
        NoPictures pictures;
        wp::Renderer renderer(target, fonts, pictures);
        renderer.SetSoftwareTarget(surface);
        wp::Scene scene;
        wp::SdlTextMeasurer measurer(scene, fonts);
        scene.SetTextMeasurer(&measurer);
        scene.SetWindowSize(540, 960);
        BuildScreen(scene, nodes);
        scene.Step(1.0f / 60.0f);
        renderer.Draw(scene);
        const auto rendered = renderer.Texts().RenderCount();

        for (auto _ : state) {
            scene.Step(1.0f / 60.0f);
            renderer.Draw(scene);
            scene.ClearVisibleChanged();
        }
        if (renderer.Texts().RenderCount() != rendered) state.SkipWithError("a steady frame rendered text again");
        state.counters["texts"] = static_cast<double>(nodes / 3);
        state.SetComplexityN(nodes);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
    TTF_Quit();
}

// A deck of cards as a round screen stacks them: a background, four full-size rounded cards
// each with five rounded word rows and labels and a dark overlay, the top card opaque over
// the rest, so most of what lies below it is hidden.
void BuildDeck(wp::Scene& scene) {
    wp::Node* canvas = scene.CreateCanvas("Canvas");
    const auto box = [](wp::Node* parent, float x, float y, float w, float h, wp::Color color, float radius) {
        wp::Node* node = parent->CreateChild("Box");
        node->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        node->SetPivot({0.0f, 1.0f});
        node->SetSizeDelta({w, h});
        node->SetAnchoredPosition({x, -y});
        auto& image = node->AddComponent<wp::Image>();
        image.SetColor(color);
        image.SetCornerRadius(radius);
        return node;
    };
    box(canvas, 0, 0, 1080, 1920, {0.09f, 0.08f, 0.18f, 1.0f}, 0.0f);
    for (int card = 0; card < 4; ++card) {
        const float inset = 135.0f - 22.5f * card;
        const float top = 270.0f + 40.0f * card;
        wp::Node* face = box(canvas, inset, top, 1080 - 2 * inset, 1270 - 60.0f * (3 - card), {0.44f, 0.25f, 0.72f, 1.0f}, 90.0f);
        for (int row = 0; row < 5; ++row) {
            wp::Node* word = box(face, 30, 190 + 205.0f * row, 1080 - 2 * inset - 60, 190, {0.28f, 0.16f, 0.46f, 1.0f}, 36.0f);
            auto& text = word->CreateChild("Label")->AddComponent<wp::Text>();
            text.SetText("Ծիածան " + std::to_string(card * 5 + row));
            text.SetFontSize(70.0f);
        }
        box(canvas, inset, top, 1080 - 2 * inset, 1270 - 60.0f * (3 - card), {0.0f, 0.0f, 0.0f, 0.15f * (3 - card)}, 90.0f);
    }
}

// One drawn frame of the deck in software at `width` x `height`; the third argument 0 draws
// every item whole, for comparison with leaving out what is hidden (1).
void BM_DeckFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    TTF_Init();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    {
        wp::FontLibrary fonts(std::filesystem::path(WP_RESOURCES_DIR) / "fonts");
        NoPictures pictures;
        wp::Renderer renderer(target, fonts, pictures);
        renderer.SetSoftwareTarget(surface);
        renderer.SetSkipHidden(state.range(2) != 0);
        wp::Scene scene;
        wp::SdlTextMeasurer measurer(scene, fonts);
        scene.SetTextMeasurer(&measurer);
        scene.SetWindowSize(width, height);
        BuildDeck(scene);
        scene.Step(1.0f / 60.0f);
        renderer.Draw(scene);
        for (auto _ : state) renderer.Draw(scene);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
    TTF_Quit();
}

}  // namespace

BENCHMARK(BM_DeckFrame)
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
