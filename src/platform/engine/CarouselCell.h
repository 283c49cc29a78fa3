#pragma once
// One cell of a carousel (CarouselView): the carousel binds it to an item and reports its
// position whenever the scroll position moves. A position of 0.5 is the centre, where the
// active item stands; neighbours stand one cell interval further on each side.

#include "platform/engine/Component.h"

namespace wp {

class CarouselView;

class CarouselCell : public Component {
public:
    // The item index the cell shows (-1 before binding).
    int Index() const { return _index; }
    // The carousel that made the cell.
    CarouselView* Carousel() const { return _carousel; }
    // The position last reported.
    float Position() const { return _position; }
    // Places the cell for `position`: the base moves it along x, one cell spacing per cell
    // interval away from the centre. Overrides call the base first.
    virtual void UpdatePosition(float position);

private:
    friend class CarouselView;
    int _index = -1;
    CarouselView* _carousel = nullptr;
    float _position = 0.5f;
};

// A cell that shows items of type TItem.
template <class TItem>
class CarouselCellOf : public CarouselCell {
public:
    // Shows `item` (called when the carousel binds the cell).
    virtual void UpdateContent(const TItem& item) = 0;
};

}  // namespace wp
