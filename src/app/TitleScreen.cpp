#include "app/TitleScreen.h"

#include "app/content/ScreenTexts.h"
#include "ui/ScreenLayout.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"

#include <string>

namespace wp {
namespace {

// A node spanning `from`..`to` of its parent's height, full width with a margin.
Node* Band(Node* parent, const char* name, float from, float to) {
    Node* node = parent->CreateChild(name);
    node->SetAnchors({0.0f, from}, {1.0f, to});
    node->SetSizeDelta({-80.0f, 0.0f});
    return node;
}

Text& Label(Node* node, std::string text, float size, bool bold, Color color) {
    Text& label = node->AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetBold(bold);
    label.SetWrap(true);
    label.SetColor(color);
    label.SetAlignment(Text::HAlign::Center, Text::VAlign::Middle);
    return label;
}

}  // namespace

TitleScreen::Parts TitleScreen::Build(Scene& scene, const Display& display, const ScreenTexts& texts) {
    Node* canvas = scene.CreateCanvas("TitleScreen");
    ScreenLayout::Stretched(canvas, "Background")->AddComponent<Image>().SetColor({0.13f, 0.11f, 0.24f, 1.0f});
    // The content keeps clear of notches.
    Node* safe = ScreenLayout::SafeArea(canvas, display);

    Image& logo = Band(safe, "Logo", 0.55f, 0.85f)->AddComponent<Image>();
    logo.SetSprite("pictures/logo.svg");
    logo.SetPreserveAspect(true);
    logo.SetRaycastTarget(false);

    Label(Band(safe, "Title", 0.42f, 0.54f), texts.Get("app.title"), 120.0f, true, {1.0f, 0.78f, 0.24f, 1.0f});
    Label(Band(safe, "Welcome", 0.30f, 0.40f), texts.Get("app.tagline"), 56.0f, false, Color::White());
    Text& scores = Label(Band(safe, "Scores", 0.22f, 0.29f), "", 52.0f, true, {0.75f, 0.75f, 0.85f, 1.0f});

    Button& play = ScreenLayout::MakeButton(safe, "PlayButton", {0.5f, 0.12f}, {0.0f, 0.0f}, {560.0f, 170.0f},
                                            {1.0f, 0.78f, 0.24f, 1.0f}, texts.Get("main_menu.play"), 72.0f,
                                            {0.13f, 0.11f, 0.24f, 1.0f});
    return {canvas, &play, &scores};
}

}  // namespace wp
