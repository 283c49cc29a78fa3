#include "ui/TextFitter.h"

#include "platform/engine/Node.h"
#include "platform/engine/Text.h"

#include <algorithm>

namespace wp {

void TextFitter::OnLayout() {
    Text* text = GetNode().GetComponent<Text>();
    if (!text) return;
    const float width = GetNode().Size().x;
    if (text->Revision() == _fittedRevision && width == _fittedWidth) return;

    text->SetFontSize(_fontSize);
    text->SetWrap(false);
    const float needed = text->PreferredWidth();
    if (needed > width && needed > 0.0f && width > 0.0f) {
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
