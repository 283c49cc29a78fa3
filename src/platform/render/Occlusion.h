#pragma once
// Which parts of a drawn item still show once the opaque items drawn after it are on top.
// Screens stack whole cards, panels and backgrounds; the pixels under them need not be drawn
// (nor blended, the costly part in software). Covers are collected from the top of the draw
// list down; an item's footprint minus the covers above it is what is left to draw, as a few
// rectangles.

#include <SDL_rect.h>

#include <vector>

namespace wp {

class Occlusion {
public:
    // At most this many rectangles describe what shows of one item; a cover that would cut it
    // into more is not subtracted (drawing a little more is always right).
    static constexpr int kMaxPieces = 6;
    // Only the largest covers are kept: a few big ones hide nearly everything.
    static constexpr int kMaxCovers = 16;

    struct Visible {
        int count = 0;  // 0: hidden
        SDL_Rect pieces[kMaxPieces];
    };

    // Forgets every cover: the start of a frame.
    void Clear() { _covers.clear(); }
    // What of `area` is not under a cover added so far.
    Visible Visibility(SDL_Rect area) const;
    // Marks `rect` as painted opaquely above everything asked about from now on.
    void AddCover(SDL_Rect rect);

private:
    std::vector<SDL_Rect> _covers;
};

}  // namespace wp
