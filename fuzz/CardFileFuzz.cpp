// Card files: any bytes read as a card give slots whose words are visible and no longer than a
// card holds.

#include "FuzzSupport.h"
#include "model/CardReader.h"
#include "model/CardWords.h"
#include "model/Word.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wp::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const wp::CardWords words = wp::CardReader::ParseCard(wp::fuzz::Text(data, size), "Cards/base/1");
    for (const auto& word : words) {
        if (!word) continue;
        const std::string& text = word->GetWord();
        // A word has something to see, ends in no carriage return and fits a card (four bytes a
        // letter at most, and three more where the text is not UTF-8).
        const bool visible = std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
        if (!visible || text.back() == '\r' || text.size() > 4 * (wp::CardReader::MAX_WORD_CODE_POINTS + 1)) std::abort();
        word->OnSelect();
    }
    if (wp::CountGuessedWords(words) > wp::CountWords(words)) std::abort();
    return 0;
}
