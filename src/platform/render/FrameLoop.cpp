#include "platform/render/FrameLoop.h"

#include "platform/engine/FrameTimer.h"
#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlClock.h"
#include "platform/render/SdlWindow.h"
#include "platform/system/MainThreadWaker.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace wp {

FrameLoop::FrameLoop(SdlWindow& window, Scene& scene, Renderer& renderer)
    : _window(window), _scene(scene), _renderer(renderer), _fixedStep(window.IsHeadless()) {}

FrameLoop::~FrameLoop() = default;

void FrameLoop::SetLimits(int frames, double seconds) {
    _frameLimit = std::max(frames, 0);
    _secondsLimit = std::max(seconds, 0.0);
}

double FrameLoop::RefreshSeconds() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window.Window());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return 1.0 / mode.refresh_rate;
    }
    return 1.0 / 60.0;
}

void FrameLoop::SyncWindowSize() {
    int pixelWidth = 0, pixelHeight = 0, width = 0, height = 0;
    SDL_GetRendererOutputSize(_window.Renderer(), &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(_window.Window(), &width, &height);
    pixelWidth = std::max(pixelWidth, 1);
    pixelHeight = std::max(pixelHeight, 1);
    _scene.SetWindowSize(pixelWidth, pixelHeight);
    _translator.SetPixelRatio(width > 0 ? static_cast<float>(pixelWidth) / width : 1.0f,
                              {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)});
    _drawRequested = true;
}

void FrameLoop::Handle(const SDL_Event& event) {
    if (_waker && _waker->IsWakeEvent(event)) return;  // it only ended the wait
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
        _quit = true;
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
        _shown = false;
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
        _shown = true;
        _drawRequested = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: SyncWindowSize(); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: _shown = false; break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                _shown = true;
                _drawRequested = true;
                break;
            case SDL_WINDOWEVENT_EXPOSED: _drawRequested = true; break;
            // A finger held while the window lost the focus would otherwise stay down for good.
            case SDL_WINDOWEVENT_FOCUS_LOST: _translator.CancelAll(_pending); break;
            default: break;
        }
    } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        _drawRequested = true;
    } else {
        _translator.Translate(event, _pending);
    }
}

void FrameLoop::ReadEvents(double waitSeconds) {
    SDL_Event event;
    if (waitSeconds > 0.0005) {
        const int ms = std::max(1, static_cast<int>(std::ceil(waitSeconds * 1000.0)));
        if (SDL_WaitEventTimeout(&event, ms) == 1) Handle(event);
    }
    while (SDL_PollEvent(&event) == 1) Handle(event);
}

int FrameLoop::Run() {
    // A completion posted from a worker thread ends the wait for events below.
    _waker = std::make_unique<MainThreadWaker>();
    SdlClock clock;
    FrameTimer timer(clock);
    const bool fixed = _fixedStep;
    const double refresh = RefreshSeconds();
    SyncWindowSize();

    const double startTime = _scene.Time();
    const std::uint64_t startFrames = _stepped;
    double waitSeconds = 0.0;
    while (!_quit) {
        const double frameStart = clock.NowSeconds();
        const double hookWake = _frameStart ? _frameStart(_scene.Time()) : 1e9;

        // The hook's pushed events and the player's input are read here; the posted work
        // itself runs inside the scene's step.
        // A quit asked for now still lets this frame finish, so a screenshot asked for in the
        // same moment is taken.
        ReadEvents(fixed ? 0.0 : waitSeconds);
        for (InputEvent& e : _pending) _scene.Input().Post(std::move(e));
        _pending.clear();

        const float dt = fixed ? kHeadlessFrameSeconds : timer.NextFrame();
        _scene.Step(dt);
        ++_stepped;

        // A hidden window (a headless one is hidden too) still draws when asked to, for screenshots.
        const bool draw = (_shown || _window.IsHeadless()) && (_drawRequested || _scene.VisibleChanged() || _renderer.NeedsRedraw(_scene));
        if (draw) {
            _renderer.SetSoftwareTarget(_window.SoftwareSurface());
            _renderer.Draw(_scene);
            if (_drawn) _drawn(_window.Renderer());
            SDL_RenderPresent(_window.Renderer());
            _scene.ClearVisibleChanged();
            _drawRequested = false;
            ++_drawnCount;
        }

        if ((_frameLimit > 0 && _stepped - startFrames >= static_cast<std::uint64_t>(_frameLimit)) ||
            (_secondsLimit > 0.0 && _scene.Time() - startTime >= _secondsLimit - 1e-9)) {
            break;
        }

        // How long to wait for events before the next frame.
        const bool moving = draw || _scene.WantsNextFrame() || _drawRequested || hookWake <= 0.0 ||
                            _translator.AnyFingerDown();
        if (moving) {
            // Vsync already held the frame back when it was shown; otherwise keep to the rate.
            const bool paced = draw && _window.HasVsync();
            waitSeconds = paced ? 0.0 : std::max(0.0, frameStart + refresh - clock.NowSeconds());
        } else {
            waitSeconds = std::min({static_cast<double>(_scene.SecondsUntilNextWake()),
                                    _renderer.SecondsUntilRedraw(_scene), hookWake, kIdleWaitSeconds});
            waitSeconds = std::max(waitSeconds, 0.0);
        }
    }
    _waker.reset();
    return 0;
}

}  // namespace wp
