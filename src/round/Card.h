#pragma once
// One place of the round's card stack: the words of one card in the colours of its theme, with
// a darkening overlay that tells the top card from the ones under it.
//
// Screen data: attach it to the card's node and set `_typeIcon` (theme icon), `_typeBgColor`
// (the theme-coloured background), `_topDarkBg` (the overlay over the whole card, drawn above
// the words) and `_words` (the WordGraphic places, top to bottom). `_cardsAnimController` is
// looked up in the scene when null. Places without a word are hidden (their node inactive).

#include "core/Color.h"
#include "model/CardView.h"
#include "platform/engine/Component.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace wp {

class CardsAnimations;
class Image;
class ThemesTypeInfo;
class WordGraphic;

class Card : public Component, public CardView {
public:
    Image* _typeIcon = nullptr;                    // the theme icon on the card
    Image* _typeBgColor = nullptr;                 // the card's theme-coloured background
    std::vector<WordGraphic*> _words;              // the word places, in order
    Image* _topDarkBg = nullptr;                   // darkening overlay over the whole card
    std::array<float, 3> alphaForCard{0.0f, 0.15f, 0.3f};  // overlay opacity by darkness index
    std::shared_ptr<ThemesTypeInfo> _type;         // theme of the words shown
    CardsAnimations* _cardsAnimController = nullptr;  // the stack's animator

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Card>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Shows `words` with the colours and icon of `type`. The words of the card's non-empty slots
    // fill the places from the top; places left over are hidden, and words beyond the places
    // are dropped with a log line.
    void SetWords(const CardWords& words, std::shared_ptr<ThemesTypeInfo> type);
    // A new list with one entry per word place: the word shown there, or null.
    CardWords GetWords() const override;
    // How many places show a guessed word.
    int GetGuessedWordsCount() const;
    // A place reports a touch: a card whose shown words are all guessed joins the round and the
    // next-card animation starts.
    virtual void WordSelected();
    // Switches touches of every word place on or off.
    void EnableTouches(bool enable);
    // Overlay opacity = alphaForCard[index]: 0 for the top place, 1 the second, 2 the third.
    void SetDarkIndex(int index);
    // Whether the card shown has already joined the round's cards (finished).
    bool IsAddedToRound() const { return _addedToRound; }
    // Records that the card shown has joined the round's cards.
    void MarkAddedToRound() { _addedToRound = true; }

    // The theme record of the words shown.
    std::shared_ptr<ThemesTypeInfo> GetThemeType() const override { return _type; }
    // The theme's colour behind a guessed word.
    Color GetCardSelectedWordColor() const;
    // The theme's colour of the word texts.
    Color GetWordTextColor() const;
    // The theme icon image and the background image.
    Image* GetTypeIcon() const { return _typeIcon; }
    Image* GetTypeBgColor() const { return _typeBgColor; }
    // The word places.
    const std::vector<WordGraphic*>& GetWordsGraphic() const { return _words; }
    // Resource path of the icon shown.
    std::string GetTypeIconSprite() const override;
    // The background colour as it is shown now.
    Color GetShownBgColor() const override;

protected:
    void Start() override;

private:
    bool _addedToRound = false;
};

}  // namespace wp
