#include "model/CardReader.h"

#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/RandomSource.h"
#include "core/ResourceLoader.h"
#include "model/Game.h"
#include "model/ModelServices.h"
#include "model/Word.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

namespace wp {
namespace {

// The byte count of the first `codePoints` code points of UTF-8 `text` (all of it when shorter).
// A run of continuation bytes longer than any code point has counts as further code points, so
// text that is not UTF-8 is cut too.
std::size_t CutAfterCodePoints(std::string_view text, int codePoints) {
    std::size_t at = 0;
    int continuations = 0;
    for (int n = 0; at < text.size(); ++at) {
        const bool continues = (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 && continuations < 3;
        continuations = continues ? continuations + 1 : 0;
        if (!continues && n++ == codePoints) break;
    }
    return at;
}

}  // namespace

CardWords CardReader::ReadCard(std::string_view mode, int cardIndex) {
    std::string path = "Cards/";
    for (char c : mode) path += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    path += '/';
    path += std::to_string(cardIndex);
    Log::Debug("PATH__ = " + path);

    std::optional<std::string> text = ModelServices::Current().Resources().LoadText(path);
    if (!text) {
        Log::Error("ReadCard: no card file at " + path + "; the card is empty");
        return {};
    }

    return ParseCard(*text, path);
}

CardWords CardReader::ParseCard(std::string_view text, std::string_view path) {
    // Every line feed ends a slot.
    CardWords words;
    while (true) {
        const std::size_t end = text.find('\n');
        std::string piece(text.substr(0, end));
        // A line written with carriage returns ends in them; they are not part of the word.
        while (!piece.empty() && piece.back() == '\r') piece.pop_back();
        if (const std::size_t cut = CutAfterCodePoints(piece, MAX_WORD_CODE_POINTS); cut < piece.size()) {
            Log::Error("ReadCard: a word of " + std::string(path) + " is longer than " + std::to_string(MAX_WORD_CODE_POINTS) +
                       " letters; it is cut");
            piece.resize(cut);
            while (!piece.empty() && piece.back() == '\r') piece.pop_back();
        }
        // A line of only spaces or control characters would deal an invisible word that must
        // still be tapped.
        const bool blank = std::all_of(piece.begin(), piece.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte <= ' ' || byte == 0x7F;
        });
        const int slot = static_cast<int>(words.size());
        words.push_back(blank ? nullptr : std::make_shared<Word>(slot, std::move(piece)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return words;
}

void CardReader::GenerateOrder(const std::vector<std::shared_ptr<ThemesTypeInfo>>& selectedCardTypes) {
    for (const auto& theme : selectedCardTypes) {
        std::vector<int> list(static_cast<std::size_t>(std::max(theme->GetTotalCardsCount(), 0)));
        std::iota(list.begin(), list.end(), 1);
        Shuffle(*theme, list, false);
        theme->SetArrayOfShuffledLevels(std::make_shared<const std::vector<int>>(std::move(list)));
    }
}

std::vector<int>& CardReader::Shuffle(const ThemesTypeInfo& info, std::vector<int>& list,
                                      bool needToChangeSeed) {
    const ModelServices& services = ModelServices::Current();
    KeyValueStore& store = services.Store();
    RandomSource& random = services.Random();

    const std::string key = ThemePrefKey(Game::SEED_PREF, info.GetPackageType());
    int seed = 0;
    bool drawSeed = needToChangeSeed || !store.HasKey(key);
    if (!drawSeed) {
        seed = store.GetInt(key, 0);
        // A seed this game never draws is read as none, and a new one is drawn for good.
        if (seed < 0 || seed >= SEED_LIMIT) {
            Log::Info(key + " = " + std::to_string(seed) + " is outside 0.." + std::to_string(SEED_LIMIT - 1) +
                      "; a new seed is drawn");
            drawSeed = true;
        }
    }
    if (drawSeed) {
        seed = random.Range(0, SEED_LIMIT);
        store.SetInt(key, seed);
    }
    random.Seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));

    for (std::size_t n = list.size(); n > 1;) {
        auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
        --n;
        std::swap(list[j], list[n]);
    }
    return list;
}

}  // namespace wp
