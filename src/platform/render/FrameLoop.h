#pragma once
// The game's real frame loop on SDL2. Each frame: the frame-start hook (a script pushes its
// input here), SDL's events are read and handed to the scene's input, the scene steps one dt
// (posted completions, input, Update, routines, layout), and the frame is drawn and shown only
// when something visible changed. Between frames it waits on events and timers: at the
// display's rate while anything moves, and up to a quarter second at a time while nothing does,
// so a still menu costs almost no CPU. A completion posted from a worker thread wakes it.
// Nothing is drawn while the window is minimised or the app is in the background.
//
// Headless (no real screen), the loop steps a fixed 1/60 s per frame without waiting, so that
// a scripted run gives the same frames every time.

#include "platform/render/SdlInputTranslator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct SDL_Renderer;
union SDL_Event;

namespace wp {

class MainThreadWaker;
class Renderer;
class Scene;
class SdlWindow;

class FrameLoop {
public:
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
    // The longest single sleep while idle: below the frame timer's cap, so that frame time
    // keeps up with real time across idle stretches.
    static constexpr double kIdleWaitSeconds = 0.25;

    // Runs `scene` in `window`, drawn by `renderer`; all must outlive the loop.
    FrameLoop(SdlWindow& window, Scene& scene, Renderer& renderer);
    ~FrameLoop();

    // Steps a fixed 1/60 s per frame without waiting (true), or follows the real clock and
    // waits while idle (false). By default fixed exactly when there is no real screen.
    void SetFixedStep(bool fixed) { _fixedStep = fixed; }
    // Ends the run after `frames` frames (0: no limit) or `seconds` of frame time (0: no limit),
    // counted from the start of Run.
    void SetLimits(int frames, double seconds);
    // Called at the start of each frame with the scene's time; returns the seconds until it
    // next needs a frame (a large number when it does not).
    void SetFrameStartHook(std::function<double(double sceneTime)> hook) { _frameStart = std::move(hook); }
    // Called after a frame was drawn, before it is shown (for screenshots).
    void SetDrawnHook(std::function<void(SDL_Renderer*)> hook) { _drawn = std::move(hook); }
    // Draws the next frame even if nothing changed.
    void RequestDraw() { _drawRequested = true; }
    // Ends the run after the current frame.
    void RequestQuit() { _quit = true; }

    // Runs until the window is closed, RequestQuit or a limit; returns the process exit status.
    int Run();

    // Frames stepped and frames drawn so far.
    std::uint64_t FramesStepped() const { return _stepped; }
    std::uint64_t FramesDrawn() const { return _drawnCount; }

private:
    void ReadEvents(double waitSeconds);
    void Handle(const SDL_Event& event);
    void SyncWindowSize();
    double RefreshSeconds() const;

    SdlWindow& _window;
    Scene& _scene;
    Renderer& _renderer;
    SdlInputTranslator _translator;
    std::unique_ptr<MainThreadWaker> _waker;
    std::vector<InputEvent> _pending;
    std::function<double(double)> _frameStart;
    std::function<void(SDL_Renderer*)> _drawn;
    bool _fixedStep;
    int _frameLimit = 0;
    double _secondsLimit = 0.0;
    bool _drawRequested = true;
    bool _quit = false;
    bool _shown = true;  // not minimised, hidden or sent to the background
    std::uint64_t _stepped = 0;
    std::uint64_t _drawnCount = 0;
};

}  // namespace wp
