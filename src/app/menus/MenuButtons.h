#pragma once
// The two kinds of button of the menus: the main actions, which sink and rise under the finger
// (ButtonsPushAnim), and the quieter outlined ones, which also darken while pressed
// (OutlineBtnsAnim). Both play the click sound and fire their click once the rise is over.

#include "core/Color.h"
#include "platform/engine/Geometry.h"

#include <string>

namespace wp {

class Button;
class Node;

namespace MenuButtons {

// A main action: a rounded `face` button with a bold label (as ScreenLayout::MakeButton) that sinks when pressed.
Button& Push(Node* parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size, Color face, std::string label,
             float fontSize, Color labelColor);
// A secondary action: a rounded `face` button whose dark fill with white text fades in when
// pressed; its label should be white.
Button& Outlined(Node* parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size, Color face,
                 std::string label, float fontSize, Color labelColor);

}  // namespace MenuButtons
}  // namespace wp
