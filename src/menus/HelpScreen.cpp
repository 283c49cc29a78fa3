#include "menus/HelpScreen.h"

#include "model/Game.h"
#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "round/Timer.h"

namespace wp {

void HelpScreen::RemapReferences(const CloneMap& map) {
    map.Remap(_helpCanvas);
    map.Remap(_bgColorImage);
    map.Remap(_youCanCloseBtn);
    map.Remap(_youCantCloseBtn);
}

void HelpScreen::OnEnable() {
    Node& panel = GetNode();
    if (!startIsCalled) {
        _initialPos = panel.Position();
        startIsCalled = true;
    }
    // Below the visible area, where the slide up starts; placed before the first drawing.
    const Vec3 at = panel.Position();
    panel.SetPosition({at.x, -2.0f * GetScene().GetCamera().OrthographicSize(), at.z});
    StartRoutine(Show(true), "HelpScreen.Show");
}

void HelpScreen::OnDisable() {
    // A motion cut short by hiding must not leave the guard up: the next showing could not close.
    _animStarted = false;
    _closeWhenShown = false;
}

Routine HelpScreen::Show(bool show) {
    // Guarded from its first step, so no second motion starts while it waits for the frame's end.
    _animStarted = true;
    _motionIsShow = show;
    if (_bgColorImage) _bgColorImage->GetNode().SetActive(true);
    co_await EndOfFrame();
    const float a0 = show ? 0.0f : VEIL_ALPHA;
    const float a1 = show ? VEIL_ALPHA : 0.0f;
    if (_bgColorImage) {
        _bgColorImage->SetAlpha(a0);
        _bgColorImage->GetNode().SetActive(true);
    }

    Node& panel = GetNode();
    const Vec3 from = panel.Position();
    const float h = GetScene().GetCamera().OrthographicSize();
    const Vec3 to{from.x, show ? _initialPos.y : -2.0f * h, from.z};
    float elapsed = 0.0f;
    while (elapsed <= SLIDE_SECONDS) {
        elapsed += DeltaTime();
        const float t = Clamp01(elapsed / SLIDE_SECONDS);
        panel.SetPosition(Lerp(from, to, t));
        if (_bgColorImage) _bgColorImage->SetColor(VEIL_COLOR.WithAlpha(Lerp(a0, a1, t)));
        co_await NextFrame();
    }

    _animStarted = false;
    if (show) {
        if (_closeWhenShown) {
            _closeWhenShown = false;
            InvokeMainCloseBtnClick();
        }
        co_return;
    }
    if (_bgColorImage) _bgColorImage->GetNode().SetActive(false);
    if (_needToHideParentCanvas && _helpCanvas) {
        _helpCanvas->SetActive(false);
    } else {
        panel.SetActive(false);
    }
}

bool HelpScreen::Hide() {
    if (_animStarted || !IsLive()) return false;
    StartRoutine(Show(false), "HelpScreen.Hide");
    return true;
}

bool HelpScreen::IsShown() const { return IsLive() && !_animStarted; }

void HelpScreen::InvokeMainCloseBtnClick() {
    if (!IsLive()) return;
    if (_animStarted) {
        // Still sliding: a close on the way up is carried out once the panel is up; one on the
        // way down is already being done. The countdown waits for the real close either way.
        if (_motionIsShow) _closeWhenShown = true;
        return;
    }
    if (Hide()) ResumeRound();
}

void HelpScreen::ResumeRound() {
    const std::shared_ptr<Game>& game = Game::instance;
    if (game && game->IsRoundInProgress() && _timer && _timer->IsLive()) _timer->PauseTimerWithDelay(false);
}

void HelpScreen::InvokeCloseBtnClick() {
    if (_youCanCloseBtn && _youCanCloseBtn->GetNode().ActiveInHierarchy()) _youCanCloseBtn->ClickEvent().Invoke();
    if (_youCantCloseBtn && _youCantCloseBtn->GetNode().ActiveInHierarchy()) _youCantCloseBtn->ClickEvent().Invoke();
}

}  // namespace wp
