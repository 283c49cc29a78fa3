#pragma once
// A timed list of input steps for the game (touches, drags, typed text, key presses,
// screenshots), read from the plain text format that `wordparty --help` describes.

#include <string>
#include <string_view>
#include <vector>

namespace wp {

struct ScriptStep {
    enum class Kind { Tap, Down, Move, Up, Drag, Type, Key, Screenshot, Quit };

    double at = 0.0;         // seconds since the start of the run
    Kind kind = Kind::Quit;
    float x = 0.0f;          // window pixels from the top-left corner
    float y = 0.0f;
    float toX = 0.0f;        // where a drag ends
    float toY = 0.0f;
    double duration = 0.0;   // how long a drag lasts
    std::string text;        // typed text, or a screenshot's file name
    int key = 0;             // the SDL key code of a key press
    int line = 0;            // the line of the script it came from
};

class Script {
public:
    struct Result {
        std::vector<ScriptStep> steps;
        std::string error;  // "line N: ..." for the first bad line; empty when all were understood
    };

    // Reads a whole script.
    static Result Parse(std::string_view text);
    // Whether `name` is a plain file name for a screenshot: letters, digits, '.', '-', '_',
    // ending in ".png", not starting with '.', no folders.
    static bool IsScreenshotName(std::string_view name);
};

}  // namespace wp
