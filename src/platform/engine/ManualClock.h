#pragma once
// A clock that moves only when told to: for tests and scripted runs.

#include "platform/engine/Clock.h"

namespace wp {

class ManualClock : public Clock {
public:
    double NowSeconds() const override { return _now; }
    // Moves the clock forward by `seconds`.
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0.0;
};

}  // namespace wp
