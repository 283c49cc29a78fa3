#pragma once
// One item of the review carousel: a card of the last round as it left the table.

#include "model/HistoryCard.h"

namespace wp {

class CardData {
public:
    // An item showing `card`; its words are the round's own objects, shared with the match.
    explicit CardData(HistoryCard card) : _card(std::move(card)) {}

    HistoryCard _card;
};

}  // namespace wp
