/*
 * Holds a label's text and style and raises a revision number when one of them really changes. The
 * setters compare first, because a needless new revision would make the renderer discard a texture
 * that is still right.
 */
#include "platform/engine/Text.h"

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextMeasurer.h"
#include "platform/engine/Utf8.h"

namespace wp {

void Text::Bump() {
    ++_revision;
    Changed();
}

void Text::SetText(std::string utf8) {
    // Repaired before the comparison, so setting the same broken input twice counts as no change.
    if (!Utf8::IsValid(utf8)) {
        utf8 = Utf8::Sanitize(utf8);
    }
    if (_text == utf8) {
        return;
    }
    _text = std::move(utf8);
    Bump();
}

void Text::SetFontSize(float size) {
    if (_fontSize != size) {
        _fontSize = size;
        Bump();
    }
}

void Text::SetBold(bool bold) {
    if (_bold != bold) {
        _bold = bold;
        Bump();
    }
}

void Text::SetAlignment(HAlign h, VAlign v) {
    if (_hAlign != h || _vAlign != v) {
        _hAlign = h;
        _vAlign = v;
        Bump();
    }
}

void Text::SetWrap(bool wrap) {
    if (_wrap != wrap) {
        _wrap = wrap;
        Bump();
    }
}

float Text::PreferredWidth() const {
    const TextMeasurer* m = HasNode() ? GetScene().GetTextMeasurer() : nullptr;
    if (m) {
        return m->Width(_text, _fontSize, _bold);
    }
    // Ten code points at size 40 are estimated at 0.55 * 40 * 10 = 220 units.
    return 0.55f * _fontSize * static_cast<float>(Utf8::CountCodePoints(_text));
}

}  // namespace wp
