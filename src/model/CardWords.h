#pragma once
// The words of one card, one slot per line of its file, and how the game counts them.
//
// A slot is empty (nullptr) where the card file has a blank line. An empty slot is not a word:
// it counts neither among the words to guess nor among the guessed ones, so a card is finished
// as soon as every non-empty slot is guessed and a blank line can never make a card impossible
// to finish. A card with no word at all (a missing or blank file) has nothing to guess, and the
// round controller deals the next card in its place.

#include <memory>
#include <vector>

namespace wp {

class Word;

using CardWords = std::vector<std::shared_ptr<Word>>;

// The number of words on the card: its non-empty slots.
int CountWords(const CardWords& words);

// The number of guessed words on the card.
int CountGuessedWords(const CardWords& words);

// Whether every word on the card is guessed (true for a card without words).
bool AllWordsGuessed(const CardWords& words);

}  // namespace wp
