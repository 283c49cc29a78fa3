/*
 * Shrinks a label's font so its text fits the node's width on one line, and lets it wrap once that
 * would take too small a scale.
 */
#include "app/round/TextFitter.h"

#include "platform/engine/Node.h"
#include "platform/engine/Text.h"

#include <algorithm>

namespace wp {

void TextFitter::OnLayout() {
    Text* text = GetNode().GetComponent<Text>();
    if (!text) return;
    const float width = GetNode().Size().x;
    if (text->Revision() == _fittedRevision && width == _fittedWidth) return;

    // Measuring starts from the full size without wrapping, so a label shrunk earlier can grow
    // back.
    text->SetFontSize(_fontSize);
    text->SetWrap(false);
    const float needed = text->PreferredWidth();
    if (needed > width && needed > 0.0f && width > 0.0f) {
        const float scale = std::max(MIN_SCALE, width / needed);
        text->SetFontSize(_fontSize * scale);
        text->SetWrap(width / needed < MIN_SCALE);
    }
    // Read after the setters, so a revision they cause is not taken for new text on the next pass.
    _fittedRevision = text->Revision();
    _fittedWidth = width;
}

}  // namespace wp
