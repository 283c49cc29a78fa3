/*
 * Pins down a seeded random generator by exact raw words, exact bounded draws, bounds at the edges
 * of int, even spread and unequal default starts. Next gives raw 32-bit words, and Range takes an
 * inclusive low and an exclusive high. Draws advance the generator's state, so an expected list
 * holds only from a fresh seed and in the same order.
 */
#include "platform/base/Pcg32Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace wp::test {
namespace {

TEST(Pcg32RandomTest, MatchesThePcg32ReferenceOutput) {
    // pcg32_srandom(42, 54) of the reference implementation.
    Pcg32Random random(42u, 54u);
    const std::vector<std::uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    std::vector<std::uint32_t> drawn;
    for (std::size_t i = 0; i < expected.size(); ++i) drawn.push_back(random.Next());
    EXPECT_EQ(drawn, expected);
}

TEST(Pcg32RandomTest, TheSameSeedGivesTheSameDeckDrawsEverywhere) {
    // Pinned: stored deck seeds must give these draws on every platform and build.
    const std::vector<int> expected = {37329, 4605, 31261, 32745, 39865, 83338, 86274, 50211};
    Pcg32Random random(12345);
    auto draw = [&] {
        std::vector<int> values;
        for (std::size_t i = 0; i < expected.size(); ++i) values.push_back(random.Range(0, 100000));
        return values;
    };
    EXPECT_EQ(draw(), expected);
    // The first eight draws have moved the state on, so the list comes back only if Seed puts the
    // generator where the constructor did.
    random.Seed(12345);
    EXPECT_EQ(draw(), expected);
    random.Seed(12346);
    EXPECT_NE(draw(), expected);
}

TEST(Pcg32RandomTest, RangesStayInsideTheirBounds) {
    struct Case {
        int low;
        int high;
    };
    // {INT_MIN, INT_MAX} spans 2^32 - 1 values, more than an int can hold, while {INT_MAX - 1,
    // INT_MAX} leaves one possible result, INT_MAX - 1.
    const Case cases[] = {{0, 1}, {0, 2}, {0, 6}, {-5, 5}, {0, 100000}, {INT_MIN, INT_MAX},
                          {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 1}};
    Pcg32Random random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.low, c.high);
            ASSERT_GE(value, c.low);
            ASSERT_LT(value, c.high);
        }
    }
    EXPECT_EQ(random.Range(5, 5), 5);  // empty ranges give their low end
    EXPECT_EQ(random.Range(5, -3), 5);
}

TEST(Pcg32RandomTest, ReductionHasNoModuloBias) {
    // For a range of 3 * 2^30 a plain modulo would give the lowest third half of all draws.
    const int low = INT_MIN;
    const int high = 1 << 30;  // INT_MIN + 3 * 2^30
    Pcg32Random random(99);
    int lowestThird = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i)
        if (random.Range(low, high) < low + (1 << 30)) ++lowestThird;
    // An even spread puts about 10000 of the 30000 draws here, a plain modulo about 15000; the
    // tolerance of 600 tells them apart and leaves room for chance.
    EXPECT_NEAR(lowestThird, draws / 3, draws / 50);
}

TEST(Pcg32RandomTest, FreshGeneratorsStartApart) {
    Pcg32Random a;
    Pcg32Random b;
    EXPECT_NE(std::vector<std::uint32_t>({a.Next(), a.Next()}),
              std::vector<std::uint32_t>({b.Next(), b.Next()}));
}

}  // namespace
}  // namespace wp::test
