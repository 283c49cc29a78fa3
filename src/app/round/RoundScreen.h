#pragma once
// The round screen as screen data: builds its elements under a canvas (countdown ring with its
// number, pause and play, leave with its warning dialog, settings and rules, the card stack and
// the closed card) and wires the round components to them.
//
// Sizes are in layout units of the 1080 x 1920 reference canvas: word texts are 80 units tall,
// one size for the five words of a card (smaller for a long word, which wraps before it gets
// hard to read), and every control is at least 150 units high (about 9 mm on a phone);
// everything but the background keeps inside the display's safe area.

#include "core/Color.h"

#include <string>

namespace wp {

class AnimationPlayer;
class Button;
class Card;
class CardsAnimations;
class Display;
class GameplayController;
class Microphone;
class Node;
class ScreenTexts;
class Text;
class Timer;
class TimeUpBanner;

class RoundScreen {
public:
    static constexpr float WORD_FONT_SIZE = 80.0f;
    static constexpr float CONTROL_SIZE = 150.0f;
    static constexpr int WORD_PLACES = 5;

    // The elements a caller (the turn screen, tests) reaches after the build.
    struct Parts {
        Node* root = nullptr;            // the round screen; hidden until a round is shown
        GameplayController* controller = nullptr;
        Timer* timer = nullptr;
        CardsAnimations* animations = nullptr;
        Card* cards[3] = {};             // top, second, third
        Node* fourthCard = nullptr;
        Node* closedCard = nullptr;
        AnimationPlayer* closedCardPlayer = nullptr;
        Node* warningDialog = nullptr;
        Button* leaveButton = nullptr;
        Button* yesButton = nullptr;
        Button* noButton = nullptr;
        Button* pauseButton = nullptr;
        Button* playButton = nullptr;
        Button* settingsButton = nullptr;
        Button* rulesButton = nullptr;
        Text* timerText = nullptr;
        Node* timeUpBanner = nullptr;    // over the stack once no time is left
        TimeUpBanner* timeUpMoment = nullptr;  // the banner, the dimmed stack and the controls off
    };

    // Builds the round screen, inactive, under `canvas`. `scoresScreen` is the turn screen it
    // hides while shown (may be null); `microphone` captures the recording (null: none).
    static Parts Build(Node& canvas, const Display& display, const ScreenTexts& texts, Node* scoresScreen,
                       Microphone* microphone);

    // The colour of the closed card's cover for a card face colour: the face in shadow, shown
    // where the card stands edge-on in the middle of its turn.
    static Color CoverColor(Color face);
};

}  // namespace wp
