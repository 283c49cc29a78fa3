/*
 * Shrinks the team rows and the play button once to suit a narrow canvas, with TeamRowsFit doing
 * the measuring, and restacks the rows above the last one, which keeps its position.
 */
#include "ui/StartGameLayoutAdjust.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "ui/TeamRowsFit.h"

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
    const auto fit = TeamRowsFit::Take(*_canvas, *_teams.front(), _minAspectRatio, _minAspectRatio);
    if (!fit) {
        return false;  // not laid out (or a zero-sized window)
    }
    // Set only once a measurement succeeded, so a call made before layout can be repeated.
    _adjusted = true;
    if (fit->fits) {
        return true;
    }
    const Vec2 row = fit->row;
    const float scale = fit->scale;
    TeamRowsFit::ScaleRows(_teams, scale);
    const Vec3 bottom = _teams.back()->LocalPosition();
    const size_t n = _teams.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        if (_teams[i]) {
            // With three rows 100 high at scale 0.5, the first stands 114 units above the last and
            // the second 57.
            const float up = row.y * scale * static_cast<float>(n - 1 - i) * ROW_PITCH;
            _teams[i]->SetLocalPosition({bottom.x, bottom.y + up, bottom.z});
        }
    }
    if (_playButton) {
        _playButton->SetLocalScale({scale, scale, scale});
    }
    return true;
}

}  // namespace wp
