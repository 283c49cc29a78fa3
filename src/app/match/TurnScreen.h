#pragma once
// The turn screen as screen data: the end score, the first-round and round-points pictures, four
// team row slots (mark, name, score), the start / next-team / see-results and review buttons,
// the leave button and the leave-the-match dialog.

#include <array>

namespace wp {

class Button;
class Display;
class Node;
class ScreenTexts;
class StartGameScreen;
class Text;

class TurnScreen {
public:
    static constexpr float ROWS_TOP = 505.0f;     // top of the first slot, from the top of the picture
    static constexpr float ROW_SPACING = 185.0f;
    static constexpr float ROW_HEIGHT = 165.0f;

    struct Parts {
        Node* root = nullptr;                  // hidden until shown
        StartGameScreen* screen = nullptr;
        std::array<Node*, 4> rows{};
        std::array<Node*, 4> marks{};
        std::array<Text*, 4> names{};
        std::array<Text*, 4> scores{};
        Node* letsStartImage = nullptr;
        Node* scoreImage = nullptr;
        Text* roundPoints = nullptr;
        Node* plusSign = nullptr;              // shown only when the round scored
        Text* endScore = nullptr;
        Button* playButton = nullptr;
        Button* nextTeamButton = nullptr;
        Button* seeResultsButton = nullptr;
        Button* reviewButton = nullptr;
        Button* leaveButton = nullptr;
        Node* warningDialog = nullptr;
        Button* yesButton = nullptr;
        Button* noButton = nullptr;
    };

    // Builds the screen, inactive, under `canvas`, with its own buttons bound except the review,
    // the leave button and the dialog's no, which lead to other screens; the caller sets the
    // round screen, the results, the navigator and the end-score lock.
    static Parts Build(Node& canvas, const Display& display, const ScreenTexts& texts);
};

}  // namespace wp
