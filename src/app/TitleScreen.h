#pragma once
// The screen the game opens on until its menus exist: the logo, the game's title in the chosen
// language, the play button and the scores of the match, kept inside the display's safe area.

namespace wp {

class Button;
class Display;
class Node;
class Scene;
class ScreenTexts;
class Text;

class TitleScreen {
public:
    // What the caller wires after the build.
    struct Parts {
        Node* canvas = nullptr;
        Button* playButton = nullptr;
        Text* scoreLine = nullptr;  // empty until a match has scores
    };

    // Builds the screen into `scene`, with the title ("app.title") from `texts`.
    static Parts Build(Scene& scene, const Display& display, const ScreenTexts& texts);
};

}  // namespace wp
