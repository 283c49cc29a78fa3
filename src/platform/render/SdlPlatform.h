#pragma once
// SDL's subsystems for one run of the game: video and events, text drawing and pictures,
// started together and shut down in reverse order however the run ends.

#include <string>

namespace wp {

class ResourceLoader;
class SdlWindow;

class SdlPlatform {
public:
    // Starts video, events, text and pictures; check IsStarted() and Error().
    SdlPlatform();
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Whether everything started and there is a display to show the game on: a real one, or
    // the offscreen driver when a run without a screen was asked for by name.
    bool IsStarted() const { return _error.empty(); }
    // Why the platform could not start, as a sentence for the player.
    const std::string& Error() const { return _error; }

    // The window's title and its icon (the logo picture of `resources`, when it can be read).
    static void DecorateWindow(SdlWindow& window, const std::string& title, const ResourceLoader& resources);
    // The id the window's events carry, for input played from a script.
    static unsigned WindowId(const SdlWindow& window);

private:
    std::string _error;
    bool _video = false;
    bool _ttf = false;
    bool _image = false;
};

}  // namespace wp
