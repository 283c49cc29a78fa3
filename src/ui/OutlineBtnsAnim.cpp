/*
 * Supplies the fill part of the press and release motion: finding the two nested graphics, setting
 * their alpha together and switching the fill's node on and off. The base class is given these
 * steps as overrides, and the graphics are looked up again on each enabling.
 */
#include "ui/OutlineBtnsAnim.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Node.h"

namespace wp {

namespace {

Graphic* FirstChildGraphic(const Node* node) {
    if (!node || node->ChildCount() == 0) {
        return nullptr;
    }
    return node->Child(0)->GetComponent<Graphic>();
}

}  // namespace

void OutlineBtnsAnim::RemapReferences(const CloneMap& map) {
    map.Remap(_darkBg);
    map.Remap(_whiteTextBg);
}

void OutlineBtnsAnim::FindFill() {
    _darkBg = FirstChildGraphic(&GetNode());
    _whiteTextBg = _darkBg ? FirstChildGraphic(&_darkBg->GetNode()) : nullptr;
}

void OutlineBtnsAnim::OnEnable() {
    // The base class's own enabling work has to be kept, since this override replaces it.
    PressReleaseAnim::OnEnable();
    FindFill();
    HideFill();
}

void OutlineBtnsAnim::OnPointerExit(const PointerEvent&) { SwitchButtonOff(); }

void OutlineBtnsAnim::BeginFill(bool pressing) {
    if (!_darkBg) {
        FindFill();  // the children were added after the component
    }
    // Alpha is set before the node is activated, so a press does not begin with the fill at its
    // old alpha.
    SetFill(pressing ? 0.0f : 1.0f);
    if (_darkBg) {
        _darkBg->GetNode().SetActive(true);
    }
}

void OutlineBtnsAnim::SetFill(float shown) {
    for (Graphic* g : {_darkBg, _whiteTextBg}) {
        if (g) {
            g->SetAlpha(shown);
        }
    }
}

void OutlineBtnsAnim::HideFill() {
    if (_darkBg) {
        // The text sits under the fill's node and disappears with it.
        _darkBg->GetNode().SetActive(false);
    }
}

}  // namespace wp
