/*
 * Fills a card's word places from a word list and a theme, and notices when the player has
 * finished them. One object shows many cards in turn: SetWords replaces the contents and clears
 * the finished flag. WordSelected adds a finished card to the match once and starts the stack
 * animation, whose end brings the next contents through SetWords.
 */
#include "round/Card.h"

#include "core/Log.h"
#include "model/Game.h"
#include "model/ThemesTypeInfo.h"
#include "model/Word.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "round/CardsAnimations.h"
#include "round/WordGraphic.h"

#include <algorithm>
#include <string>
#include <utility>

namespace wp {

void Card::RemapReferences(const CloneMap& map) {
    map.Remap(_typeIcon);
    map.Remap(_typeBgColor);
    map.Remap(_topDarkBg);
    map.Remap(_cardsAnimController);
    for (WordGraphic*& place : _words) map.Remap(place);
}

void Card::Start() {
    if (!_cardsAnimController) _cardsAnimController = GetScene().FindActive<CardsAnimations>();
}

void Card::SetWords(const CardWords& words, std::shared_ptr<ThemesTypeInfo> type) {
    _type = std::move(type);
    _addedToRound = false;
    if (_type) {
        if (_typeBgColor) _typeBgColor->SetColor(_type->GetCardBgColor());
        if (_typeIcon) _typeIcon->SetSprite(_type->GetTypeIcon());
    }

    // Blank lines of a card file are not words: the words close up from the top place down.
    CardWords shown;
    for (const auto& word : words)
        if (word) shown.push_back(word);
    if (shown.size() > _words.size()) {
        Log::Error("Card: " + std::to_string(shown.size()) + " words for " +
                   std::to_string(_words.size()) + " word places; only the first " +
                   std::to_string(_words.size()) + " are shown");
        shown.resize(_words.size());
    }

    // Read after `_type` has been replaced, so these are the new theme's colours; without a theme
    // they are a default Color.
    const Color selected = GetCardSelectedWordColor();
    const Color text = GetWordTextColor();
    const Color guessedText = _type ? _type->GetSelectedTextColor() : text;
    // Runs over the places, not the words, so leftovers from the previous card are cleared: with 5
    // places and 3 words, places 3 and 4 are hidden and emptied.
    for (std::size_t i = 0; i < _words.size(); ++i) {
        WordGraphic* place = _words[i];
        if (!place) continue;
        const bool used = i < shown.size();
        if (place->HasNode()) place->GetNode().SetActive(used);
        if (used)
            place->SetWordInfo(static_cast<int>(i), shown[i], selected, text, guessedText);
        else
            place->ClearWordInfo();
    }
}

CardWords Card::GetWords() const {
    CardWords words;
    words.reserve(_words.size());
    // Nulls are kept so that entry i belongs to place i; SetWords drops them when the list is
    // passed on to another card.
    for (const WordGraphic* place : _words) words.push_back(place ? place->GetLogicWord() : nullptr);
    return words;
}

int Card::GetGuessedWordsCount() const {
    return static_cast<int>(std::count_if(_words.begin(), _words.end(),
                                          [](const WordGraphic* place) { return place && place->IsGuessed(); }));
}

void Card::WordSelected() {
    const CardWords words = GetWords();
    // A card without words can never be finished by touches; it is never dealt either.
    if (_addedToRound || CountWords(words) == 0 || !AllWordsGuessed(words)) return;
    // Set before the calls below, so a further touch report finds the card already counted and
    // cannot add it twice.
    _addedToRound = true;
    if (Game::instance) Game::instance->AddCardToRound(*this);
    // Tried again here in case Start has not run yet or found no active animator.
    if (!_cardsAnimController && HasNode()) _cardsAnimController = GetScene().FindActive<CardsAnimations>();
    if (_cardsAnimController) _cardsAnimController->StartNextCardAnimation();
}

void Card::EnableTouches(bool enable) {
    for (WordGraphic* place : _words)
        if (place) place->EnableTouches(enable);
}

void Card::SetDarkIndex(int index) {
    if (!_topDarkBg) return;
    // An index outside the table takes the nearest entry: with the default table, 5 becomes 2
    // (opacity 0.3) and -1 becomes 0 (clear).
    const int i = std::clamp(index, 0, static_cast<int>(alphaForCard.size()) - 1);
    _topDarkBg->SetAlpha(alphaForCard[static_cast<std::size_t>(i)]);
}

Color Card::GetCardSelectedWordColor() const { return _type ? _type->GetSelectedWordColor() : Color{}; }

Color Card::GetWordTextColor() const { return _type ? _type->GetWordTextColor() : Color{}; }

std::string Card::GetTypeIconSprite() const { return _typeIcon ? _typeIcon->Sprite() : std::string(); }

Color Card::GetShownBgColor() const { return _typeBgColor ? _typeBgColor->GetColor() : Color{}; }

}  // namespace wp
