#pragma once
// The colours the menus share: the night-purple background, the warm yellow of the main
// actions, the quieter face of the other buttons and the dark ink on light faces.

#include "app/Palette.h"
#include "core/Color.h"

namespace wp::MenuStyle {

constexpr Color BACKGROUND = Palette::DUSK;
constexpr Color ACCENT = Palette::GOLD;
constexpr Color SECONDARY{0.27f, 0.23f, 0.45f, 1.0f};
constexpr Color INK = Palette::DUSK;
constexpr Color PANEL = Palette::PAPER;
constexpr Color MUTED{0.78f, 0.76f, 0.88f, 1.0f};
// The veil behind popups: the fixed dark grey that the popups fade in to 60 %.
constexpr Color VEIL{0.1333333f, 0.1294118f, 0.1294118f, 0.6f};

}  // namespace wp::MenuStyle
