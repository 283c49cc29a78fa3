/*
 * Turns the display's safe rectangle into anchor fractions of the canvas root and puts them on one
 * child node. ApplySafeArea finds the child, picks the pixel size to measure against and passes
 * both rectangles to SafeAnchors, which only divides. A missing child, display or size ends the
 * pass with the anchors as they were, so it can be repeated later.
 */
#include "ui/CanvasSafeAreaHelper.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "platform/system/Display.h"

namespace wp {

// Both node pointers still name the source's nodes until RemapReferences runs; the display is
// shared and never remapped.
std::unique_ptr<Component> CanvasSafeAreaHelper::Clone() const {
    auto copy = std::make_unique<CanvasSafeAreaHelper>(_display, canvas);
    copy->safeAreaTransform = safeAreaTransform;
    copy->SetEnabled(IsEnabled());
    return copy;
}

void CanvasSafeAreaHelper::RemapReferences(const CloneMap& map) {
    map.Remap(canvas);
    map.Remap(safeAreaTransform);
}

bool CanvasSafeAreaHelper::SafeAnchors(Vec2 rootPixels, const PixelRect& area, Vec2& anchorMin, Vec2& anchorMax) {
    // Written as !(x > 0) so that a NaN size is refused as well.
    if (!(rootPixels.x > 0.0f) || !(rootPixels.y > 0.0f) || area.width <= 0 || area.height <= 0) {
        return false;  // a minimised window or a display not yet known: nothing to divide by
    }
    // A 1000 x 2000 root with an area at (0, 100) of 1000 x 1800 gives (0, 0.05) to (1, 0.95).
    anchorMin = {static_cast<float>(area.x) / rootPixels.x, static_cast<float>(area.y) / rootPixels.y};
    anchorMax = {static_cast<float>(area.x + area.width) / rootPixels.x,
                 static_cast<float>(area.y + area.height) / rootPixels.y};
    return true;
}

void CanvasSafeAreaHelper::ApplySafeArea() {
    if (!safeAreaTransform) {
        safeAreaTransform = GetNode().FindChild("SafeArea");
    }
    if (!safeAreaTransform || !_display) {
        return;
    }
    const PixelSize displayPixels = _display->Size();
    if (displayPixels.width <= 0 || displayPixels.height <= 0) {
        return;
    }
    // The root's size in pixels: its canvas covers the window.
    const Node* root = canvas ? canvas : GetNode().CanvasRoot();
    // The display's own size stands in when no canvas root is found.
    Vec2 rootPixels{static_cast<float>(displayPixels.width), static_cast<float>(displayPixels.height)};
    if (root) {
        const WindowQuad quad = root->GetWindowQuad();
        rootPixels = {quad.across.Length(), quad.down.Length()};
    }
    Vec2 anchorMin;
    Vec2 anchorMax;
    if (SafeAnchors(rootPixels, _display->SafeArea(), anchorMin, anchorMax)) {
        safeAreaTransform->SetAnchors(anchorMin, anchorMax);
    }
}

}  // namespace wp
