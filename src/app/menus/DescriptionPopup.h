#pragma once
// The theme description popup as screen data: a veil over the screens and a panel with the
// theme's icon, title and card count, its short and long layouts (each with the long and
// short descriptions and the age advice), the corner cross, and at the bottom the play control
// for the base theme, or a close button for the others.

namespace wp {

class Button;
class Display;
class Node;
class PackageDescription;
class PopupAnimation;
class ScreenTexts;

class DescriptionPopup {
public:
    // The elements the composition root and the tests reach.
    struct Parts {
        Node* root = nullptr;   // the popup's canvas, built hidden
        Node* veil = nullptr;   // the root itself
        Button* veilButton = nullptr;    // a tap beside the panel closes the popup
        Node* panel = nullptr;
        PackageDescription* description = nullptr;
        Button* playButton = nullptr;
        Button* closeButton = nullptr;   // under the play control; seen when it is hidden
        Button* cross = nullptr;
        PopupAnimation* animation = nullptr;  // grows the panel in and shrinks it away
    };

    // Builds the popup, hidden, on `canvas`.
    static Parts Build(Node& canvas, const Display& display, const ScreenTexts& texts);
};

}  // namespace wp
