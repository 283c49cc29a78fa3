/*
 * Copies the timer image's fill and colour to the visible arc on each late update, with the fill
 * rounded to whole steps.
 */
#include "app/round/TimerRing.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"

#include <algorithm>
#include <cmath>

namespace wp {

void TimerRing::RemapReferences(const CloneMap& map) {
    map.Remap(_source);
    map.Remap(_arc);
    map.Remap(_track);
}

int TimerRing::ShownSeconds(float fillAmount) {
    const float seconds = std::clamp(fillAmount, 0.0f, 1.0f) * static_cast<float>(STEPS);
    if (seconds <= 0.0f) return 0;
    // Half a fill is 30 s and gives 31; a full one would give 61, so it is capped at 60.
    return std::min(STEPS, static_cast<int>(std::floor(seconds)) + 1);
}

void TimerRing::LateUpdate(float) {
    if (!_source || !_arc) return;
    // The setters mark the screen changed only when the value does.
    _arc->SetFillAmount(static_cast<float>(ShownSeconds(_source->FillAmount())) / static_cast<float>(STEPS));
    _arc->SetColor(_source->GetColor());
    if (_track) _track->SetColor(_spentColor);
}

}  // namespace wp
