#pragma once
// A row of end-score choices as screen data: one rounded button per choice (25, 50, 75, ...),
// each a coloured picture with its number as a child text, side by side across the row.

#include "core/Color.h"
#include "platform/engine/Geometry.h"

#include <vector>

namespace wp {

class Button;
class Node;

class EndScoreRow {
public:
    static constexpr int CHOICES = 4;             // 25, 50, 75 and 100 (the default)
    static constexpr float BUTTON_HEIGHT = 160.0f;  // well above the 150 units of a fingertip

    // Builds the CHOICES buttons under `row`, which spans the width they share, in `colors`.
    static std::vector<Button*> Build(Node& row, const std::vector<Color>& colors, float fontSize);
};

}  // namespace wp
