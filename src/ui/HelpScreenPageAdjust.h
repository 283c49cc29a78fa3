#pragma once
// Fits one rules page: when the page is too short for both its picture and its text (by the
// page height over their aspect ratios), both are shrunk to those heights and placed at the
// page height over their position ratios; otherwise the rules panel `_helpScreen` is sized to
// 1.5 times picture plus text and set on the bottom edge of the screen (the last page fitted
// decides).
//
// Wiring: add it to each page with `_imageTransform`, `_textTransform` and `_helpScreen` set
// (the ratios may be overridden); it fits the first time the page is shown with everything
// measurable (a page without height waits for a later showing).

#include "platform/engine/Component.h"

#include <memory>

namespace wp {

class Node;

class HelpScreenPageAdjust : public Component {
public:
    static constexpr float PANEL_HEIGHT_FACTOR = 1.5f;

    Node* _imageTransform = nullptr;  // the page's picture
    Node* _textTransform = nullptr;   // the page's text
    float _imageAspectRatio = 2.1153f;
    float _textAspectRatio = 1.81f;
    float _imagePositionAspectRatio = 2.1153f;
    float _textPositionAspectRatio = 1.81f;
    Node* _helpScreen = nullptr;      // the rules panel

    std::unique_ptr<Component> Clone() const override { return std::make_unique<HelpScreenPageAdjust>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Fits the page now, once; false while there is nothing to measure.
    bool Adjust();
    // Sizes the rules panel to `height` x 1.5 and puts its bottom edge on the screen's.
    void SetHeightToBg(float height);
    // Whether the fitting has run (whatever it decided).
    bool IsAdjusted() const { return _adjusted; }

protected:
    void OnEnable() override { Adjust(); }

private:
    bool _adjusted = false;
};

}  // namespace wp
