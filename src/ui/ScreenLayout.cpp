/*
 * Builds nodes, pictures, labels and buttons on a given parent, setting anchors, pivot and size
 * together. Stretched and Placed are the base of the larger builders: a screen is a stretched,
 * painted root with a safe area inside, and a button is a placed, painted node with a stretched
 * caption.
 */
#include "ui/ScreenLayout.h"

#include "ui/CanvasSafeAreaHelper.h"
#include "ui/TextFitter.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"

namespace wp::ScreenLayout {

Node* Stretched(Node* parent, std::string name) {
    Node* node = parent->CreateChild(std::move(name));
    node->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    node->SetSizeDelta({0.0f, 0.0f});
    return node;
}

Node* SafeArea(Node* parent, const Display& display) {
    Node* safe = Stretched(parent, "SafeArea");
    auto& helper = parent->AddComponent<CanvasSafeAreaHelper>(&display);
    // ApplySafeArea runs at once, so the helper must know its target first.
    helper.safeAreaTransform = safe;
    helper.ApplySafeArea();
    return safe;
}

ScreenNodes Screen(Node& canvas, std::string name, const Display& display, Color background) {
    Node* root = Stretched(&canvas, std::move(name));
    root->SetActive(false);
    Paint(root, background);
    return {root, SafeArea(root, display)};
}

Node* Placed(Node* parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size) {
    Node* node = parent->CreateChild(std::move(name));
    node->SetAnchors(anchor, anchor);
    // With the pivot on the anchor point, anchor {1, 1} and offset {-10, -10} put the child's top
    // right corner 10 units in from the parent's on both axes.
    node->SetPivot(anchor);
    node->SetSizeDelta(size);
    node->SetAnchoredPosition(offset);
    return node;
}

Node* Band(Node* parent, std::string name, bool top, float height) {
    Node* node = parent->CreateChild(std::move(name));
    const float edge = top ? 1.0f : 0.0f;
    node->SetAnchors({0.0f, edge}, {1.0f, edge});
    node->SetPivot({0.5f, edge});
    node->SetSizeDelta({0.0f, height});
    return node;
}

Image& Paint(Node* node, Color color, float radius) {
    Image& image = node->AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}

Text& Label(Node* node, std::string text, float fontSize, Color color, bool bold, Text::HAlign align) {
    Text& label = node->AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetBold(bold);
    label.SetColor(color);
    label.SetAlignment(align, Text::VAlign::Middle);
    label.SetRaycastTarget(false);
    // TextFitter sets the font size again from its own copy before measuring, so it must be given
    // the same full size.
    node->AddComponent<TextFitter>(fontSize);
    return label;
}

Button& MakeButton(Node* parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size, Color face,
                   std::string label, float fontSize, Color labelColor) {
    Node* node = Placed(parent, std::move(name), anchor, offset, size);
    Paint(node, face, size.y * 0.5f);
    Node* caption = Stretched(node, "Label");
    // A button 100 units high has a corner radius of 50 and a caption 40 units narrower than
    // itself, which keeps the text off the round ends.
    caption->SetSizeDelta({-size.y * 0.4f, 0.0f});
    Label(caption, std::move(label), fontSize, labelColor, true);
    return node->AddComponent<Button>();
}

}  // namespace wp::ScreenLayout
