#pragma once
// A card as it left the table during the last round, kept for the review. Its words are the
// very objects the card view showed, so marks changed in the review change them everywhere.

#include "core/Color.h"
#include "model/CardWords.h"

#include <string>

namespace wp {

class HistoryCard {
public:
    // A record of the card's words and the colours and icon it was shown with.
    HistoryCard(CardWords words, std::string iconSprite, Color bgColor, Color selectedColor,
                Color textColor, Color selectedTextColor);

    CardWords _words;          // one slot per line of the card file; nullptr for a blank line
    std::string _iconSprite;   // resource path of the theme icon shown on the card
    Color _bgColor;            // the card's background as it was shown
    Color _selectedColor;      // the theme's colour of a guessed word
    Color _textColor;          // the theme's word text colour
    Color _selectedTextColor;  // the theme's text colour of a guessed word, on its fill
};

}  // namespace wp
