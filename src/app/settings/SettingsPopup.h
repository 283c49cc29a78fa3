#pragma once
// The settings popup as screen data: a panel over a veil with the end-score choices, the sound
// and recording switches, the maker's pages, sharing and rating, built under its own canvas and
// wired to a SettingsScreen. Also builds the second row of end-score choices, which stands on the
// screen between the rounds of a match and is never locked.
//
// Sizes are in layout units of the 1080 x 1920 reference canvas: texts of 44 units and more,
// headings bold, every control at least 150 units high (about 9 mm on a phone); the panel keeps
// inside the display's safe area and shrinks as a whole where that is short.

#include "core/Color.h"

#include <vector>

namespace wp {

class Button;
class Node;
class PopupAnimation;
class SettingsScreen;
class Text;
struct ScreenContext;

class SettingsPopup {
public:
    // The elements a caller (the composition root, tests) reaches after the build.
    struct Parts {
        Node* root = nullptr;  // the popup; inactive until opened
        Node* panel = nullptr;
        PopupAnimation* animation = nullptr;  // the entrance when opened, the exit when closed
        SettingsScreen* screen = nullptr;
        Button* closeButton = nullptr;
        Button* soundsSwitch = nullptr;
        Button* recordingSwitch = nullptr;
        std::vector<Button*> scores;  // the row locked during a match
        Node* lockedNote = nullptr;   // says where the end score changes during a match
        Node* listenNote = nullptr;
        Button* facebookButton = nullptr;
        Button* instagramButton = nullptr;
        Button* youtubeButton = nullptr;
        Button* webButton = nullptr;
        Button* mailButton = nullptr;
        Button* shareButton = nullptr;
        Button* rateButton = nullptr;
        Node* copiedNotice = nullptr;  // "link copied", shown for a moment after sharing on a desktop
    };

    // Builds the popup, inactive, under a new canvas of `context`'s scene.
    static Parts Build(const ScreenContext& context);

    // Builds the never-locked row of choices under `parent` at `anchor`, a heading above it,
    // and hands its buttons and colours to `screen`. Returns the row's node.
    static Node* BuildOpenRow(Node& parent, const ScreenContext& context, SettingsScreen& screen, float anchorY);
};

}  // namespace wp
