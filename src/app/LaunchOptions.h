#pragma once
// The choices one run of the game is started with, from its command line.

#include "platform/system/Display.h"

#include <string>

namespace wp {

struct LaunchOptions {
    // The longest window side, in pixels; script positions stay within it too. A 4096 x 4096
    // window takes 64 MB a frame; larger ones ask gigabytes for nothing a screen shows.
    static constexpr int MAX_WINDOW_SIDE = 4096;

    std::string dataDir;        // store and logs; empty: the user's data folder
    std::string resourcesDir;   // the shipped data; empty: found next to the executable
    PixelSize windowSize{540, 960};
    Insets safeArea;            // pixels cut off each edge, to try notches
    std::string language;       // "hy" or "en"; empty: the device's preferred locale
    std::string scriptFile;     // timed input to play; empty: none
    std::string screenshotDir;  // where the script's screenshots go
    int frames = 0;             // stop after this many frames; 0: no limit
    double quitAfter = 0.0;     // stop after this many seconds; 0: no limit
    bool showHelp = false;
};

}  // namespace wp
