/*
 * Builds the main menu's node tree on a canvas it has switched off, then adds the components that
 * run it. AppearState describes the fades by node path, so its strings and the names given to
 * nodes in Build have to change together. Two animations share the opening: the timed alphas here,
 * and MainMenuAnimation, which receives the logo and the two lifted buttons. Clicks on the four
 * buttons are forwarded to MainMenu.
 */
#include "app/menus/MainMenuScreen.h"

#include "app/content/ScreenTexts.h"
#include "app/menus/MenuButtons.h"
#include "app/menus/MenuStyle.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuAnimation.h"
#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "ui/ScreenLayout.h"

namespace wp {
namespace {

using namespace ScreenLayout;

// Final heights of the dropping buttons' centres, as fractions of the safe area's height.
constexpr float PLAY_AT = 0.36f;
// On a safe area 1920 units high the centres are at 691 and 470; with heights of 200 and 160 the
// two buttons are about 41 units apart. The gap shrinks with the height and closes at about 1565
// units.
constexpr float OTHER_GAMES_AT = 0.245f;

// The menu's own animation: the texts fade in while the logo grows, the buttons once they have
// dropped into place (at 0.5 s), so they are never seen at their set-up places.
AnimationState AppearState(MainMenu& menu) {
    AnimationState state;
    state.name = "menuAppear";
    auto fade = [&state](const char* path, float from, float to) {
        // The middle key holds the alpha at zero until `from`; without it the fade would already
        // start at time 0.
        state.tracks.push_back({path, AnimatedProperty::Alpha, {{0.0f, 0.0f}, {from, 0.0f}, {to, 1.0f}}});
    };
    fade("SafeArea/Title", 0.2f, 0.55f);
    fade("SafeArea/Tagline", 0.35f, 0.7f);
    fade("SafeArea/PlayButton", 0.5f, 0.7f);
    fade("SafeArea/OtherGamesButton", 0.55f, 0.75f);
    fade("SafeArea/BottomRow", 0.6f, 0.8f);
    MainMenu* target = &menu;
    // 0.8 s is where the last fade, BottomRow's, reaches full alpha, so a later end there needs a
    // later event too.
    state.events.push_back({0.8f, [target] { target->MainMenuAnimationIsEnded(); }});
    return state;
}

}  // namespace

MainMenuScreen::Parts MainMenuScreen::Build(Node& canvas, const Display& display, const ScreenTexts& texts) {
    Parts parts;
    // Done before any component is added, so the canvas is not active while pointers are still
    // unset. Nothing below switches it back on.
    canvas.SetActive(false);
    parts.root = &canvas;
    Paint(Stretched(&canvas, "Background"), MenuStyle::BACKGROUND);
    Node* safe = SafeArea(&canvas, display);

    Node* logo = Placed(safe, "Logo", {0.5f, 0.795f}, {0.0f, 0.0f}, {740.0f, 518.0f});
    Image& logoImage = logo->AddComponent<Image>();
    logoImage.SetSprite("pictures/logo.svg");
    logoImage.SetPreserveAspect(true);
    logoImage.SetRaycastTarget(false);
    parts.logo = logo;

    Node* title = Placed(safe, "Title", {0.5f, 0.565f}, {0.0f, 0.0f}, {980.0f, 170.0f});
    title->AddComponent<CanvasGroup>();
    Label(title, texts.Get("app.title"), 132.0f, MenuStyle::ACCENT, true);
    Node* tagline = Placed(safe, "Tagline", {0.5f, 0.48f}, {0.0f, 0.0f}, {980.0f, 90.0f});
    tagline->AddComponent<CanvasGroup>();
    Label(tagline, texts.Get("app.tagline"), 58.0f, Color::White());

    // Set up half a canvas height above their places: the appearing routine drops them there.
    const float lift = canvas.Size().y * 0.5f;
    // On a 1920-unit canvas with a full-height safe area the lift is 960, so this centre starts at
    // 691 + 960 = 1651.
    parts.playButton = &MenuButtons::Push(safe, "PlayButton", {0.5f, PLAY_AT}, {0.0f, lift}, {680.0f, 200.0f},
                                   MenuStyle::ACCENT, texts.Get("main_menu.play"), 92.0f, MenuStyle::INK);
    parts.playButton->GetNode().AddComponent<CanvasGroup>();
    parts.otherGamesButton = &MenuButtons::Outlined(safe, "OtherGamesButton", {0.5f, OTHER_GAMES_AT}, {0.0f, lift},
                                         {680.0f, 160.0f}, MenuStyle::SECONDARY,
                                         texts.Get("main_menu.other_games"), 56.0f, Color::White());
    parts.otherGamesButton->GetNode().AddComponent<CanvasGroup>();

    Node* row = Placed(safe, "BottomRow", {0.5f, 0.0f}, {0.0f, 90.0f}, {1020.0f, 170.0f});
    // One group on the row fades both of its buttons together.
    row->AddComponent<CanvasGroup>();
    // Held to opposite ends of the 1020-unit row, the two 500-unit buttons leave a gap of 20.
    parts.rulesButton = &MenuButtons::Outlined(row, "RulesButton", {0.0f, 0.5f}, {0.0f, 0.0f}, {500.0f, 170.0f},
                                    MenuStyle::SECONDARY, texts.Get("main_menu.rules"), 54.0f, Color::White());
    parts.settingsButton = &MenuButtons::Outlined(row, "SettingsButton", {1.0f, 0.5f}, {0.0f, 0.0f}, {500.0f, 170.0f},
                                       MenuStyle::SECONDARY, texts.Get("main_menu.settings"), 54.0f,
                                       Color::White());

    // Added before the player, because the animation's end event needs its address.
    MainMenu& menu = canvas.AddComponent<MainMenu>();
    AnimationPlayer& player = canvas.AddComponent<AnimationPlayer>();
    player.AddState(AppearState(menu));
    player.SetDefaultState("menuAppear");
    menu._animationPlayer = &player;
    parts.menu = &menu;

    MainMenuAnimation& animation = canvas.AddComponent<MainMenuAnimation>();
    animation._uiCanvas = &canvas;
    animation._logoImage = logo;
    animation._playButton = &parts.playButton->GetNode();
    animation._otherGamesButton = &parts.otherGamesButton->GetNode();
    parts.animation = &animation;

    // The handlers keep a bare pointer, so the menu component must live as long as these buttons
    // can be clicked.
    MainMenu* m = &menu;
    parts.playButton->ClickEvent().Add([m] { m->PlayButtonClicked(); });
    parts.otherGamesButton->ClickEvent().Add([m] { m->OtherGamesButtonClicked(); });
    parts.rulesButton->ClickEvent().Add([m] { m->RulesButtonClicked(); });
    parts.settingsButton->ClickEvent().Add([m] { m->SettingsButtonClicked(); });
    return parts;
}

}  // namespace wp
