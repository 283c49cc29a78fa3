#pragma once
// The end score chosen between the rounds of a match, as screen data: the turn screen's "playing
// up to" line becomes a button that opens a small popup with the row of choices that is never
// locked (the settings' own row is locked while a match runs, so a touch on it during a round
// cannot change the match by mistake). A choice is stored and taken by the match at once.
//
// Sizes are in layout units of the 1080 x 1920 reference canvas: the heading 60 units bold, the
// choices and the close control at least 150 units high.

namespace wp {

class Button;
class Node;
class PopupAnimation;
class SettingsScreen;
class Text;
struct ScreenContext;

class EndScorePopup {
public:
    struct Parts {
        Node* root = nullptr;       // the popup; inactive until opened
        PopupAnimation* animation = nullptr;
        Button* openButton = nullptr;  // behind the turn screen's end-score line
        Button* closeButton = nullptr;
    };

    // Builds the popup under a new canvas, hands its row and colours to `screen` as the
    // never-locked choices, and puts its opening button behind `endScoreLine`.
    static Parts Build(const ScreenContext& context, SettingsScreen& screen, Text& endScoreLine);
};

}  // namespace wp
