#pragma once
// Reads card files into words and builds each theme's shuffled deck order from its stored seed.

#include "model/CardWords.h"
#include "model/ThemesTypeInfo.h"

#include <memory>
#include <string_view>
#include <vector>

namespace wp {

class CardReader {
public:
    // Seeds are drawn in [0, SEED_LIMIT).
    static constexpr int SEED_LIMIT = 100000;

    // The longest card word shown; a longer one is cut (shipped words are far shorter).
    static constexpr int MAX_WORD_CODE_POINTS = 64;

    // The words of card `cardIndex` of the theme named `mode` ("LAW"), read from "Cards/law/17"
    // as ParseCard reads them. A missing file gives an empty card and an error line in the log.
    static CardWords ReadCard(std::string_view mode, int cardIndex);

    // The words of the card file `text`: one slot per line, nullptr for a line that is empty or
    // holds only spaces and control characters. Carriage returns at a line's end are dropped, and
    // a word longer than MAX_WORD_CODE_POINTS is cut there with an error line naming `path`.
    static CardWords ParseCard(std::string_view text, std::string_view path);

    // Builds and sets the deck order of every theme of `selectedCardTypes`, in list order.
    static void GenerateOrder(const std::vector<std::shared_ptr<ThemesTypeInfo>>& selectedCardTypes);

    // Shuffles `list` in place with the theme's stored seed, first drawing and storing a new seed
    // when the theme has none or `needToChangeSeed` is set; returns `list`.
    static std::vector<int>& Shuffle(const ThemesTypeInfo& info, std::vector<int>& list,
                                     bool needToChangeSeed);
};

}  // namespace wp
