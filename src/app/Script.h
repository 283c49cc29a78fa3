#pragma once
// A timed list of input steps for the game (touches, drags, typed text, key presses,
// screenshots), read from the plain text format that `wordparty --help` describes.

#include "platform/render/ScriptStep.h"

#include <string>
#include <string_view>
#include <vector>

namespace wp {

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
