/*
 * Counts seconds from the clock's construction: the ticks since then divided by the counter's
 * frequency.
 */
#include "platform/render/SdlClock.h"

#include <SDL.h>

namespace wp {

SdlClock::SdlClock()
    : _start(SDL_GetPerformanceCounter()), _frequency(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double SdlClock::NowSeconds() const { return static_cast<double>(SDL_GetPerformanceCounter() - _start) / _frequency; }

}  // namespace wp
