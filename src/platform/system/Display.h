#pragma once
// The device's display as the game sees it: its size in pixels, the safe area clear of notches,
// the platform's name and whether the display is kept from sleeping.

#include <string>

namespace wp {

// A size in display pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// A rectangle in display pixels, measured from the bottom-left corner of the display.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Distances in pixels from each edge of the display to the safe area.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Insets&, const Insets&) = default;
};

class Display {
public:
    virtual ~Display() = default;
    // The drawable size of the display (or window) in pixels.
    virtual PixelSize Size() const = 0;
    // The part of the display clear of notches and rounded corners; the whole display without any.
    virtual PixelRect SafeArea() const = 0;
    // The platform's name as SDL reports it: "Linux", "Android", "iOS", "Mac OS X", "Windows".
    virtual std::string PlatformName() const = 0;
    // Keeps the display from sleeping (true) or gives the choice back to the system (false).
    virtual void KeepAwake(bool awake) = 0;
    // Whether the display is being kept from sleeping.
    virtual bool IsKeptAwake() const = 0;

    // The safe area of a display of `size` with `insets` cut off its edges, clamped to the display.
    static PixelRect SafeAreaWithin(PixelSize size, Insets insets);
};

}  // namespace wp
