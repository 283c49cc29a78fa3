#pragma once
// Keeps a label inside its rectangle: the label's Text is drawn at its full font size when the
// text fits on one line, smaller when it does not (down to a floor), and wraps below the floor.
// A label built to wrap keeps its full size over as many lines as its rectangle holds.
// Long words of some languages (Armenian compounds) would otherwise run off the card.

#include "platform/engine/Component.h"

#include <cstdint>
#include <memory>

namespace wp {

class TextFitter : public Component {
public:
    // The smallest share of the full size a label shrinks to before it wraps.
    static constexpr float MIN_SCALE = 0.6f;

    // Fits the Text of its node, whose full size is `fontSize` layout units.
    explicit TextFitter(float fontSize) : _fontSize(fontSize) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TextFitter>(*this); }

    // The full font size.
    float FullFontSize() const { return _fontSize; }

protected:
    // Refits in the layout pass whenever the text or the rectangle's width changed.
    void OnLayout() override;

private:
    static constexpr float LINE_SPACING = 1.25f;  // a line's height, in font sizes
    static constexpr float WRAP_SLACK = 0.35f;    // of a line lost to breaking between words

    float _fontSize;
    bool _seen = false;       // the first layout has looked at how the label was built
    bool _multiLine = false;  // built to wrap
    std::uint64_t _fittedRevision = 0;
    float _fittedWidth = -1.0f;
};

}  // namespace wp
