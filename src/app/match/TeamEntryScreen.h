#pragma once
// Team entry as screen data: up to four team rows with name inputs (system keyboard and IME,
// at most AddTeamsScreen::NAME_SYMBOLS_COUNT code points, the row's default name as the
// placeholder), remove buttons, the add and play buttons on the panel under the rows, a back
// button, and the repeated-names and no-theme notices with their OK button.

#include <array>

namespace wp {

class AddTeamsScreen;
class Button;
class Display;
class Node;
class ScreenTexts;
class TextInput;

class TeamEntryScreen {
public:
    static constexpr float ROW_TOP = 420.0f;      // from the top of the safe area
    static constexpr float ROW_SPACING = 225.0f;
    static constexpr float ROW_HEIGHT = 190.0f;

    struct Parts {
        Node* root = nullptr;                 // hidden until shown
        AddTeamsScreen* screen = nullptr;
        std::array<Node*, 4> rows{};
        std::array<TextInput*, 4> inputs{};
        std::array<Button*, 4> removeButtons{};
        Button* addButton = nullptr;
        Button* playButton = nullptr;
        Button* backButton = nullptr;
        Node* buttonsPanel = nullptr;
        Node* repeatedNamesWarning = nullptr;
        Node* noThemesWarning = nullptr;
        Button* warningOkButton = nullptr;
        Button* noThemesOkButton = nullptr;
    };

    // Builds the screen, inactive, under `canvas`, with its own buttons bound; the caller sets
    // the screen's theme selection, end-score lock, turn screen and navigator, and the back button.
    static Parts Build(Node& canvas, const Display& display, const ScreenTexts& texts);
};

}  // namespace wp
