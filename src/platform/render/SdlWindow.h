#pragma once
// The game's window and its SDL renderer: accelerated with vsync on a real display, software
// when running without one (the offscreen or dummy video driver) or when no accelerated
// renderer is available.

#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace wp {

class SdlWindow {
public:
    // Opens a resizable window of `width` x `height`; SDL's video must be initialised. Check
    // IsOpen() and Error() afterwards.
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Whether the window and its renderer exist.
    bool IsOpen() const { return _renderer != nullptr; }
    // Why the window could not be opened.
    const std::string& Error() const { return _error; }
    // Whether there is no real screen behind the window (offscreen or dummy video driver).
    bool IsHeadless() const { return _headless; }
    // Whether presenting waits for the display's refresh.
    bool HasVsync() const { return _vsync; }

    // The surface a software renderer draws into (it changes when the window is resized);
    // null behind an accelerated renderer.
    SDL_Surface* SoftwareSurface() const;

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::string _error;
    bool _headless = false;
    bool _vsync = false;
    bool _software = false;
};

}  // namespace wp
