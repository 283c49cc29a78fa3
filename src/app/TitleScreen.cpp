/*
 * Lays out the opening screen as a stack of horizontal bands inside the safe area, with the play
 * button below them, and returns the parts the caller still has to wire or fill.
 */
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

// A band of `safe` spanning `from`..`to` of its height, full width less a margin.
Node* Band(Node* safe, const char* name, float from, float to) {
    Node* node = ScreenLayout::Stretched(safe, name);
    // The anchors alone set the height, as the size delta adds none: 0.42 to 0.54 of a safe area
    // 2000 high is 240. Bands on this screen must keep separate ranges to avoid overlapping.
    node->SetAnchors({0.0f, from}, {1.0f, to});
    node->SetSizeDelta({-80.0f, 0.0f});
    return node;
}

}  // namespace

TitleScreen::Parts TitleScreen::Build(Scene& scene, const Display& display, const ScreenTexts& texts) {
    Node* canvas = scene.CreateCanvas("TitleScreen");
    // The background hangs on the canvas and not on the safe area, so its colour also fills the
    // strips beside a notch.
    ScreenLayout::Stretched(canvas, "Background")->AddComponent<Image>().SetColor({0.13f, 0.11f, 0.24f, 1.0f});
    // The content keeps clear of notches.
    Node* safe = ScreenLayout::SafeArea(canvas, display);

    Image& logo = Band(safe, "Logo", 0.55f, 0.85f)->AddComponent<Image>();
    logo.SetSprite("pictures/logo.svg");
    logo.SetPreserveAspect(true);
    logo.SetRaycastTarget(false);

    ScreenLayout::Label(Band(safe, "Title", 0.42f, 0.54f), texts.Get("app.title"), 120.0f, {1.0f, 0.78f, 0.24f, 1.0f},
                        true);
    ScreenLayout::Label(Band(safe, "Welcome", 0.30f, 0.40f), texts.Get("app.tagline"), 56.0f, Color::White())
        .SetWrap(true);
    Text& scores =
        ScreenLayout::Label(Band(safe, "Scores", 0.22f, 0.29f), "", 52.0f, {0.75f, 0.75f, 0.85f, 1.0f}, true);
    scores.SetWrap(true);

    Button& play = ScreenLayout::MakeButton(safe, "PlayButton", {0.5f, 0.12f}, {0.0f, 0.0f}, {560.0f, 170.0f},
                                            {1.0f, 0.78f, 0.24f, 1.0f}, texts.Get("main_menu.play"), 72.0f,
                                            {0.13f, 0.11f, 0.24f, 1.0f});
    return {canvas, &play, &scores};
}

}  // namespace wp
