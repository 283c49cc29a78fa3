#pragma once
// Keeps a screen's content clear of notches and rounded corners: the direct child named
// "SafeArea" of its node gets anchors spanning exactly the display's safe area, measured
// against the pixel size of the screen's canvas. Fitted once, when it wakes (and whenever
// ApplySafeArea is called); later changes of the display are not followed.
//
// Wiring: ScreenLayout::SafeArea(parent, display) makes the "SafeArea" child and this
// component on `parent` (which should cover the canvas) and fits it at once. By hand:
// AddComponent<CanvasSafeAreaHelper>(&display) on the screen's root after creating its
// "SafeArea" child.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>

namespace wp {

class Display;
class Node;
struct PixelRect;

class CanvasSafeAreaHelper : public Component {
public:
    Node* canvas = nullptr;             // the user-interface root; the node's own canvas when null
    Node* safeAreaTransform = nullptr;  // the "SafeArea" child, found when null

    explicit CanvasSafeAreaHelper(const Display* display = nullptr, Node* root = nullptr)
        : canvas(root), _display(display) {}
    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

    // Fits the "SafeArea" child to the display's safe area; does nothing without that child, a
    // display, or with an empty window or safe area.
    void ApplySafeArea();
    // The anchors spanning `area` (pixels from the bottom-left corner) of a root of `rootPixels`;
    // false, anchors untouched, when either is empty.
    static bool SafeAnchors(Vec2 rootPixels, const PixelRect& area, Vec2& anchorMin, Vec2& anchorMax);

protected:
    void Awake() override { ApplySafeArea(); }

private:
    const Display* _display;
};

}  // namespace wp
