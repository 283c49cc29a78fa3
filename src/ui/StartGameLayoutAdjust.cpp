#include "ui/StartGameLayoutAdjust.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"

namespace wp {

void StartGameLayoutAdjust::RemapReferences(const CloneMap& map) {
    map.Remap(_canvas);
    for (Node*& row : _teams) {
        map.Remap(row);
    }
    map.Remap(_playButton);
}

bool StartGameLayoutAdjust::Adjust() {
    if (_adjusted) {
        return true;
    }
    if (!_canvas || _teams.empty() || !_teams.front() || !_teams.back()) {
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
    const float scale = (canvasWidth / _minAspectRatio) / row.x;
    const Vec3 scaled{scale, scale, scale};
    for (Node* team : _teams) {
        if (team) {
            team->SetLocalScale(scaled);
        }
    }
    const Vec3 bottom = _teams.back()->LocalPosition();
    const size_t n = _teams.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        if (_teams[i]) {
            const float up = row.y * scale * static_cast<float>(n - 1 - i) * ROW_PITCH;
            _teams[i]->SetLocalPosition({bottom.x, bottom.y + up, bottom.z});
        }
    }
    if (_playButton) {
        _playButton->SetLocalScale(scaled);
    }
    return true;
}

}  // namespace wp
