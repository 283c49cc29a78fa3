#pragma once
// The source of frame time: the real loop reads a monotonic clock, tests a ManualClock.

namespace wp {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed start; never decreases.
    virtual double NowSeconds() const = 0;
};

}  // namespace wp
