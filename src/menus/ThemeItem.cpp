/*
 * Runs one row of the theme list. SetInfo fills the visuals and reads the switch from the store; a
 * click flips that flag, writes it back and redraws the sprite. The list above the row is looked
 * up in the node tree at click time, both to count the themes that are on and to open a
 * description. The count and the switch stay hidden, and switch clicks are ignored, until the
 * appear routine reaches the row or the first show has already been played.
 */
#include "menus/ThemeItem.h"

#include "core/KeyValueStore.h"
#include "menus/ThemeItemsGenerator.h"
#include "menus/ThemesChooseScreenAppearingAnimation.h"
#include "model/CardPackageType.h"
#include "model/ThemesTypeInfo.h"
#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"

#include <utility>

namespace wp {

void ThemeItem::RemapReferences(const CloneMap& map) {
    map.Remap(_infoButton);
    map.Remap(_iconImage);
    map.Remap(_nameText);
    map.Remap(_totalLevelsCount);
    map.Remap(_switchBtn);
    map.Remap(_switchButton);
    map.Remap(_animationPlayer);
}

std::string ThemeItem::EnabledKey(const ThemesTypeInfo& theme) {
    // The prefix and the package type's name are joined with nothing between them. Changing either
    // one moves the switch to a new key, where a theme that is not kept on reads as off.
    return std::string(ENABLED_PREF) + std::string(CardPackageTypeName(theme.GetPackageType()));
}

void ThemeItem::SetInfo(std::shared_ptr<ThemesTypeInfo> theme) {
    _themeType = std::move(theme);
    if (!_themeType) return;
    const ThemesTypeInfo& info = *_themeType;
    GetNode().SetName(std::string(CardPackageTypeName(info.GetPackageType())));
    if (_iconImage) _iconImage->SetSprite(info.GetThemeIcon());
    if (_nameText) _nameText->SetText(info.GetPackageDescriptionInfo()._name);
    if (_totalLevelsCount) _totalLevelsCount->SetText(std::to_string(info.GetTotalCardsCount()) + _cardsSuffix);
    const std::string key = EnabledKey(info);
    if (_store) {
        // Written before the read below, so a kept-on theme comes up as on even when 0 was stored
        // for it.
        if (info.IsKeptOn()) _store->SetInt(key, 1);
        _isEnabled = _store->GetInt(key, 0) == 1;
    }
    ShowSwitch();
}

void ThemeItem::SwitchButtonClicked() {
    // A row still bare would toggle a switch nobody can see.
    if (!_appeared || !_themeType) return;
    ThemeItemsGenerator* generator = GetNode().GetComponentInParent<ThemeItemsGenerator>();
    // Counted before the flip: with a count of 1 and this row on, this row is that one and the
    // click is dropped; with 2 it may go off. Without a list above the row the count is 0, so the
    // row toggles freely.
    const size_t selected = generator ? generator->GetSelectedPackagesTypes().size() : 0;
    if (selected == 1 && _isEnabled) return;
    _isEnabled = !_isEnabled;
    if (_store) _store->SetInt(EnabledKey(*_themeType), _isEnabled ? 1 : 0);
    ShowSwitch();
}

void ThemeItem::OpenInfoClicked() {
    if (ThemeItemsGenerator* generator = GetNode().GetComponentInParent<ThemeItemsGenerator>()) {
        if (_themeType) generator->OpenDescription(*_themeType);
    }
}

void ThemeItem::Awake() {
    if (_infoButton) _infoButton->ClickEvent().Add([this] { OpenInfoClicked(); });
    if (_switchButton) _switchButton->ClickEvent().Add([this] { SwitchButtonClicked(); });
}

void ThemeItem::OnEnable() {
    if (_animationPlayer) _animationPlayer->SetEnabled(false);
    // Once the first show has set the flag, rows made by a later refresh skip the hidden state and
    // take clicks at once.
    _appeared = ThemesChooseScreenAppearingAnimation::_sAlreadyShown;
    if (_appeared) {
        Reveal();
        return;
    }
    if (_totalLevelsCount) _totalLevelsCount->GetNode().SetActive(false);
    if (_switchBtn) _switchBtn->SetAlpha(0.0f);
}

Routine ThemeItem::ShowItem(ThemeItem* item, float delay) {
    if (item->_animationPlayer) item->_animationPlayer->SetEnabled(false);
    co_await WaitSeconds(delay);
    item->Reveal();
    item->_appeared = true;
    if (item->_animationPlayer) {
        item->_animationPlayer->SetEnabled(true);
        item->_animationPlayer->Play(APPEAR_STATE);
    }
}

void ThemeItem::ShowItemInPackageScreen(ThemeItem* item, float delay) {
    if (!item || !item->IsLive()) return;
    // Ends a wait still pending on this row, so a second call restarts the delay instead of
    // revealing the row twice.
    item->_appearRoutine.Stop();
    item->_appearRoutine = item->StartRoutine(item->ShowItem(item, delay), "ShowItem");
}

void ThemeItem::Reveal() {
    if (_totalLevelsCount) _totalLevelsCount->GetNode().SetActive(true);
    if (_switchBtn) _switchBtn->SetAlpha(1.0f);
}

void ThemeItem::ShowSwitch() {
    if (_switchBtn) _switchBtn->SetSprite(_isEnabled ? _switchOnSprite : _switchOffSprite);
}

}  // namespace wp
