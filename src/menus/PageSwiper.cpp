#include "menus/PageSwiper.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>

namespace wp {

void PageSwiper::RemapReferences(const CloneMap& map) {
    for (Image*& item : _selectedPageItems) map.Remap(item);
}

float PageSwiper::PageWidth() const {
    const Node* viewport = GetNode().Parent();
    return viewport ? viewport->Size().x : 0.0f;
}

void PageSwiper::Start() {
    panelLocation = GetNode().LocalPosition();
    totalPages = std::max(1, GetNode().ChildCount());
    MarkIndicators();
}

float PageSwiper::DragDistance(const PointerEvent& e) const {
    // Measured in the viewport's own units, so a scaled panel or any display density swipes alike.
    const Node* viewport = GetNode().Parent();
    if (!viewport) return 0.0f;
    return viewport->WindowToLocal(e.pressPosition).x - viewport->WindowToLocal(e.position).x;
}

void PageSwiper::OnBeginDrag(const PointerEvent& e) {
    // A new finger catches the strip where it is, even in the middle of a settle, and moves it
    // from there without a jump; the page's resting position stays what it was.
    _settle.Stop();
    _dragOrigin = GetNode().LocalPosition().x + DragDistance(e);
}

void PageSwiper::OnDrag(const PointerEvent& e) {
    GetNode().SetLocalPosition({_dragOrigin - DragDistance(e), panelLocation.y, panelLocation.z});
}

void PageSwiper::OnEndDrag(const PointerEvent& e) {
    const float width = PageWidth();
    if (width <= 0.0f) return;
    const float f = DragDistance(e) / width;
    const Vec3 here = GetNode().LocalPosition();
    if (std::fabs(f) < percentThreshold) {
        _settle = StartRoutine(SmoothMove(here, panelLocation, easing), "SmoothMove");
        return;
    }
    if (f > 0.0f && currentPage < totalPages) {
        ++currentPage;
    } else if (f < 0.0f && currentPage > 1) {
        --currentPage;
    }
    const Vec3 target{width * static_cast<float>(1 - currentPage), panelLocation.y, 0.0f};
    _settle = StartRoutine(SmoothMove(here, target, easing), "SmoothMove");
    panelLocation = target;
    MarkIndicators();
}

Routine PageSwiper::SmoothMove(Vec3 startpos, Vec3 endpos, float seconds) {
    float t = 0.0f;
    while (t <= 1.0f) {
        t += seconds > 0.0f ? DeltaTime() / seconds : 2.0f;
        GetNode().SetLocalPosition(Lerp(startpos, endpos, SmoothStep(t)));
        co_await NextFrame();
    }
}

void PageSwiper::MarkIndicators() {
    for (size_t i = 0; i < _selectedPageItems.size(); ++i) {
        if (!_selectedPageItems[i]) continue;
        _selectedPageItems[i]->SetSprite(static_cast<int>(i) == currentPage - 1 ? _selectedSprite : _notSelectedSprite);
    }
}

}  // namespace wp
