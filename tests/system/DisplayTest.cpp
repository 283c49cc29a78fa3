/*
 * Checks how insets become a safe-area rectangle, first in the pure calculation and then in a fake
 * display whose size and awake flag can change while its insets stay fixed.
 */
#include "platform/system/FakeDisplay.h"

#include <gtest/gtest.h>

namespace wp {
namespace {

TEST(DisplayTest, SafeAreaIsMeasuredFromTheBottomLeftAndClampedToTheDisplay) {
    struct Case {
        Insets insets;
        PixelRect expected;
    };
    // The y origin is at the bottom, so top 120 and bottom 60 give y 60 and height 1920 - 120 - 60
    // = 1740. Negative insets count as zero, and insets larger than the display leave a zero-sized
    // side, not a negative one.
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 1080, 1920}},
        {{0, 120, 0, 60}, {0, 60, 1080, 1740}},
        {{30, 10, 40, 20}, {30, 20, 1010, 1890}},
        {{-5, -5, -5, -5}, {0, 0, 1080, 1920}},
        {{2000, 0, 100, 0}, {1080, 0, 0, 1920}},
        {{0, 1500, 0, 1000}, {0, 1000, 1080, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Display::SafeAreaWithin({1080, 1920}, c.insets), c.expected)
            << c.insets.left << "," << c.insets.top << "," << c.insets.right << "," << c.insets.bottom;
    }
}

TEST(DisplayTest, FakeFollowsSizeChangesAndKeepsAwake) {
    FakeDisplay display({540, 960}, {0, 40, 0, 20}, "Android");
    EXPECT_EQ(display.SafeArea(), (PixelRect{0, 20, 540, 900}));
    display.SetSize({1080, 1920});
    EXPECT_EQ(display.SafeArea(), (PixelRect{0, 20, 1080, 1860}));
    EXPECT_EQ(display.PlatformName(), "Android");
    EXPECT_FALSE(display.IsKeptAwake());
    display.KeepAwake(true);
    EXPECT_TRUE(display.IsKeptAwake());
}

}  // namespace
}  // namespace wp
