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

    // The words of card `cardIndex` of the theme named `mode` ("LAW"), read from "Cards/law/17":
    // one slot per line, nullptr for a blank line. A missing file gives an empty card and an
    // error line in the log.
    static CardWords ReadCard(std::string_view mode, int cardIndex);

    // Builds and sets the deck order of every theme of `selectedCardTypes`, in list order.
    static void GenerateOrder(const std::vector<std::shared_ptr<ThemesTypeInfo>>& selectedCardTypes);

    // Shuffles `list` in place with the theme's stored seed, first drawing and storing a new seed
    // when the theme has none or `needToChangeSeed` is set; returns `list`.
    static std::vector<int>& Shuffle(const ThemesTypeInfo& info, std::vector<int>& list,
                                     bool needToChangeSeed);
};

}  // namespace wp
