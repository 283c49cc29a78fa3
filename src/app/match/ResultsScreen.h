#pragma once
// The results as screen data: the trophy with its four places (one per number of winners), the
// caption for one winner and for joint winners, up to four winner names, the table of every
// team's final score in entry order, and the new-game button.

#include <array>

namespace wp {

class Button;
class Display;
class Node;
class ResultScreen;
class ScreenTexts;
class Text;

class ResultsScreen {
public:
    struct Parts {
        Node* root = nullptr;                  // hidden until shown
        ResultScreen* screen = nullptr;
        std::array<Node*, 4> rows{};
        std::array<Text*, 4> names{};
        std::array<Text*, 4> scores{};
        std::array<Text*, 4> winners{};
        std::array<Node*, 4> trophyPlaces{};
        Node* trophy = nullptr;
        Node* oneWinnerCaption = nullptr;
        Node* jointWinnersCaption = nullptr;
        Button* newGameButton = nullptr;
    };

    // Builds the screen, inactive, under `canvas`; the new-game button ends the match, and the
    // caller adds the switch to the next screen.
    static Parts Build(Node& canvas, const Display& display, const ScreenTexts& texts);
};

}  // namespace wp
