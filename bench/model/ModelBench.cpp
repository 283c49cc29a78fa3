// Costs of the two model operations a round runs on the main thread: drawing a batch of cards
// (reads and one durable write of the real SQLite store) and reading a card file from disk.

#include "core/Log.h"
#include "model/CardReader.h"
#include "model/Game.h"
#include "model/ModelServices.h"
#include "model/Team.h"
#include "model/ThemesTypeInfo.h"
#include "platform/base/FileResourceLoader.h"
#include "platform/base/MemoryKeyValueStore.h"
#include "platform/base/Pcg32Random.h"
#include "platform/base/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace wp {
namespace {

namespace fs = std::filesystem;

// Drops the model's debug lines, so the numbers are the model's and not the terminal's.
class QuietLog final : public LogSink {
public:
    QuietLog() { Log::SetSink(this); }
    ~QuietLog() override { Log::SetSink(nullptr); }
    void Write(LogLevel, std::string_view) override {}
};

// A temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "wp-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// The model's services for one benchmark, put back afterwards.
class Services {
public:
    Services(KeyValueStore& store, ResourceLoader* resources) : saved_(ModelServices::Current()) {
        ModelServices& services = ModelServices::Current();
        services = {};
        services.store = &store;
        services.resources = resources;
        services.random = &random_;
    }
    ~Services() { ModelServices::Current() = saved_; }

private:
    ModelServices saved_;
    Pcg32Random random_{1};
};

void BM_GetLevelsIndexes(benchmark::State& state) {
    QuietLog quiet;
    TempDir dir;
    SqliteKeyValueStore store(dir.path / SqliteKeyValueStore::FILE_NAME);
    Services services(store, nullptr);

    Game::Themes themes;
    for (int t = 0; t < state.range(0); ++t) {
        ThemesTypeInfo::Data data;
        data.type = ALL_CARD_PACKAGE_TYPES[static_cast<std::size_t>(t)];
        data.totalCardsCount = 200;
        themes.push_back(std::make_shared<ThemesTypeInfo>(std::move(data)));
    }
    Game::Teams teams{std::make_shared<Team>("A", 0), std::make_shared<Team>("B", 1)};
    Game game(teams, themes);

    for (auto _ : state) benchmark::DoNotOptimize(game.GetLevelsIndexes());
}
BENCHMARK(BM_GetLevelsIndexes)->Arg(1)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_ReadCard(benchmark::State& state) {
    QuietLog quiet;
    TempDir dir;
    constexpr int CARDS = 200;
    for (int card = 1; card <= CARDS; ++card) {
        const fs::path file = dir.path / "hy" / "Cards" / "law" / std::to_string(card);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "contract " << card << "\nwitness\nappeal\n"
                                              << "\xD5\xA4\xD5\xA1\xD5\xBF\xD5\xA1\xD6\x80\xD5\xA1\xD5\xB6\nverdict";
    }
    FileResourceLoader resources({dir.path / "hy", dir.path});  // the language pack, then shared
    MemoryKeyValueStore store;  // reading a card touches no store
    Services services(store, &resources);

    int card = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CardReader::ReadCard("LAW", card + 1));
        card = (card + 1) % CARDS;
    }
}
BENCHMARK(BM_ReadCard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wp
