#pragma once
// The round review as screen data: the carousel of the last round's cards (cells with the
// theme's colours and icon, five numbered word controls with their marks, shading at the
// sides), the player of the round's recording (listen, play, pause, seek slider, time left,
// progress line and knob) and the confirming button.

#include <array>

namespace wp {

class Button;
class CardsRefactoringCarouselView;
class CardsRefactoringScreen;
class Display;
class Node;
class ScreenTexts;
class Slider;
class Text;

class ReviewScreen {
public:
    static constexpr int WORD_SLOTS = 5;
    static constexpr float CELL_SPACING = 700.0f;

    struct Parts {
        Node* root = nullptr;                        // hidden until shown
        CardsRefactoringScreen* player = nullptr;
        CardsRefactoringCarouselView* carousel = nullptr;
        Node* cellTemplate = nullptr;
        Button* acceptButton = nullptr;
        Button* closeButton = nullptr;
        Button* listenButton = nullptr;
        Button* playButton = nullptr;
        Button* pauseButton = nullptr;
        Slider* slider = nullptr;
        Text* secondsText = nullptr;
        Node* progressLine = nullptr;
        Node* knob = nullptr;
        Node* playerPanel = nullptr;
    };

    // Builds the screen, inactive, under `canvas`, with the carousel and the player bound; the
    // caller binds the accept and close buttons (they accept and close) and sets the player's
    // audio players.
    static Parts Build(Node& canvas, const Display& display, const ScreenTexts& texts);
};

}  // namespace wp
