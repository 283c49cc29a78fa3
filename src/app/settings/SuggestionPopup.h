#pragma once
// The new-game suggestion as screen data: a popup over a veil showing one of the maker's games
// (its icon, name and a line inviting the players to find out more); touching the body opens
// the game's page, the close button dismisses it. Wired to a NewGamePopUp, and to a
// NewGamePopUpController on the screen that shows it.
//
// Sizes are in layout units of the 1080 x 1920 reference canvas: texts of 46 units and more,
// headings bold, the close control 150 units square.

#include <string_view>

namespace wp {

class Button;
class NewGamePopUp;
class NewGamePopUpController;
class Node;
class PopupAnimation;
struct ScreenContext;

class SuggestionPopup {
public:
    static constexpr std::string_view SUGGESTED_GAME = "q";  // the game in a box, by its letter

    struct Parts {
        Node* root = nullptr;  // the popup; inactive until the controller shows it
        Node* panel = nullptr;
        PopupAnimation* animation = nullptr;
        NewGamePopUp* popup = nullptr;
        Button* body = nullptr;
        Button* closeButton = nullptr;
        NewGamePopUpController* controller = nullptr;
    };

    // Builds the popup, inactive, under a new canvas, and its controller on `host`, the
    // screen that suggests the game when it first starts.
    static Parts Build(const ScreenContext& context, Node& host);
};

}  // namespace wp
