#pragma once
// The main menu as screen data: the logo, the game's title and tagline, the play and
// other-games buttons that drop into place, and the rules and settings buttons, inside the
// display's safe area; the MainMenu and its appearing animation wired to them.
//
// Sizes are layout units of the 1080 x 1920 reference canvas; every button is at least 150 tall.

namespace wp {

class Button;
class Display;
class MainMenu;
class MainMenuAnimation;
class Node;
class ScreenTexts;

class MainMenuScreen {
public:
    // The elements the composition root and the tests reach.
    struct Parts {
        Node* root = nullptr;  // the menu's canvas, built hidden
        MainMenu* menu = nullptr;
        MainMenuAnimation* animation = nullptr;
        Node* logo = nullptr;
        Button* playButton = nullptr;
        Button* otherGamesButton = nullptr;
        Button* rulesButton = nullptr;
        Button* settingsButton = nullptr;
    };

    // Builds the menu, hidden, on `canvas` (its root); show it once MainMenu's fields are set.
    static Parts Build(Node& canvas, const Display& display, const ScreenTexts& texts);
};

}  // namespace wp
