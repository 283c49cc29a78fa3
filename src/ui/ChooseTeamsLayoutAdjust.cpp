/*
 * Measures the first team row against the canvas and, if it does not fit, applies one scale factor
 * to the rows, panels and buttons. OnEnable starts a routine that waits for the end of the frame,
 * then Adjust does the work in a single pass. Several steps build on current sizes and positions,
 * so a second pass would shift them again; `_adjusted` prevents that.
 */
#include "ui/ChooseTeamsLayoutAdjust.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "ui/TeamRowsFit.h"

namespace wp {

void ChooseTeamsLayoutAdjust::RemapReferences(const CloneMap& map) {
    map.Remap(_canvas);
    for (Node*& row : _teams) {
        map.Remap(row);
    }
    map.Remap(_playButton);
    map.Remap(_addButton);
    map.Remap(_btnsPanel);
    map.Remap(_scoresPanel);
}

void ChooseTeamsLayoutAdjust::OnEnable() {
    if (!_adjusted) {
        StartRoutine(AdjustAtEndOfFrame(), "fit team rows");
    }
}

Routine ChooseTeamsLayoutAdjust::AdjustAtEndOfFrame() {
    co_await EndOfFrame();
    Adjust();
}

bool ChooseTeamsLayoutAdjust::Adjust() {
    if (_adjusted) {
        return true;
    }
    if (!_canvas || _teams.empty() || !_teams.front()) {
        // `_adjusted` stays false here, so the next enabling tries again.
        return false;
    }
    const auto fit = TeamRowsFit::Take(*_canvas, *_teams.front(), _minAspectRatio, ROW_PITCH);
    if (!fit) {
        return false;  // not laid out (or a zero-sized window)
    }
    // Set before the verdict is read, so a screen that already fits is settled too.
    _adjusted = true;
    if (fit->fits) {
        return true;
    }
    const Vec2 row = fit->row;
    const float scale = fit->scale;
    const Vec3 scaled{scale, scale, scale};
    TeamRowsFit::ScaleRows(_teams, scale);
    if (_scoresPanel) {
        _scoresPanel->SetSize({row.x * scale, _scoresPanel->Size().y});
    }
    const Vec3 top = _teams.front()->LocalPosition();
    for (size_t i = 1; i < _teams.size(); ++i) {
        if (_teams[i]) {
            // With rows 100 high, scale 0.8 and i = 2 this is 100 * 0.8 * 2 * 1.14 = 182.4 below
            // the first row. A null row keeps its gap, since the index sets the distance.
            const float down = row.y * scale * static_cast<float>(i) * ROW_PITCH;
            _teams[i]->SetLocalPosition({top.x, top.y - down, top.z});
        }
    }
    if (_btnsPanel) {
        const Vec3 p = _btnsPanel->LocalPosition();
        _btnsPanel->SetLocalPosition({p.x, p.y + row.y * scale, p.z});
    }
    for (Node* button : {_playButton, _addButton}) {
        if (button) {
            button->SetLocalScale(scaled);
        }
    }
    if (_playButton && _addButton) {
        const Vec3 p = _playButton->LocalPosition();
        // Local positions are compared directly, so both buttons need the same parent space.
        _playButton->SetLocalPosition({p.x, _addButton->LocalPosition().y - PLAY_BELOW_ADD_UNITS * scale, p.z});
    }
    return true;
}

}  // namespace wp
