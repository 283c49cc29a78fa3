/*
 * Turns a seed into a repeatable stream of 32-bit draws and maps them onto integer ranges. Seeding
 * ends in SetState, which fixes the two words Next works with: state_ moves on with each draw,
 * increment_ stays until the next seeding. Range may take more than one draw per call. Nothing is
 * locked, so threads sharing a generator must take turns.
 */
#include "platform/base/Pcg32Random.h"

#include <chrono>
#include <random>

namespace wp {
namespace {

constexpr std::uint64_t PCG_MULTIPLIER = 6364136223846793005ULL;

// Advances `x` in place, which is why two calls in a row on one seed give Seed two different
// words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

Pcg32Random::Pcg32Random() {
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    Seed((std::uint64_t{device()} << 32 | device()) ^ now);
}

Pcg32Random::Pcg32Random(std::uint64_t seed) { Seed(seed); }

Pcg32Random::Pcg32Random(std::uint64_t initState, std::uint64_t initSequence) {
    SetState(initState, initSequence);
}

void Pcg32Random::Seed(std::uint64_t seed) {
    // Neighbouring seeds (the stored deck seeds are 0 to 99999) start far apart.
    const std::uint64_t initState = SplitMix64(seed);
    const std::uint64_t initSequence = SplitMix64(seed);
    SetState(initState, initSequence);
}

void Pcg32Random::SetState(std::uint64_t initState, std::uint64_t initSequence) {
    state_ = 0;
    // The low bit is forced to 1 because the generator reaches its full period only with an odd
    // increment: 54 becomes 109.
    increment_ = (initSequence << 1) | 1;
    Next();
    state_ += initState;
    Next();
}

std::uint32_t Pcg32Random::Next() {
    const std::uint64_t old = state_;
    state_ = old * PCG_MULTIPLIER + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<std::uint32_t>(old >> 59);
    // The mask turns a shift by 32, undefined for this type, into 0 when the rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

int Pcg32Random::Range(int low, int high) {
    if (high <= low) return low;
    // Subtracted in 64 bits, as the distance between two ints can exceed the range of int.
    const auto bound = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - low);
    // Values below the threshold would favour the small results; draw again instead.
    const std::uint32_t threshold = (0u - bound) % bound;
    while (true) {
        const std::uint32_t r = Next();
        // For a bound of 10 the threshold is 6: draws 0 to 5 are repeated, leaving 4294967290
        // values, an exact multiple of 10.
        if (r >= threshold)
            return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(r % bound));
    }
}

}  // namespace wp
