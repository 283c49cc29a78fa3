#include "ui/TextFitter.h"

#include "platform/engine/Node.h"
#include "platform/engine/Text.h"

#include <algorithm>
#include <cmath>

namespace wp {

void TextFitter::OnLayout() {
    Text* text = GetNode().GetComponent<Text>();
    if (!text) return;
    const Vec2 size = GetNode().Size();
    const float width = size.x;
    if (text->Revision() == _fittedRevision && width == _fittedWidth) return;
    // A label built to wrap (a hint, a note) keeps its full size over several lines while its
    // rectangle has room for them; only a label that would overflow them shrinks.
    if (!_seen) {
        _seen = true;
        _multiLine = text->Wraps();
    }

    text->SetFontSize(_fontSize);
    text->SetWrap(false);
    const float needed = text->PreferredWidth();
    const float lines = std::floor(size.y / (_fontSize * LINE_SPACING));
    if (_multiLine && needed > width && lines >= 2.0f && needed <= (lines - WRAP_SLACK) * width) {
        text->SetWrap(true);
    } else if (needed > width && needed > 0.0f && width > 0.0f) {
        // Fonts come in whole pixel sizes, so the first guess may still be a pixel too wide.
        float scale = std::max(MIN_SCALE, width / needed);
        text->SetFontSize(_fontSize * scale);
        for (int tries = 0; tries < 4 && scale > MIN_SCALE && text->PreferredWidth() > width; ++tries) {
            scale = std::max(MIN_SCALE, scale * 0.97f);
            text->SetFontSize(_fontSize * scale);
        }
        text->SetWrap(text->PreferredWidth() > width);
    }
    _fittedRevision = text->Revision();
    _fittedWidth = width;
}

}  // namespace wp
