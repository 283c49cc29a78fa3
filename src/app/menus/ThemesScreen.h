#pragma once
// Theme selection as screen data: the back button, the title, the horizontally scrolling list
// of theme rows (icon, name, card count, switch; a tap on a row opens its description) and the
// play button, inside the safe area; the theme components wired to them.

#include "app/content/ThemeRecords.h"

namespace wp {

class Button;
class Display;
class KeyValueStore;
class Node;
class ScreenTexts;
class ScrollView;
class ThemeItemsGenerator;
class ThemesChooseScreen;
class ThemesChooseScreenAppearingAnimation;

class ThemesScreen {
public:
    static constexpr float ROW_WIDTH = 940.0f;
    static constexpr float ROW_HEIGHT = 320.0f;

    // The elements the composition root and the tests reach.
    struct Parts {
        Node* root = nullptr;  // the screen, built hidden
        ThemesChooseScreen* screen = nullptr;
        ThemeItemsGenerator* generator = nullptr;
        ThemesChooseScreenAppearingAnimation* appearing = nullptr;
        ScrollView* scrollView = nullptr;
        Node* content = nullptr;
        Node* rowTemplate = nullptr;
        Button* playButton = nullptr;
        Button* backButton = nullptr;
    };

    // Builds the screen, hidden, under `canvas`, listing `themes` in their order; the rows'
    // switches are stored in `store`.
    static Parts Build(Node& canvas, const Display& display, const ScreenTexts& texts,
                       const ThemeRecords::Records& themes, KeyValueStore& store);
};

}  // namespace wp
