/*
 * Tells the scene when the drawing changes: on show, on hide and on a colour that really differs.
 */
#include "platform/engine/Graphic.h"

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

namespace wp {

void Graphic::Changed() {
    if (HasNode() && IsLive()) {
        GetScene().MarkVisibleChanged();
    }
}

void Graphic::OnEnable() { GetScene().MarkVisibleChanged(); }

void Graphic::OnDisable() { GetScene().MarkVisibleChanged(); }

void Graphic::SetColor(Color color) {
    if (_color == color) {
        return;
    }
    _color = color;
    // Runs even while hidden, whereas Changed raises the flag only when live.
    ColorChanged();
    Changed();
}

void Graphic::SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

}  // namespace wp
