#pragma once
// Small builders of screen elements shared by the screen data: nodes placed on their parent's
// rectangle, plain and rounded pictures, labels and buttons.

#include "core/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Text.h"

#include <string>

namespace wp {

class Button;
class Display;
class Image;
class Node;

namespace ScreenLayout {

// The nodes every screen starts from.
struct ScreenNodes {
    Node* root = nullptr;  // over the whole canvas, hidden until the screen is shown
    Node* safe = nullptr;  // its child spanning the display's safe area
};
// A screen named `name` under `canvas`, painted `background` edge to edge.
ScreenNodes Screen(Node& canvas, std::string name, const Display& display, Color background);
// A child covering the whole of `parent`.
Node* Stretched(Node* parent, std::string name);
// A child named "SafeArea" whose anchors are the display's safe area, so what it holds keeps
// clear of notches; fitted at once by a CanvasSafeAreaHelper added to `parent`.
Node* SafeArea(Node* parent, const Display& display);
// A child of `size` whose pivot sits at the anchor point `anchor` of `parent` (both fractions
// of the rectangles, (0, 0) bottom-left), moved by `offset` layout units.
Node* Placed(Node* parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size);
// A child spanning the full width of `parent`, `height` tall, against its top (or bottom) edge.
Node* Band(Node* parent, std::string name, bool top, float height);

// A colour rectangle (rounded when `radius` > 0) on `node`.
Image& Paint(Node* node, Color color, float radius = 0.0f);
// A label on `node`; large labels shrink to fit their rectangle (see TextFitter).
Text& Label(Node* node, std::string text, float fontSize, Color color, bool bold = false,
            Text::HAlign align = Text::HAlign::Center);
// A rounded button of `size` at `anchor`/`offset` (as Placed) with a centred label.
Button& MakeButton(Node* parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size, Color face,
                   std::string label, float fontSize, Color labelColor);

}  // namespace ScreenLayout
}  // namespace wp
