/*
 * Builds the pieces the match screens have in common by filling in fixed sizes, fonts and colours
 * around the ScreenLayout helpers. Nothing is kept here between calls; the nodes go under the
 * parent that the caller passes.
 */
#include "app/match/MatchStyle.h"

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "ui/ScreenLayout.h"

namespace wp::MatchStyle {

using namespace ScreenLayout;

Button& IconButton(Node* parent, const std::string& name, Vec2 anchor, Vec2 offset, const std::string& glyph) {
    return MakeButton(parent, name, anchor, offset, {CONTROL_SIZE, CONTROL_SIZE}, ROUND_BUTTON, glyph, 76.0f,
                      Color::White());
}

Text& Title(Node* safe, const std::string& text) {
    Node* node = Placed(safe, "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {660.0f, 150.0f});
    return Label(node, text, 96.0f, GOLD, true);
}

Node* Popup(Node* root, const Display& display, const std::string& name, const std::string& message, Vec2 panelSize,
            Node*& popup) {
    popup = Stretched(root, name);
    Paint(popup, Color{0.0f, 0.0f, 0.0f, 0.66f});
    Node* safe = SafeArea(popup, display);
    Node* panel = Placed(safe, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, panelSize);
    Paint(panel, DIALOG_FACE, 48.0f);
    // The text box is 300 units lower than the panel to leave room for buttons: a 900 x 700 panel
    // gives a box of 800 x 400.
    Node* textNode = Placed(panel, "Message", {0.5f, 1.0f}, {0.0f, -50.0f}, {panelSize.x - 100.0f, panelSize.y - 300.0f});
    Text& text = textNode->AddComponent<Text>();
    text.SetText(message);
    text.SetFontSize(60.0f);
    text.SetBold(true);
    text.SetColor(INK);
    text.SetWrap(true);
    text.SetRaycastTarget(false);
    // Starts hidden; the caller shows it through `popup`, not through the returned panel.
    popup->SetActive(false);
    return panel;
}

}  // namespace wp::MatchStyle
