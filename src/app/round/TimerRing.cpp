#include "app/round/TimerRing.h"

#include "ui/ScreenLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace wp {

void TimerRing::RemapReferences(const CloneMap& map) {
    map.Remap(_source);
    for (Image*& dot : _dots) map.Remap(dot);
}

void TimerRing::CreateDots(float radius, float dotSize) {
    for (int i = 0; i < DOT_COUNT; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / DOT_COUNT;
        const Vec2 at{radius * std::sin(angle), radius * std::cos(angle)};
        Node* dot = ScreenLayout::Placed(&GetNode(), "Dot" + std::to_string(i), {0.5f, 0.5f}, at, {dotSize, dotSize});
        Image& image = ScreenLayout::Paint(dot, _unlitColor, dotSize * 0.5f);
        image.SetRaycastTarget(false);
        _dots.push_back(&image);
    }
    _shownLit = -1;
}

int TimerRing::LitDots(float fillAmount) {
    // As the number shown: the whole seconds left plus one, so 0.4 s left still lights a dot.
    const float seconds = std::clamp(fillAmount, 0.0f, 1.0f) * static_cast<float>(DOT_COUNT);
    if (seconds <= 0.0f) return 0;
    return std::min(DOT_COUNT, static_cast<int>(std::floor(seconds)) + 1);
}

void TimerRing::LateUpdate(float) {
    if (!_source) return;
    const int lit = LitDots(_source->FillAmount());
    const Color color = _source->GetColor();
    if (lit == _shownLit && color == _shownColor) return;
    for (int i = 0; i < static_cast<int>(_dots.size()); ++i) {
        _dots[static_cast<size_t>(i)]->SetColor(i < lit ? color : _unlitColor);
    }
    _shownLit = lit;
    _shownColor = color;
}

}  // namespace wp
