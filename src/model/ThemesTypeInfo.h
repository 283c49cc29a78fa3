#pragma once
// The record of one card theme: its data (card count, pictures, colours, description) and, at
// run time, its shuffled deck order. One record per theme is shared by every screen and by the
// match; it is identified by its address.

#include "core/Color.h"
#include "model/CardPackageType.h"
#include "model/PackagesDescriptionInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace wp {

class ThemesTypeInfo {
public:
    // A theme's deck order: the card numbers 1 to the card count, shuffled.
    using Levels = std::vector<int>;

    // Everything the theme data says about a theme.
    struct Data {
        CardPackageType type = CardPackageType::BASE;
        int totalCardsCount = 0;           // cards are numbered 1 to this count
        std::string themeIconSprite;       // resource path of the icon in the theme list
        std::string typeIconSprite;        // resource path of the small icon printed on cards
        std::string closedCardSprite;      // resource path of the closed card shown in a pause
        Color selectedWordColor;           // fill behind a guessed word
        Color selectedTextColor;           // a guessed word's text, on that fill
        Color cardBgColor;                 // the card's theme-coloured background
        Color textColor;                   // the word texts
        PackagesDescriptionInfo packageDescription;
        bool keptOn = false;               // the theme data keeps this theme switched on
    };

    // A record of `data`, with no deck order yet.
    explicit ThemesTypeInfo(Data data);

    // Which theme this is.
    CardPackageType GetPackageType() const { return _data.type; }
    // The number of card files of the theme.
    int GetTotalCardsCount() const { return _data.totalCardsCount; }
    // Resource path of the icon in the theme list.
    const std::string& GetThemeIcon() const { return _data.themeIconSprite; }
    // Resource path of the small icon printed on each card.
    const std::string& GetTypeIcon() const { return _data.typeIconSprite; }
    // Resource path of the closed card shown while the round is paused.
    const std::string& GetClosedCardSprite() const { return _data.closedCardSprite; }
    // Colour behind a guessed word.
    Color GetSelectedWordColor() const { return _data.selectedWordColor; }
    // Colour of a guessed word's text, on the guessed fill.
    Color GetSelectedTextColor() const { return _data.selectedTextColor; }
    // Colour of the card's background.
    Color GetCardBgColor() const { return _data.cardBgColor; }
    // Colour of the word texts.
    Color GetWordTextColor() const { return _data.textColor; }
    // The texts and icon of the theme's description popup.
    const PackagesDescriptionInfo& GetPackageDescriptionInfo() const {
        return _data.packageDescription;
    }
    // Whether the theme data keeps this theme switched on.
    bool IsKeptOn() const { return _data.keptOn; }

    // The current deck order (empty before the first match builds one). The match holds the
    // same list, so a later rebuild leaves the list of an older match as it was.
    const std::shared_ptr<const Levels>& GetShuffledArrayOfLevels() const {
        return _arrayOfShuffledLevels;
    }
    // Keeps `shuffledLevels` as the deck order, writing each card number to the debug log.
    void SetArrayOfShuffledLevels(std::shared_ptr<const Levels> shuffledLevels);

private:
    Data _data;
    std::shared_ptr<const Levels> _arrayOfShuffledLevels;
};

}  // namespace wp
