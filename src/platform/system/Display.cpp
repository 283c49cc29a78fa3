/*
 * Cuts insets off a display size, giving left and bottom priority when opposite insets overlap.
 */
#include "platform/system/Display.h"

#include <algorithm>

namespace wp {

PixelRect Display::SafeAreaWithin(PixelSize size, Insets insets) {
    const int width = std::max(size.width, 0);
    const int height = std::max(size.height, 0);
    const int left = std::clamp(insets.left, 0, width);
    // With width 100, left 80 and right 50, right becomes 20 and the area's width 0, never
    // negative.
    const int right = std::clamp(insets.right, 0, width - left);
    const int bottom = std::clamp(insets.bottom, 0, height);
    const int top = std::clamp(insets.top, 0, height - bottom);
    return {left, bottom, width - left - right, height - bottom - top};
}

}  // namespace wp
