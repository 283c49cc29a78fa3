#include "app/menus/MenuButtons.h"

#include "app/menus/MenuStyle.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "ui/ButtonsPushAnim.h"
#include "ui/OutlineBtnsAnim.h"
#include "ui/ScreenLayout.h"

#include <utility>

namespace wp::MenuButtons {

using namespace ScreenLayout;

Button& Push(Node* parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size, Color face, std::string label,
             float fontSize, Color labelColor) {
    Button& button = MakeButton(parent, std::move(name), anchor, offset, size, face, std::move(label), fontSize,
                                labelColor);
    button.GetNode().AddComponent<ButtonsPushAnim>();
    return button;
}

Button& Outlined(Node* parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size, Color face,
                 std::string label, float fontSize, Color labelColor) {
    Node* node = Placed(parent, std::move(name), anchor, offset, size);
    const float radius = size.y * 0.5f;
    Paint(node, face, radius);
    // First child: the dark fill, whose first child is the white text shown over it; the
    // caption above both is white too, so the pressed look is white on dark.
    Node* fill = Stretched(node, "Fill");
    Paint(fill, MenuStyle::INK, radius).SetRaycastTarget(false);
    Node* white = Stretched(fill, "WhiteText");
    white->SetSizeDelta({-size.y * 0.4f, 0.0f});
    Label(white, label, fontSize, Color::White(), true);
    Node* caption = Stretched(node, "Label");
    caption->SetSizeDelta({-size.y * 0.4f, 0.0f});
    Label(caption, std::move(label), fontSize, labelColor, true);
    Button& button = node->AddComponent<Button>();
    node->AddComponent<OutlineBtnsAnim>();
    return button;
}

}  // namespace wp::MenuButtons
