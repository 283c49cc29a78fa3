#pragma once
// The source of frame time: the real loop reads a monotonic clock, tests a manual one.

namespace wp {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed start; never decreases.
    virtual double NowSeconds() const = 0;
};

// A clock that moves only when told to: for tests and scripted runs.
class ManualClock : public Clock {
public:
    double NowSeconds() const override { return _now; }
    // Moves the clock forward by `seconds`.
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0.0;
};

}  // namespace wp
