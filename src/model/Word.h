#pragma once
// One word of a card: its text and whether the team has guessed it. The card view, the round's
// history and the review share the same object, so a mark made in one is seen by all.

#include <string>

namespace wp {

class Word {
public:
    // An unguessed word; `index` is its place on the card, accepted for the callers' sake only.
    Word(int index, std::string word);

    // The text of the word's line.
    const std::string& GetWord() const { return _word; }
    // Whether the word is marked as guessed.
    bool IsGuessed() const { return _selected; }
    // Marks the word as guessed without a sound.
    void SetSelected() { _selected = true; }
    // Toggles the mark and plays the guessed or the unguessed sound to match.
    void OnSelect();

private:
    std::string _word;
    bool _selected = false;
};

}  // namespace wp
