/*
 * Fits a page once by one of two routes: shrinking its picture and text to shares of the page
 * height, or resizing the surrounding panel to suit them. Adjust chooses the route, and
 * SetHeightToBg carries out the second. Until everything can be measured nothing changes and a
 * later call may try again.
 */
#include "ui/HelpScreenPageAdjust.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"

namespace wp {

void HelpScreenPageAdjust::RemapReferences(const CloneMap& map) {
    map.Remap(_imageTransform);
    map.Remap(_textTransform);
    map.Remap(_helpScreen);
}

bool HelpScreenPageAdjust::Adjust() {
    if (_adjusted) {
        return true;
    }
    // All four ratios are divisors below, so zero or negative ones are refused.
    const bool ratiosUsable = _imageAspectRatio > 0.0f && _textAspectRatio > 0.0f &&
                              _imagePositionAspectRatio > 0.0f && _textPositionAspectRatio > 0.0f;
    const float pageHeight = GetNode().Size().y;
    if (!_imageTransform || !_textTransform || !ratiosUsable || !(pageHeight > 0.0f)) {
        return false;
    }
    _adjusted = true;
    const Vec2 image = _imageTransform->Size();
    const Vec2 text = _textTransform->Size();
    const float fitImage = pageHeight / _imageAspectRatio;
    const float fitText = pageHeight / _textAspectRatio;
    // One part that fits is enough for the panel route. On a page 1000 high the limits are about
    // 473 and 552, so a picture and text of 500 each give a panel of 1000 * 1.5 = 1500.
    if (fitImage >= image.y || fitText >= text.y) {
        SetHeightToBg(image.y + text.y);
        return true;
    }
    _imageTransform->SetSize({image.x, fitImage});
    _textTransform->SetSize({text.x, fitText});
    _imageTransform->SetAnchoredPosition({_imageTransform->AnchoredPosition().x, pageHeight / _imagePositionAspectRatio});
    _textTransform->SetAnchoredPosition({_textTransform->AnchoredPosition().x, pageHeight / _textPositionAspectRatio});
    return true;
}

void HelpScreenPageAdjust::SetHeightToBg(float height) {
    if (!_helpScreen) {
        return;
    }
    // Read before the anchors change, so the panel gets its former width back.
    const float width = _helpScreen->Size().x;
    _helpScreen->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    const float newHeight = height * PANEL_HEIGHT_FACTOR;
    _helpScreen->SetSize({width, newHeight});
    const Node* root = _helpScreen->CanvasRoot();
    const float canvasHeight = root ? root->Size().y : 0.0f;
    // With a centred pivot, a canvas of 2000 and a panel of 1500 give -250, which puts the bottom
    // edge at -1000, the canvas's own.
    _helpScreen->SetAnchoredPosition({_helpScreen->AnchoredPosition().x, -0.5f * (canvasHeight - newHeight)});
}

}  // namespace wp
