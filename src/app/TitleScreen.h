#pragma once
// The screen the game opens on until its menus exist: the logo, the game's title in the chosen
// language and a line of Armenian and English text, kept inside the display's safe area.

#include <filesystem>
#include <string>

namespace wp {

class Display;
class Scene;

class TitleScreen {
public:
    // Builds the screen into `scene`, with the title read from `resourcesDir`/`language`/strings.json.
    static void Build(Scene& scene, const Display& display, const std::filesystem::path& resourcesDir,
                      const std::string& language);
    // The game's title in `language` ("app.title" of the language's strings), or the Armenian
    // title when the strings cannot be read.
    static std::string Title(const std::filesystem::path& resourcesDir, const std::string& language);
};

}  // namespace wp
