#pragma once
// The real clock of the frame loop: SDL's monotonic high-resolution counter.

#include "platform/engine/Clock.h"

#include <cstdint>

namespace wp {

class SdlClock final : public Clock {
public:
    SdlClock();
    double NowSeconds() const override;

private:
    std::uint64_t _start;
    double _frequency;
};

}  // namespace wp
