#pragma once
// One timed input step of a script (a touch, a drag, typed text, a key press, a screenshot),
// as the script player hands it to SDL's event queue.

#include <string>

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

}  // namespace wp
