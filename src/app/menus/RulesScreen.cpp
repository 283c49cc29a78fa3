#include "app/menus/RulesScreen.h"

#include "app/content/ScreenTexts.h"
#include "app/menus/MenuButtons.h"
#include "app/menus/MenuStyle.h"
#include "menus/HelpScreen.h"
#include "menus/PageSwiper.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "platform/system/Display.h"
#include "ui/HelpScreenPageAdjust.h"
#include "ui/ScreenLayout.h"

#include <string>

namespace wp {
namespace {

using namespace ScreenLayout;

constexpr float HEADER = 210.0f;        // title and cross
constexpr float FOOTER = 330.0f;        // indicators and the close button
// The panel is fitted to 1.5 x (picture + text): with these the pages keep room for their
// picture (page height / 2.1153 at least) even under a home indicator.
constexpr float PICTURE_HEIGHT = 480.0f;
constexpr float TEXT_GAP = 20.0f;       // between the picture and the text
constexpr float TEXT_HEIGHT = 660.0f;
constexpr float DOT = 56.0f;
constexpr float DOT_GAP = 34.0f;

// One page of `pageHeight`: the picture above its text. Both stand on the page's bottom edge
// (the picture by its bottom, the text by its top), the frame HelpScreenPageAdjust places them
// in when a page is too short for them.
Node* BuildPage(Node* strip, Node* panel, float pageHeight, int index, const RulesPages::Page& page) {
    Node* node = strip->CreateChild("Page" + std::to_string(index + 1));
    const float i = static_cast<float>(index);
    node->SetAnchors({i, 0.0f}, {i + 1.0f, 1.0f});
    node->SetSizeDelta({0.0f, 0.0f});
    // Transparent, but it catches the fingers, so a swipe anywhere on the page reaches the strip.
    Paint(node, MenuStyle::PANEL.WithAlpha(0.0f));

    Node* picture = Placed(node, "Picture", {0.5f, 0.0f}, {0.0f, pageHeight - PICTURE_HEIGHT}, {860.0f, PICTURE_HEIGHT});
    Image& image = picture->AddComponent<Image>();
    image.SetSprite(page.picture);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);

    Node* textNode = Placed(node, "Text", {0.5f, 0.0f}, {0.0f, 0.0f}, {960.0f, TEXT_HEIGHT});
    textNode->SetPivot({0.5f, 1.0f});
    textNode->SetAnchoredPosition({0.0f, pageHeight - PICTURE_HEIGHT - TEXT_GAP});
    Text& text = textNode->AddComponent<Text>();
    text.SetText(page.text);
    text.SetFontSize(54.0f);
    text.SetWrap(true);
    text.SetColor(MenuStyle::INK);
    text.SetAlignment(Text::HAlign::Center, Text::VAlign::Top);
    text.SetRaycastTarget(false);

    HelpScreenPageAdjust& adjust = node->AddComponent<HelpScreenPageAdjust>();
    adjust._imageTransform = picture;
    adjust._textTransform = textNode;
    adjust._helpScreen = panel;
    return node;
}

}  // namespace

RulesScreen::Parts RulesScreen::Build(Node& canvas, const Display& display, const ScreenTexts& texts,
                                      const std::vector<RulesPages::Page>& pages) {
    Parts parts;
    canvas.SetActive(false);
    parts.root = &canvas;

    // The veil catches every finger behind the panel; a tap on it closes the rules.
    Node* veil = Stretched(&canvas, "Veil");
    Image& veilImage = Paint(veil, MenuStyle::VEIL);
    Button& veilButton = veil->AddComponent<Button>();
    parts.veil = veil;

    // The panel stands on the display's bottom edge, as tall as its pages ask (the pages' fitting
    // sizes it); what it holds keeps clear of the safe area's bottom inset.
    const float canvasHeight = canvas.Size().y;
    const PixelSize pixels = display.Size();
    const float bottomInset =
        pixels.height > 0 ? static_cast<float>(display.SafeArea().y) * canvasHeight / static_cast<float>(pixels.height) : 0.0f;
    const float panelHeight = HelpScreenPageAdjust::PANEL_HEIGHT_FACTOR * (PICTURE_HEIGHT + TEXT_HEIGHT);
    Node* panel = Placed(&canvas, "Panel", {0.5f, 0.5f}, {0.0f, -0.5f * (canvasHeight - panelHeight)},
                         {canvas.Size().x, panelHeight});
    // Rounded at the top; the bottom corners stand below the display's edge.
    Node* face = Stretched(panel, "Face");
    face->SetSizeDelta({0.0f, 200.0f});
    face->SetAnchoredPosition({0.0f, -100.0f});
    Paint(face, MenuStyle::PANEL, 64.0f);
    parts.panel = panel;
    Node* inner = Stretched(panel, "Inner");
    inner->SetSizeDelta({0.0f, -bottomInset});
    inner->SetAnchoredPosition({0.0f, bottomInset * 0.5f});

    Node* header = Band(inner, "Header", true, HEADER);
    Node* title = Stretched(header, "Title");
    title->SetSizeDelta({-400.0f, 0.0f});
    Label(title, texts.Get("rules.title"), 80.0f, MenuStyle::INK, true);
    parts.cornerClose = &MenuButtons::Outlined(header, "CloseCross", {1.0f, 0.5f}, {-36.0f, 0.0f}, {160.0f, 160.0f},
                                    MenuStyle::SECONDARY, "✕", 70.0f, Color::White());

    // Between the header and the footer, one page wide.
    Node* viewport = Stretched(inner, "Pages");
    viewport->SetSizeDelta({0.0f, -(HEADER + FOOTER)});
    viewport->SetAnchoredPosition({0.0f, (FOOTER - HEADER) * 0.5f});
    viewport->SetClipsChildren(true);
    parts.viewport = viewport;

    Node* strip = Stretched(viewport, "Strip");
    PageSwiper& swiper = strip->AddComponent<PageSwiper>();
    swiper._selectedSprite = "pictures/ui/page_dot_on.svg";
    swiper._notSelectedSprite = "pictures/ui/page_dot_off.svg";
    for (size_t i = 0; i < pages.size(); ++i) parts.pages.push_back(BuildPage(strip, panel, viewport->Size().y, static_cast<int>(i), pages[i]));
    swiper.totalPages = static_cast<int>(pages.size());
    parts.swiper = &swiper;

    Node* footer = Band(inner, "Footer", false, FOOTER);
    const float count = static_cast<float>(pages.size());
    const float rowWidth = count * DOT + (count - 1.0f) * DOT_GAP;
    Node* dots = Placed(footer, "Indicators", {0.5f, 1.0f}, {0.0f, -20.0f}, {rowWidth > 0.0f ? rowWidth : DOT, DOT});
    for (size_t i = 0; i < pages.size(); ++i) {
        Node* dot = Placed(dots, "Dot" + std::to_string(i + 1), {0.0f, 0.5f},
                           {static_cast<float>(i) * (DOT + DOT_GAP), 0.0f}, {DOT, DOT});
        Image& image = dot->AddComponent<Image>();
        image.SetSprite(i == 0 ? swiper._selectedSprite : swiper._notSelectedSprite);
        image.SetRaycastTarget(false);
        swiper._selectedPageItems.push_back(&image);
    }
    parts.closeButton = &MenuButtons::Push(footer, "CloseButton", {0.5f, 0.0f}, {0.0f, 60.0f}, {620.0f, 180.0f},
                                    MenuStyle::ACCENT, texts.Get("rules.close"), 72.0f, MenuStyle::INK);

    // Fitted now, so the panel's resting place is final before it is first shown.
    for (Node* page : parts.pages) page->GetComponent<HelpScreenPageAdjust>()->Adjust();

    HelpScreen& help = panel->AddComponent<HelpScreen>();
    help._helpCanvas = &canvas;
    help._bgColorImage = &veilImage;
    help._youCanCloseBtn = parts.cornerClose;
    parts.help = &help;

    HelpScreen* h = &help;
    parts.closeButton->ClickEvent().Add([h] { h->InvokeMainCloseBtnClick(); });
    parts.cornerClose->ClickEvent().Add([h] { h->InvokeMainCloseBtnClick(); });
    veilButton.ClickEvent().Add([h] { h->InvokeCloseBtnClick(); });
    return parts;
}

}  // namespace wp
