/*
 * Counts a card's words by scanning its slots and skipping null ones; a card counts as finished
 * when both counts agree, as 0 and 0 do.
 */
#include "model/CardWords.h"

#include "model/Word.h"

#include <algorithm>

namespace wp {

int CountWords(const CardWords& words) {
    return static_cast<int>(std::count_if(words.begin(), words.end(),
                                          [](const auto& word) { return word != nullptr; }));
}

int CountGuessedWords(const CardWords& words) {
    return static_cast<int>(std::count_if(words.begin(), words.end(), [](const auto& word) {
        // The null test must come first, because an empty slot has no word to ask.
        return word != nullptr && word->IsGuessed();
    }));
}

bool AllWordsGuessed(const CardWords& words) {
    return CountGuessedWords(words) == CountWords(words);
}

}  // namespace wp
