/*
 * Flips a word's guessed mark and plays the matching sound; the mark changes first, so it holds
 * even when no sounds are set.
 */
#include "model/Word.h"

#include "model/ModelServices.h"
#include "model/WordSounds.h"

#include <utility>

namespace wp {

Word::Word(int /*index*/, std::string word) : _word(std::move(word)) {}

void Word::OnSelect() {
    _selected = !_selected;
    WordSounds* sounds = ModelServices::Current().sounds;
    if (!sounds) return;
    if (_selected)
        sounds->PlayGuessedWordSound();
    else
        sounds->PlayUnguessedWordSound();
}

}  // namespace wp
