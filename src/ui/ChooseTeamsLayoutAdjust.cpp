#include "ui/ChooseTeamsLayoutAdjust.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"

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
        return false;
    }
    const float canvasWidth = _canvas->Size().x;
    const Vec2 row = _teams.front()->Size();
    if (!(canvasWidth > 0.0f) || !(row.x > 0.0f)) {
        return false;  // not laid out (or a zero-sized window): nothing to divide by
    }
    _adjusted = true;
    if (canvasWidth / row.x >= _minAspectRatio) {
        return true;
    }
    const float scale = (canvasWidth / ROW_PITCH) / row.x;
    const Vec3 scaled{scale, scale, scale};
    for (Node* team : _teams) {
        if (team) {
            team->SetLocalScale(scaled);
        }
    }
    if (_scoresPanel) {
        _scoresPanel->SetSize({row.x * scale, _scoresPanel->Size().y});
    }
    const Vec3 top = _teams.front()->LocalPosition();
    for (size_t i = 1; i < _teams.size(); ++i) {
        if (_teams[i]) {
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
        _playButton->SetLocalPosition({p.x, _addButton->LocalPosition().y - PLAY_BELOW_ADD_UNITS * scale, p.z});
    }
    return true;
}

}  // namespace wp
