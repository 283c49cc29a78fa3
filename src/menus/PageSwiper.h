#pragma once
// The strip of rules pages lying side by side, which the players swipe page by page: a drag
// moves the strip with the finger, and its end either turns to the next or previous page or
// springs back, settling with a smooth start and stop; a row of indicators marks the page shown.
//
// Screen data: attach it to the strip, a child of the page viewport whose width is one page;
// the pages are the strip's children, placed one page width apart from x = 0 on. Set the
// indicators (`_selectedPageItems`, one per page) and their two sprites. Each page needs a
// graphic that catches fingers, so that drags anywhere on it reach the strip.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace wp {

class Image;

class PageSwiper : public Component {
public:
    Vec3 panelLocation;             // the strip's resting local position
    float percentThreshold = 0.2f;  // share of a page width a swipe must cover to turn the page
    float easing = 0.5f;            // seconds of the settling motion
    int totalPages = 1;             // set from the number of pages when the strip starts
    int currentPage = 1;            // the page shown, counted from 1
    std::vector<Image*> _selectedPageItems;  // the page indicators, in page order
    std::string _selectedSprite;             // the current page's indicator
    std::string _notSelectedSprite;          // every other indicator

    std::unique_ptr<Component> Clone() const override { return std::make_unique<PageSwiper>(*this); }
    void RemapReferences(const CloneMap& map) override;
    unsigned PointerInterests() const override { return kPointerDrag; }

    // The width of one page: the width of the viewport that holds the strip.
    float PageWidth() const;
    // Moves the strip smoothly from `startpos` to `endpos` (local positions) over `seconds`.
    Routine SmoothMove(Vec3 startpos, Vec3 endpos, float seconds);

protected:
    void Start() override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

private:
    // How far the finger has moved left since it went down, in the viewport's layout units.
    float DragDistance(const PointerEvent& e) const;
    void MarkIndicators();

    RoutineHandle _settle;
    float _dragOrigin = 0.0f;  // where the strip would stand with the finger back on its press
};

}  // namespace wp
