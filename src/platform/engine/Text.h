#pragma once
// A UTF-8 label drawn inside its node's rectangle: font size in layout units, bold, colour,
// horizontal and vertical alignment, wrapping at the rectangle's width. Revision() grows with
// every change of what the drawn text looks like, so the renderer can keep its texture until then.

#include "platform/engine/Graphic.h"

#include <cstdint>
#include <memory>
#include <string>

namespace wp {

class Text : public Graphic {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
    Kind GetKind() const override { return Kind::Text; }

    const std::string& GetText() const { return _text; }
    // Sets the text; invalid UTF-8 bytes are replaced by U+FFFD.
    void SetText(std::string utf8);
    // Font size in layout units (the height of a line is about 1.2 of it).
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    bool IsBold() const { return _bold; }
    void SetBold(bool bold);
    HAlign GetHAlign() const { return _hAlign; }
    VAlign GetVAlign() const { return _vAlign; }
    void SetAlignment(HAlign h, VAlign v);
    // Whether lines wrap at the rectangle's width (otherwise only at line feeds).
    bool Wraps() const { return _wrap; }
    void SetWrap(bool wrap);
    // Grows with every change of text, size, boldness, colour, alignment or wrapping.
    std::uint64_t Revision() const { return _revision; }
    // The width of the text on one line in layout units (by the scene's measurer, or an
    // estimate of 0.55 font sizes per code point without one).
    float PreferredWidth() const;

protected:
    void ColorChanged() override { ++_revision; }

private:
    void Bump();

    std::string _text;
    float _fontSize = 40.0f;
    bool _bold = false;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Middle;
    bool _wrap = false;
    std::uint64_t _revision = 1;
};

}  // namespace wp
