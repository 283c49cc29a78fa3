#pragma once
// The look shared by the match screens (team entry, turn screen, review, results): colours,
// sizes in layout units of the 1080 x 1920 reference canvas, and the builders of their common
// pieces. Controls are at least 150 units tall (about 9 mm on a phone); texts that a player reads
// across a table are 60 units or more and bold.

#include "app/Palette.h"
#include "core/Color.h"
#include "platform/engine/Geometry.h"

#include <string>

namespace wp {

class Button;
class Display;
class Node;
class Text;

namespace MatchStyle {

inline constexpr Color BACKGROUND = Palette::NIGHT;
inline constexpr Color INK = Palette::NIGHT;        // dark text on light faces
inline constexpr Color GOLD = Palette::GOLD;
inline constexpr Color GREEN = Palette::GREEN;
inline constexpr Color RED = Palette::RED;
inline constexpr Color VIOLET{0.36f, 0.30f, 0.78f, 1.0f};
inline constexpr Color PANEL{1.0f, 1.0f, 1.0f, 0.09f};        // rows and fields on the background
inline constexpr Color ROUND_BUTTON{1.0f, 1.0f, 1.0f, 0.14f};
inline constexpr Color MUTED{0.78f, 0.77f, 0.90f, 1.0f};      // secondary texts
inline constexpr Color DIALOG_FACE = Palette::PAPER;
inline constexpr float CONTROL_SIZE = 150.0f;
inline constexpr float TOP_BAR = 230.0f;

// A round icon button (✕, ▶, ❚❚) of CONTROL_SIZE.
Button& IconButton(Node* parent, const std::string& name, Vec2 anchor, Vec2 offset, const std::string& glyph);
// The screen title under the top bar's buttons: big, bold and gold.
Text& Title(Node* safe, const std::string& text);

// A popup over the whole screen: a dimming veil that swallows touches and a light panel in the
// middle with a wrapped message; returns the panel, under which the caller puts its buttons.
Node* Popup(Node* root, const Display& display, const std::string& name, const std::string& message, Vec2 panelSize,
            Node*& popup);

}  // namespace MatchStyle
}  // namespace wp
