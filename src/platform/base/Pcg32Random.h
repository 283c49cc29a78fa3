#pragma once
// The deck order's pseudo-random generator: PCG32 (O'Neill's XSH-RR output on a 64-bit LCG),
// seeded through SplitMix64. Draws follow from the seed alone, bit for bit, on every platform.

#include "core/RandomSource.h"

#include <cstdint>

namespace wp {

class Pcg32Random final : public RandomSource {
public:
    // A generator seeded from the system's entropy, so fresh installs draw different seeds.
    Pcg32Random();
    // A generator seeded with `seed`, as Seed does.
    explicit Pcg32Random(std::uint64_t seed);
    // PCG32's own seeding from a start state and a stream number (the reference's srandom).
    Pcg32Random(std::uint64_t initState, std::uint64_t initSequence);

    // Sets the whole state from `seed`.
    void Seed(std::uint64_t seed) override;
    // A uniform integer in [low, high), without modulo bias; `low` when the range is empty.
    int Range(int low, int high) override;
    // The next 32 random bits.
    std::uint32_t Next();

private:
    void SetState(std::uint64_t initState, std::uint64_t initSequence);

    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

}  // namespace wp
