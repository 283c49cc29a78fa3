#pragma once
// A display for tests: its size, insets and platform name are set by the test.

#include "platform/system/Display.h"

#include <utility>

namespace wp {

class FakeDisplay final : public Display {
public:
    // A display of `size` pixels with `insets` cut off for the safe area.
    explicit FakeDisplay(PixelSize size = {1080, 1920}, Insets insets = {}, std::string platform = "Linux")
        : _size(size), _insets(insets), _platform(std::move(platform)) {}

    PixelSize Size() const override { return _size; }
    PixelRect SafeArea() const override { return SafeAreaWithin(_size, _insets); }
    std::string PlatformName() const override { return _platform; }
    void KeepAwake(bool awake) override { _awake = awake; }
    bool IsKeptAwake() const override { return _awake; }

    // Changes the size, as a resized window would.
    void SetSize(PixelSize size) { _size = size; }
    // Changes the insets of the safe area.
    void SetInsets(Insets insets) { _insets = insets; }

private:
    PixelSize _size;
    Insets _insets;
    std::string _platform;
    bool _awake = false;
};

}  // namespace wp
