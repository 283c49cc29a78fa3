#pragma once
// The game's colours, named once: the screens' data give them their roles (background, ink,
// the face of a button) from here, so one screen's gold is every screen's gold.

#include "core/Color.h"

namespace wp::Palette {

inline constexpr Color NIGHT{0.09f, 0.08f, 0.18f, 1.0f};      // the round's and match's background; ink on light faces
inline constexpr Color DUSK{0.13f, 0.11f, 0.24f, 1.0f};       // the menus' background
inline constexpr Color PAPER{0.97f, 0.96f, 1.0f, 1.0f};       // panels of popups and dialogs
inline constexpr Color LAVENDER{0.88f, 0.86f, 0.96f, 1.0f};   // quiet buttons on paper
inline constexpr Color MUTED_INK{0.36f, 0.34f, 0.46f, 1.0f};  // secondary texts on paper
inline constexpr Color GOLD{1.0f, 0.78f, 0.24f, 1.0f};        // the main action
inline constexpr Color ORANGE{0.93f, 0.47f, 0.08f, 1.0f};     // what is chosen, accents
inline constexpr Color GREEN{0.36f, 0.84f, 0.50f, 1.0f};      // going on, sharing
inline constexpr Color RED{0.86f, 0.24f, 0.27f, 1.0f};        // leaving

}  // namespace wp::Palette
