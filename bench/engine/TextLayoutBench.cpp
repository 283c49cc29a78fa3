// The cost of laying out one word without spaces, by its length: breaking it into lines must
// grow with the length of the word (until the screenful of lines is reached), not its square.

#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

void BM_LongWordLayout(benchmark::State& state) {
    TTF_Init();
    {
        wp::FontLibrary fonts(std::filesystem::path(WP_RESOURCES_DIR) / "fonts");
        TTF_Font* font = fonts.Get(24, false);
        // Two-byte Armenian letters; at this size and width a screenful holds about 5,000 of them.
        std::string word;
        while (word.size() < static_cast<std::size_t>(state.range(0))) word += "\xD5\xA2";
        for (auto _ : state) {
            const wp::TextLayout layout(font, word, 300);
            benchmark::DoNotOptimize(layout.Lines().size());
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    }
    TTF_Quit();
}
BENCHMARK(BM_LongWordLayout)->Arg(512)->Arg(2048)->Arg(8192)->Arg(32768)->Arg(131072)->Unit(benchmark::kMillisecond);

}  // namespace
