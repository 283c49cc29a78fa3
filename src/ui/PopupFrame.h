#pragma once
// The frame every popup of the game is built in: a root over its canvas holding the veil (which
// dims the screen under the popup and swallows its touches), a panel of a set size in the middle
// of the safe area that shrinks as a whole where the display is short, and the popup's entrance
// and exit (PopupAnimation) on the root. The root is built inactive; showing it plays the entrance.

#include "core/Color.h"
#include "platform/engine/Geometry.h"

#include <string>

namespace wp {

class Display;
class Image;
class Node;
class PopupAnimation;

struct PopupFrame {
    Node* root = nullptr;
    Image* veil = nullptr;
    Node* panel = nullptr;
    PopupAnimation* animation = nullptr;

    // Builds the frame named `name` under `canvas`: a panel of `size` layout units painted
    // `face` with rounded corners, kept `margin` units inside the safe area.
    static PopupFrame Build(Node& canvas, const Display& display, std::string name, Vec2 size, Color face,
                            float margin = 30.0f);
};

}  // namespace wp
