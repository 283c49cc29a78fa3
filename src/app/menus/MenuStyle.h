#pragma once
// The colours the menus share: the night-purple background, the warm yellow of the main
// actions, the quieter face of the other buttons and the dark ink on light faces.

#include "core/Color.h"

namespace wp::MenuStyle {

constexpr Color BACKGROUND{0.13f, 0.11f, 0.24f, 1.0f};
constexpr Color ACCENT{1.0f, 0.78f, 0.24f, 1.0f};
constexpr Color SECONDARY{0.27f, 0.23f, 0.45f, 1.0f};
constexpr Color INK{0.13f, 0.11f, 0.24f, 1.0f};
constexpr Color PANEL{0.97f, 0.96f, 1.0f, 1.0f};
constexpr Color MUTED{0.78f, 0.76f, 0.88f, 1.0f};
// The veil behind popups: the fixed dark grey that the popups fade in to 60 %.
constexpr Color VEIL{0.1333333f, 0.1294118f, 0.1294118f, 0.6f};

}  // namespace wp::MenuStyle
