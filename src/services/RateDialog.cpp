#include "services/RateDialog.h"

#include "audio/SfxSounds.h"
#include "core/KeyValueStore.h"
#include "menus/SettingsScreen.h"
#include "platform/engine/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "ui/ButtonsAnim.h"
#include "ui/Navigator.h"
#include "ui/PopupAnimation.h"

namespace wp {

static_assert(RateDialog::RATE_BTN_WAS_CLICKED == SettingsScreen::RATE_BTN_WAS_CLICKED,
              "the prompt reads the key the settings' rate action writes");

RateDialog::RateDialog() = default;
RateDialog::~RateDialog() = default;

std::unique_ptr<Component> RateDialog::Clone() const {
    auto copy = std::make_unique<RateDialog>();
    copy->_laterBtn = _laterBtn;
    copy->_anim = _anim;
    copy->_rateButton = _rateButton;
    copy->_resultScreen = _resultScreen;
    copy->_chooseTeamsCanvas = _chooseTeamsCanvas;
    copy->_themesChooseCanvas = _themesChooseCanvas;
    copy->_settings = _settings;
    copy->_store = _store;
    copy->_navigator = _navigator;
    copy->_newGame = _newGame;
    copy->_showMainMenu = _showMainMenu;
    return copy;
}

void RateDialog::RemapReferences(const CloneMap& map) {
    map.Remap(_laterBtn);
    map.Remap(_anim);
    map.Remap(_rateButton);
}

void RateDialog::OnEnable() {
    if (_inLaterPath) return;  // the later actions never bring the prompt back
    if (_anim) _anim->SetEnabled(false);
    if (!_store || !_store->HasKey(RATE_BTN_WAS_CLICKED)) {
        if (_anim) _anim->SetEnabled(true);  // the entrance
        return;
    }
    _inLaterPath = true;
    if (_laterBtn) _laterBtn->ClickEvent().Invoke();
    _inLaterPath = false;
    // Nothing of it is drawn meanwhile: the node is hidden at a fixed point of the frame, never
    // in the middle of its own showing.
    if (_anim && _anim->_popup) _anim->_popup->SetLocalScale({0.0f, 0.0f, 0.0f});
    if (_anim && _anim->_background) _anim->_background->SetColor(PopupAnimation::VEIL_COLOR);
    Close(&GetNode());
}

void RateDialog::RateButtonClicked() {
    if (_ratePending) return;  // one rating per prompt: a second press would end the match twice
    ButtonsAnim* anim = _rateButton ? _rateButton->GetComponent<ButtonsAnim>() : nullptr;
    if (!anim || !anim->IsLive()) {
        RatePath();
        return;
    }
    _ratePending = true;
    std::weak_ptr<char> alive = _alive;
    std::shared_ptr<void> done(nullptr, [this, alive](void*) {
        if (alive.lock()) _ratePending = false;
    });
    anim->CallOnClickWhenBtnWillBeReleased([this, alive, done] {
        if (alive.lock()) RatePath();
    });
}

void RateDialog::RatePath() {
    if (SfxSounds::instance) SfxSounds::instance->PlayBtnClickedSound();
    if (_newGame) _newGame();
    Close(_resultScreen);
    Close(_chooseTeamsCanvas);
    Close(_themesChooseCanvas);
    // The store page opens once the screens are closed, in order with their switches.
    std::weak_ptr<char> alive = _alive;
    auto finish = [this, alive] {
        if (!alive.lock()) return;
        if (_settings) _settings->RateApp();
        if (_anim) _anim->Hide();
        if (_showMainMenu) _showMainMenu();
    };
    Navigator::Later(_navigator, finish);
}

void RateDialog::Close(Node* screen) {
    if (!screen) return;
    Navigator::Hide(_navigator, *screen);
}

}  // namespace wp
