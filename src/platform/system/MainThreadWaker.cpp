#include "platform/system/MainThreadWaker.h"

#include "core/Log.h"
#include "core/MainThread.h"

#include <SDL.h>

namespace wp {

MainThreadWaker::MainThreadWaker() : _eventType(SDL_RegisterEvents(1)) {
    if (_eventType == static_cast<std::uint32_t>(-1)) {
        Log::Error("WAKE__ no SDL user event left; posted work waits for the next frame");
        return;
    }
    MainThread::SetWakeHook([this] { Wake(); });
}

MainThreadWaker::~MainThreadWaker() { MainThread::SetWakeHook(nullptr); }

bool MainThreadWaker::IsWakeEvent(const SDL_Event& event) {
    if (event.type != _eventType) return false;
    _pending.store(false);
    return true;
}

void MainThreadWaker::Wake() {
    // One waiting wake event is enough to run everything posted so far.
    if (_pending.exchange(true)) return;
    SDL_Event event{};
    event.type = _eventType;
    if (SDL_PushEvent(&event) != 1) _pending.store(false);
}

}  // namespace wp
