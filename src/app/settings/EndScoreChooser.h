#pragma once
// The end-score chooser of the turn screen as screen data: the turn screen's end-score line
// becomes a button that opens a popup over a veil holding the never-locked row of end-score
// choices and an OK button. The settings' own row is locked while a match runs; between its
// rounds the end score changes here, where the players see the scores it is measured against.

namespace wp {

class Button;
class Node;
class SettingsScreen;
struct ScreenContext;

class EndScoreChooser {
public:
    struct Parts {
        Node* root = nullptr;         // the popup, inactive until opened
        Button* openButton = nullptr; // the end-score line of the turn screen
        Button* okButton = nullptr;
    };

    // Builds the popup, inactive, over `turnRoot`, turns `endScoreLine` (a label of the turn
    // screen) into its opening button and hands the row's buttons to `settings`.
    static Parts Build(Node& turnRoot, Node& endScoreLine, const ScreenContext& context, SettingsScreen& settings);
};

}  // namespace wp
