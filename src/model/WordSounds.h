#pragma once
// The two word sounds that marking a word plays; the sound effects player provides them.

namespace wp {

class WordSounds {
public:
    virtual ~WordSounds() = default;
    // A word has just been marked as guessed.
    virtual void PlayGuessedWordSound() = 0;
    // A word has just been unmarked.
    virtual void PlayUnguessedWordSound() = 0;
};

}  // namespace wp
