#include "app/menus/DescriptionPopup.h"

#include "app/content/ScreenTexts.h"
#include "app/menus/MenuButtons.h"
#include "app/menus/MenuStyle.h"
#include "menus/PackageDescription.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "ui/PopupAnimation.h"
#include "ui/ScreenLayout.h"

#include <string>

namespace wp {
namespace {

using namespace ScreenLayout;

constexpr Vec2 PANEL_SIZE{980.0f, 1640.0f};
constexpr float TEXTS_TOP = 560.0f;     // below the icon, the title and the count
constexpr float TEXTS_BOTTOM = 270.0f;  // above the bottom button

Text& Paragraph(Node* node, float size, bool bold, Color color) {
    Text& text = node->AddComponent<Text>();
    text.SetFontSize(size);
    text.SetBold(bold);
    text.SetWrap(true);
    text.SetColor(color);
    text.SetAlignment(Text::HAlign::Center, Text::VAlign::Top);
    text.SetRaycastTarget(false);
    return text;
}

// A text band of `height` whose top stands `top` below the layout's top edge.
Node* Row(Node* layout, const char* name, float top, float height) {
    Node* node = Placed(layout, name, {0.5f, 1.0f}, {0.0f, -top}, {PANEL_SIZE.x - 100.0f, height});
    return node;
}

}  // namespace

DescriptionPopup::Parts DescriptionPopup::Build(Node& canvas, const Display& display, const ScreenTexts& texts) {
    Parts parts;
    canvas.SetActive(false);
    parts.root = &canvas;
    // The root is the veil: it catches the fingers beside the panel, and the popup animation's
    // end of a hide, which deactivates the veil, removes the whole popup.
    Node* veil = &canvas;
    Image& veilImage = Paint(veil, MenuStyle::VEIL);
    Button& veilButton = veil->AddComponent<Button>();
    parts.veil = veil;

    Node* safe = SafeArea(&canvas, display);
    Node* panel = Placed(safe, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, PANEL_SIZE);
    Paint(panel, MenuStyle::PANEL, 56.0f);
    panel->AddComponent<Button>();  // a touch on the panel is not one on the veil
    parts.panel = panel;
    PackageDescription& description = panel->AddComponent<PackageDescription>();
    parts.description = &description;

    Node* iconBack = Placed(panel, "IconBack", {0.5f, 1.0f}, {0.0f, -50.0f}, {260.0f, 260.0f});
    Paint(iconBack, MenuStyle::SECONDARY, 56.0f).SetRaycastTarget(false);
    Node* icon = Placed(iconBack, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 220.0f});
    description._icon = &icon->AddComponent<Image>();
    description._icon->SetPreserveAspect(true);
    description._icon->SetRaycastTarget(false);
    description._gameName = &Label(Placed(panel, "Name", {0.5f, 1.0f}, {0.0f, -330.0f}, {760.0f, 120.0f}), "", 84.0f,
                                   MenuStyle::INK, true);
    description._cardsCount = &Label(Placed(panel, "CardsCount", {0.5f, 1.0f}, {0.0f, -455.0f}, {860.0f, 70.0f}), "",
                                     50.0f, MenuStyle::SECONDARY, true);
    parts.cross = &MenuButtons::Outlined(panel, "Cross", {1.0f, 1.0f}, {-30.0f, -30.0f}, {150.0f, 150.0f}, MenuStyle::SECONDARY,
                              "✕", 66.0f, Color::White());

    // The two layouts share the room between the count and the bottom button.
    const float room = PANEL_SIZE.y - TEXTS_TOP - TEXTS_BOTTOM;
    auto layout = [&](const char* name) {
        Node* node = Stretched(panel, name);
        node->SetSizeDelta({0.0f, -(TEXTS_TOP + TEXTS_BOTTOM)});
        node->SetAnchoredPosition({0.0f, (TEXTS_BOTTOM - TEXTS_TOP) * 0.5f});
        return node;
    };
    // Long: the short description as a heading, the long description, the age advice last.
    Node* longLayout = layout("Long");
    description._shortDescription.push_back(&Paragraph(Row(longLayout, "Short", 0.0f, 140.0f), 56.0f, true, MenuStyle::INK));
    description._description.push_back(&Paragraph(Row(longLayout, "Description", 160.0f, room - 280.0f), 50.0f, false,
                                                  MenuStyle::INK));
    description._ageInfo.push_back(&Paragraph(Row(longLayout, "Age", room - 100.0f, 80.0f), 48.0f, true, MenuStyle::SECONDARY));
    // Short: the age advice right under the count, the short description large, then the rest.
    Node* shortLayout = layout("Short");
    description._ageInfo.push_back(&Paragraph(Row(shortLayout, "Age", 0.0f, 80.0f), 48.0f, true, MenuStyle::SECONDARY));
    description._shortDescription.push_back(&Paragraph(Row(shortLayout, "Short", 110.0f, 200.0f), 68.0f, true, MenuStyle::INK));
    description._description.push_back(&Paragraph(Row(shortLayout, "Description", 340.0f, room - 340.0f), 48.0f, false,
                                                  MenuStyle::INK));
    description._long = longLayout;
    description._short = shortLayout;

    // The play control covers the close button; where it is hidden the close button shows.
    parts.closeButton = &MenuButtons::Outlined(panel, "CloseButton", {0.5f, 0.0f}, {0.0f, 60.0f}, {600.0f, 170.0f},
                                    MenuStyle::SECONDARY, texts.Get("theme_popup.close"), 66.0f, Color::White());
    parts.playButton = &MenuButtons::Push(panel, "PlayButton", {0.5f, 0.0f}, {0.0f, 60.0f}, {680.0f, 170.0f},
                                   MenuStyle::ACCENT, texts.Get("theme_popup.play"), 66.0f, MenuStyle::INK);
    description._playButton = &parts.playButton->GetNode();

    parts.veilButton = &veilButton;
    parts.animation = &canvas.AddComponent<PopupAnimation>(panel, &veilImage);
    return parts;
}

}  // namespace wp
