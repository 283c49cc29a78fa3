#pragma once
// The rate prompt as screen data: a popup over a veil asking the players to rate the game, with
// the rate button (a sliding ButtonsAnim) and the later button, wired to a RateDialog.
//
// Sizes are in layout units of the 1080 x 1920 reference canvas: texts of 46 units and more,
// headings bold, both buttons at least 150 units high.

namespace wp {

class Button;
class Node;
class PopupAnimation;
class RateDialog;
class SettingsScreen;
struct ScreenContext;

class RatePopup {
public:
    struct Parts {
        Node* root = nullptr;  // the prompt; inactive until the end of a match activates it
        Node* panel = nullptr;
        PopupAnimation* animation = nullptr;
        RateDialog* dialog = nullptr;
        Button* rateButton = nullptr;
        Button* laterButton = nullptr;
    };

    // Builds the prompt, inactive, under a new canvas; `settings` rates the game.
    static Parts Build(const ScreenContext& context, SettingsScreen& settings);
};

}  // namespace wp
