/*
 * Stores a departed card by moving in its slot list and icon path; the words stay shared, the
 * colours are copies.
 */
#include "model/HistoryCard.h"

#include <utility>

namespace wp {

HistoryCard::HistoryCard(CardWords words, std::string iconSprite, Color bgColor,
                         Color selectedColor, Color textColor, Color selectedTextColor)
    : _words(std::move(words)),
      _iconSprite(std::move(iconSprite)),
      _bgColor(bgColor),
      _selectedColor(selectedColor),
      _textColor(textColor),
      _selectedTextColor(selectedTextColor) {}

}  // namespace wp
