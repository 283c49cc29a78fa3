/*
 * Plays the menu's entrance. Awake records the logo's scale and the buttons' starting positions;
 * OnEnable puts the buttons back there and starts a routine that scales the logo up from zero and
 * then moves the buttons by half the canvas height.
 */
#include "menus/MainMenuAnimation.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"

namespace wp {

void MainMenuAnimation::RemapReferences(const CloneMap& map) {
    map.Remap(_uiCanvas);
    map.Remap(_logoImage);
    map.Remap(_playButton);
    map.Remap(_otherGamesButton);
}

void MainMenuAnimation::Awake() {
    // Read once: a showing cut short would otherwise leave a half-grown logo or lowered buttons
    // as the starting point of the next one.
    if (_logoImage) _logoScale = _logoImage->LocalScale();
    if (_playButton) _playButtonSetUp = _playButton->AnchoredPosition();
    if (_otherGamesButton) _otherGamesButtonSetUp = _otherGamesButton->AnchoredPosition();
}

void MainMenuAnimation::OnEnable() {
    if (_playButton) _playButton->SetAnchoredPosition(_playButtonSetUp);
    if (_otherGamesButton) _otherGamesButton->SetAnchoredPosition(_otherGamesButtonSetUp);
    StartRoutine(StartMainMenuAnimation(), "StartMainMenuAnimation");
}

Routine MainMenuAnimation::StartMainMenuAnimation() {
    const Vec3 target = _logoScale;
    if (_logoImage) _logoImage->SetLocalScale({0.0f, 0.0f, 0.0f});
    float elapsed = 0.0f;
    // At 0.25 s the logo stands at half its recorded scale. The test comes before the time is
    // added, so the last pass runs beyond LOGO_SECONDS and Clamp01 ends it at exactly full size.
    while (elapsed <= LOGO_SECONDS) {
        elapsed += DeltaTime();
        if (_logoImage) _logoImage->SetLocalScale(target * Clamp01(elapsed / LOGO_SECONDS));
        co_await NextFrame();
    }
    // With a height of 1000, a recorded y of 700 becomes 200.
    const float drop = _uiCanvas ? _uiCanvas->Size().y * 0.5f : 0.0f;
    if (_playButton) _playButton->SetAnchoredPosition({_playButtonSetUp.x, _playButtonSetUp.y - drop});
    if (_otherGamesButton) {
        _otherGamesButton->SetAnchoredPosition({_otherGamesButtonSetUp.x, _otherGamesButtonSetUp.y - drop});
    }
    co_await NextFrame();
}

}  // namespace wp
