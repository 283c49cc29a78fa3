#pragma once
// A seedable pseudo-random generator of integers in a half-open range.

#include <cstdint>

namespace wp {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Sets the whole state from `seed`: every later draw follows from it.
    virtual void Seed(std::uint64_t seed) = 0;
    // A uniformly drawn integer in [low, high); `low` when the range is empty.
    virtual int Range(int low, int high) = 0;
};

}  // namespace wp
