/*
 * Plays the first showing of the theme list and undoes it when the list is switched off midway.
 * OnEnable blocks input, then starts the slide, the closing of the gaps and the delayed rows side
 * by side. Control comes back in two steps: ChangeSpacing turns scrolling on and marks the show as
 * played, and Show frees the buttons after the scroll hint. The running flag tells OnDisable
 * whether anything is left to put back.
 */
#include "menus/ThemesChooseScreenAppearingAnimation.h"

#include "menus/ThemeItem.h"
#include "menus/ThemeItemsGenerator.h"
#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GridLayout.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Tween.h"
#include "ui/ButtonsPushAnim.h"
#include "ui/OutlineBtnsAnim.h"

namespace wp {
namespace {

// Moves `node`'s world position from `from` to `to` over `seconds`, one linear step a frame.
Routine MoveWorld(Component& owner, Node& node, Vec3 from, Vec3 to, float seconds) {
    float elapsed = 0.0f;
    while (elapsed <= seconds) {
        elapsed += owner.DeltaTime();
        // The clamp makes the last step land exactly on the target. With 0.5 s and frames of 0.2 s
        // the fractions are 0.4, 0.8 and then 1 instead of 1.2, after which the loop ends.
        node.SetPosition(Lerp(from, to, Clamp01(elapsed / seconds)));
        co_await NextFrame();
    }
}

// Moves `node`'s layout position from `from` to `to` over `seconds`.
Routine MoveAnchored(Component& owner, Node& node, Vec2 from, Vec2 to, float seconds) {
    float elapsed = 0.0f;
    while (elapsed <= seconds) {
        elapsed += owner.DeltaTime();
        node.SetAnchoredPosition(Lerp(from, to, Clamp01(elapsed / seconds)));
        co_await NextFrame();
    }
}

}  // namespace

void ThemesChooseScreenAppearingAnimation::RemapReferences(const CloneMap& map) {
    map.Remap(playButton);
    map.Remap(backButton);
    map.Remap(scrollView);
    map.Remap(content);
}

float ThemesChooseScreenAppearingAnimation::RowDelay(int index) {
    // Index 4 gives 4 % 3 + 1 = 2, so 0.70 s, the same as index 1. The wait thus stays at 1.05 s
    // or less however long the list is.
    return static_cast<float>(index % 3 + 1) * ROW_DELAY_SECONDS;
}

GridLayout* ThemesChooseScreenAppearingAnimation::Grid() const {
    return content ? content->GetComponent<GridLayout>() : nullptr;
}

void ThemesChooseScreenAppearingAnimation::Awake() {
    // Saved before OnEnable widens the gaps, so OnDisable has the real spacing to return to.
    if (GridLayout* grid = Grid()) _setUpSpacing = grid->Spacing();
}

void ThemesChooseScreenAppearingAnimation::OnEnable() {
    // A second start while running would widen the gaps again and start a second set of routines.
    if (_sAlreadyShown || _running) return;
    _running = true;
    SetInert(true);
    StartRoutine(Show(), "ThemesShow");
    // Show widens the gaps once more, and each of the two ChangeSpacing runs takes one `_spacing`
    // off. With a scroll view and a set-up gap of 40, the gap goes from 1040 to 540 during the
    // slide, then to 40.
    if (GridLayout* grid = Grid()) grid->SetSpacing({grid->Spacing().x + _spacing, grid->Spacing().y});
    StartRoutine(ChangeSpacing(), "ChangeSpacing");
    if (ThemeItemsGenerator* generator = GetNode().GetComponent<ThemeItemsGenerator>()) {
        const std::vector<ThemeItem*> rows = generator->Rows();
        for (size_t i = 0; i < rows.size(); ++i) ThemeItem::ShowItemInPackageScreen(rows[i], RowDelay(static_cast<int>(i)));
    }
}

void ThemesChooseScreenAppearingAnimation::OnDisable() {
    if (!_running) return;
    // Left in the middle: the screen must not stay inert, nor the list out of place or its gaps
    // wide, for the rest of the run.
    _running = false;
    if (GridLayout* grid = Grid()) grid->SetSpacing(_setUpSpacing);
    if (scrollView) scrollView->GetNode().SetPosition(_restingPosition);
    // Zero is also where the scroll hint ends, so an interrupted hint leaves the list at its
    // start; the vertical position is kept.
    if (content) content->SetAnchoredPosition({0.0f, content->AnchoredPosition().y});
    SetInert(false);
}

void ThemesChooseScreenAppearingAnimation::SetPlayButtonLive(bool live) {
    if (!playButton) return;
    // The push animation leaves its button dead while off; without one the control itself is.
    if (ButtonsPushAnim* push = playButton->GetComponent<ButtonsPushAnim>()) {
        push->SetEnabled(live);
    } else if (Button* button = playButton->GetComponent<Button>()) {
        button->SetEnabled(live);
    }
}

void ThemesChooseScreenAppearingAnimation::SetBackButtonLive(bool live) {
    if (!backButton) return;
    // An outlined back button fires from its animation, which must go quiet with it.
    if (OutlineBtnsAnim* outline = backButton->GetNode().GetComponent<OutlineBtnsAnim>()) {
        outline->SetEnabled(live);
    } else {
        backButton->SetEnabled(live);
    }
}

void ThemesChooseScreenAppearingAnimation::SetInert(bool inert) {
    SetPlayButtonLive(!inert);
    SetBackButtonLive(!inert);
    if (scrollView) scrollView->SetEnabled(!inert);
}

Routine ThemesChooseScreenAppearingAnimation::Show() {
    Node* list = scrollView ? &scrollView->GetNode() : nullptr;
    if (list) {
        const Camera& camera = GetScene().GetCamera();
        // The orthographic size is half the view's height: size 5 and aspect 0.5 give a width of
        // 5, so a list resting at x = 1 starts at x = 6.
        const float screenWidth = 2.0f * camera.OrthographicSize() * camera.Aspect();
        _restingPosition = list->Position();
        const Vec3 start{_restingPosition.x + screenWidth, _restingPosition.y, _restingPosition.z};
        list->SetPosition(start);
        if (GridLayout* grid = Grid()) grid->SetSpacing({grid->Spacing().x + _spacing, grid->Spacing().y});
        co_await MoveWorld(*this, *list, start, _restingPosition, SLIDE_SECONDS);
    }
    StartRoutine(ChangeSpacing(), "ChangeSpacing");
    co_await WaitSeconds(HINT_WAIT_SECONDS);
    if (content) {
        const Vec2 from = content->AnchoredPosition();
        co_await MoveAnchored(*this, *content, from, {-content->SizeDelta().x, from.y}, HINT_SECONDS);
        co_await WaitSeconds(HINT_WAIT_SECONDS);
        // Read again after the wait because scrolling may already be back on and the content may
        // have moved.
        const Vec2 back = content->AnchoredPosition();
        co_await MoveAnchored(*this, *content, back, {0.0f, back.y}, HINT_SECONDS);
    }
    // Cleared once nothing is left to undo, so a later OnDisable leaves the list as it stands.
    _running = false;
    SetPlayButtonLive(true);
    SetBackButtonLive(true);
}

Routine ThemesChooseScreenAppearingAnimation::ChangeSpacing() {
    GridLayout* grid = Grid();
    if (grid) {
        const float from = grid->Spacing().x;
        const float to = from - _spacing;
        float elapsed = 0.0f;
        while (elapsed <= SPACING_SECONDS) {
            elapsed += DeltaTime();
            grid->SetSpacing({Lerp(from, to, Clamp01(elapsed / SPACING_SECONDS)), grid->Spacing().y});
            co_await NextFrame();
        }
    }
    // The first run sets this, after about 0.35 s. A list switched off before then plays the show
    // again next time; one switched off later does not.
    _sAlreadyShown = true;
    if (scrollView) scrollView->SetEnabled(true);
}

}  // namespace wp
