/*
 * Lays out the end-score buttons as equal columns across a given row, numbered in steps of
 * SettingsScreen::_minScore, and leaves their click handlers to the caller.
 */
#include "app/settings/EndScoreRow.h"

#include "menus/SettingsScreen.h"
#include "platform/engine/Button.h"
#include "platform/engine/Node.h"
#include "ui/ScreenLayout.h"

#include <string>

namespace wp {

using namespace ScreenLayout;

std::vector<Button*> EndScoreRow::Build(Node& row, const std::vector<Color>& colors, float fontSize) {
    std::vector<Button*> buttons;
    const float gap = 30.0f;
    // The gaps come off first: a row 920 wide gives (920 - 90) / 4 = 207.5 per button, with left
    // edges at 0, 237.5, 475 and 712.5.
    const float width = (row.Size().x - gap * static_cast<float>(CHOICES - 1)) / static_cast<float>(CHOICES);
    for (int i = 0; i < CHOICES; ++i) {
        const float x = static_cast<float>(i) * (width + gap);
        const std::string score = std::to_string(SettingsScreen::_minScore * (i + 1));
        // `colors` must not be empty; a list shorter than CHOICES is repeated.
        buttons.push_back(&MakeButton(&row, "Score" + score, {0.0f, 0.5f}, {x, 0.0f}, {width, BUTTON_HEIGHT},
                                      colors[static_cast<std::size_t>(i) % colors.size()], score, fontSize,
                                      Color::White()));
        // MakeButton pivots at the anchor; the row is laid out from its left edge.
        buttons.back()->GetNode().SetPivot({0.0f, 0.5f});
    }
    return buttons;
}

}  // namespace wp
