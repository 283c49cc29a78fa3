#pragma once
// The screen the game opens on until its menus exist: the logo, the game's title in the chosen
// language and a line of Armenian and English text, kept inside the display's safe area.

namespace wp {

class Display;
class Scene;
class ScreenTexts;

class TitleScreen {
public:
    // Builds the screen into `scene`, with the title ("app.title") from `texts`.
    static void Build(Scene& scene, const Display& display, const ScreenTexts& texts);
};

}  // namespace wp
