/*
 * Pushes an SDL event when work is posted, with an atomic flag shared by hook and event loop to
 * keep it to one at a time.
 */
#include "platform/system/MainThreadWaker.h"

#include "core/Log.h"
#include "core/MainThread.h"

#include <SDL.h>

namespace wp {

MainThreadWaker::MainThreadWaker() : _state(std::make_shared<State>()) {
    _state->eventType = SDL_RegisterEvents(1);
    if (_state->eventType == static_cast<std::uint32_t>(-1)) {
        Log::Error("WAKE__ no SDL user event left; posted work waits for the next frame");
        return;
    }
    // The hook holds its own reference to the state, not to this object.
    MainThread::SetWakeHook([state = _state] { Wake(*state); });
}

MainThreadWaker::~MainThreadWaker() { MainThread::SetWakeHook(nullptr); }

bool MainThreadWaker::IsWakeEvent(const SDL_Event& event) {
    if (event.type != _state->eventType) return false;
    // From here on, a new post pushes a fresh event.
    _state->pending.store(false);
    return true;
}

void MainThreadWaker::Wake(State& state) {
    // One waiting wake event is enough to run everything posted so far.
    if (state.pending.exchange(true)) return;
    SDL_Event event{};
    event.type = state.eventType;
    // Nothing was queued, so the flag is lowered again; otherwise later posts would push no event.
    if (SDL_PushEvent(&event) != 1) state.pending.store(false);
}

}  // namespace wp
