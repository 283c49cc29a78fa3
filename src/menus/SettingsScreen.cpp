/*
 * Keeps three settings, the end score, sound and recording, in step between the key-value store,
 * the static switches other code can read, and the controls on screen. Awake loads the switches,
 * Start shows and applies them again, and each press writes the store and redraws what it changed.
 * Switching recording on may first wait for the player's answer to a permission request. Closing
 * runs the popup's own actions and then may schedule the paused countdown, which reopening the
 * popup cancels.
 */
#include "menus/SettingsScreen.h"

#include "audio/SfxSounds.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "model/AnalyticsEvents.h"
#include "model/AnalyticsLog.h"
#include "model/Game.h"
#include "model/ModelServices.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "platform/system/Permissions.h"
#include "platform/system/ShareSheet.h"
#include "platform/system/UrlOpener.h"
#include "round/Timer.h"

#include <utility>

namespace wp {
namespace {

void LogEvent(std::string_view event) {
    if (AnalyticsLog* analytics = ModelServices::Current().analytics) analytics->LogEvent(event);
}

void SetImageColor(Button* button, Color color) {
    if (!button) return;
    if (auto* image = button->GetNode().GetComponent<Image>()) image->SetColor(color);
}

void SetTextColor(Button* button, Color color) {
    if (!button) return;
    if (auto* text = button->GetNode().GetComponentInChildren<Text>(true)) text->SetColor(color);
}

}  // namespace

SettingsScreen::SettingsScreen() = default;
SettingsScreen::~SettingsScreen() = default;

// Copies field by field and leaves out what belongs to one instance: the copy starts with empty
// `_closeActions`, no permission request pending, no resume waiting and its own `_alive` token.
// Sharing the token would let callbacks of a destroyed screen run as long as its copy lived. A new
// field must be added here by hand to be carried over.
std::unique_ptr<Component> SettingsScreen::Clone() const {
    auto copy = std::make_unique<SettingsScreen>();
    copy->_scoresPanel = _scoresPanel;
    copy->_scores = _scores;
    copy->_scoresBgColors = _scoresBgColors;
    copy->_scoresSettings = _scoresSettings;
    copy->_scoresBgColorsSettings = _scoresBgColorsSettings;
    copy->_scoresHint = _scoresHint;
    copy->_scoresLockedNote = _scoresLockedNote;
    copy->_selectedScoreColor = _selectedScoreColor;
    copy->_selectedScoreTextColor = _selectedScoreTextColor;
    copy->_listenToRecordButton = _listenToRecordButton;
    copy->_recordingOffHint = _recordingOffHint;
    copy->_switchOn = _switchOn;
    copy->_switchOff = _switchOff;
    copy->_switchBtn = _switchBtn;
    copy->_switchSoundsBtn = _switchSoundsBtn;
    copy->_closeBtn = _closeBtn;
    copy->_store = _store;
    copy->_permissions = _permissions;
    copy->_urlOpener = _urlOpener;
    copy->_shareSheet = _shareSheet;
    copy->_addresses = _addresses;
    copy->_microphoneNames = _microphoneNames;
    copy->_timer = _timer;
    copy->_turnScreen = _turnScreen;
    copy->_endScoreWasChanged = _endScoreWasChanged;
    return copy;
}

bool SettingsScreen::RecordingIsOn() { return Game::sRecordingIsEnabled; }

// A missing store or key reads as off, so recording has to be chosen by the player.
bool SettingsScreen::StoredRecording() const { return _store && _store->GetInt(RECORDING_IS_ENABLED, 0) != 0; }

void SettingsScreen::Awake() {
    // Sound is the opposite case: it is on unless a 0 was stored.
    sSoundsAreOn = !_store || _store->GetInt(SOUNDS_ARE_ENABLED, 1) != 0;
    Game::sRecordingIsEnabled = StoredRecording();
    // A microphone permission taken back in the system's settings since the last run leaves
    // recording off rather than recording silence.
    if (Game::sRecordingIsEnabled && _permissions && !_permissions->IsGranted(MICROPHONE_PERMISSION)) {
        Log::Info("SETTINGS__ the microphone permission is no longer held; recording is switched off");
        DisableRecording();
    }
    ShowRecordingSwitch(Game::sRecordingIsEnabled);
    UpdateScorePanel();
}

void SettingsScreen::BindScoreButtons() {
    // The length of `_scoresBgColors` is the number of choices; buttons beyond it get no action,
    // and either row may be shorter.
    for (std::size_t i = 0; i < _scoresBgColors.size(); ++i) {
        const int index = static_cast<int>(i);
        if (i < _scores.size() && _scores[i]) _scores[i]->ClickEvent().Add([this, index] { OnSelectScore(index); });
        if (i < _scoresSettings.size() && _scoresSettings[i])
            _scoresSettings[i]->ClickEvent().Add([this, index] { OnSelectScore(index); });
    }
}

void SettingsScreen::OnEnable() {
    // Opened again before a resume asked by the last close was due: the round stays paused.
    _pendingResume.Stop();
}

// Runs after Awake, so a switch-off made there for a lost permission is already in the store and
// is what gets read here.
void SettingsScreen::Start() {
    ShowRecordingSwitch(StoredRecording());
    Game::sRecordingIsEnabled = StoredRecording();
    UpdateScorePanel();
    ApplySoundState();
}

void SettingsScreen::SetChangeScoreStatus(bool canChange) {
    // Without a panel the hint and the locked note keep their state too.
    if (!_scoresPanel) return;
    _scoresPanel->SetAlpha(canChange ? 1.0f : LOCKED_SCORES_ALPHA);
    _scoresPanel->SetInteractable(canChange);
    if (_scoresHint) _scoresHint->SetActive(canChange);
    if (_scoresLockedNote) _scoresLockedNote->SetActive(!canChange);
}

// Marks the stored end score in both rows and gives the other buttons their idle colours. A stored
// 75 gives 75 / 25 - 1 = 2, the third choice; 0 gives -1, which marks none, as does a multiple
// beyond the last choice.
void SettingsScreen::UpdateScorePanel() {
    const int stored = _store ? _store->GetInt(Game::SCORE_PREF, Game::DEFAULT_END_SCORE) : Game::DEFAULT_END_SCORE;
    // Only a stored score that is one of the choices marks one: 30 is no choice, not 25.
    const int chosen = stored % _minScore == 0 ? stored / _minScore - 1 : -1;
    for (std::size_t i = 0; i < _scoresBgColors.size(); ++i) {
        Button* first = i < _scores.size() ? _scores[i] : nullptr;
        Button* second = i < _scoresSettings.size() ? _scoresSettings[i] : nullptr;
        if (static_cast<int>(i) == chosen) {
            SetImageColor(first, _selectedScoreColor);
            SetImageColor(second, _selectedScoreColor);
            // Only the first row changes its text colour; the second shows the choice by its image
            // alone.
            SetTextColor(first, _selectedScoreTextColor);
        } else {
            SetImageColor(first, _scoresBgColors[i]);
            SetTextColor(first, Color::White());
            if (i < _scoresBgColorsSettings.size()) SetImageColor(second, _scoresBgColorsSettings[i]);
        }
    }
}

// Index 2 stands for 25 * 3 = 75. The score is stored before the match and the turn screen are
// told, so whatever they read from the store is already the new value.
void SettingsScreen::OnSelectScore(int index) {
    const int score = _minScore * (index + 1);
    if (_store) _store->SetInt(Game::SCORE_PREF, score);
    Log::Debug("SETTINGS__ end score = " + std::to_string(score));
    if (Game::instance) {
        Game::instance->EndScoreChanged();
        // The turn screen re-decides its buttons only for a running match it is showing.
        if (_turnScreen && _turnScreen->ActiveInHierarchy() && _endScoreWasChanged) _endScoreWasChanged();
    }
    UpdateScorePanel();
}

void SettingsScreen::SoundsSwitchBtnClicked() {
    sSoundsAreOn = !sSoundsAreOn;
    ApplySoundState();
}

// Also called from Start, so the store holds an explicit value after the first start, even if the
// player never touches the switch.
void SettingsScreen::ApplySoundState() {
    ShowSwitch(_switchSoundsBtn, sSoundsAreOn);
    if (!sSoundsAreOn && SfxSounds::instance) SfxSounds::instance->StopAllSounds();
    if (_store) _store->SetInt(SOUNDS_ARE_ENABLED, sSoundsAreOn ? 1 : 0);
}

void SettingsScreen::RecordingSwitchButtonClicked() {
    // The stored value decides the direction of the press, not the static flag.
    if (StoredRecording()) {
        DisableRecording();
        return;
    }
    if (!_permissions || _permissions->IsGranted(MICROPHONE_PERMISSION)) {
        EnableRecording();
        return;
    }
    // The prompt is open: a second press asks nothing more.
    if (_permissionPending) return;
    // Set before the request goes out: an answer arriving during the call itself then clears it,
    // where setting it afterwards would leave later presses blocked.
    _permissionPending = true;
    // The request may outlive this screen. `_alive` goes with the screen, so lock() then yields
    // null and the answer is dropped before `this` is used.
    std::weak_ptr<char> alive = _alive;
    _permissions->Request(
        MICROPHONE_PERMISSION,
        [this, alive](const std::string& permission) {
            if (alive.lock()) PermissionCallbacks_PermissionGranted(permission);
        },
        [this, alive](const std::string& permission) {
            if (alive.lock()) PermissionCallbacks_PermissionDenied(permission);
        });
}

void SettingsScreen::ChangeRecordingState() { RecordingSwitchButtonClicked(); }

// An answer for another permission leaves the pending flag as it is. The analytics event is logged
// here and not in EnableRecording, so it counts grants from the prompt, not every switch-on.
void SettingsScreen::PermissionCallbacks_PermissionGranted(const std::string& permission) {
    if (permission != MICROPHONE_PERMISSION) return;
    _permissionPending = false;
    EnableRecording();
    LogEvent(AnalyticsEvents::AUDIO_RECORD_ENABLED);
}

// A refusal also writes the off state, so the switch, the store and the flag agree again.
void SettingsScreen::PermissionCallbacks_PermissionDenied(const std::string& permission) {
    if (permission != MICROPHONE_PERMISSION) return;
    _permissionPending = false;
    DisableRecording();
}

void SettingsScreen::EnableRecording() {
    if (_microphoneNames) {
        const std::vector<std::string> names = _microphoneNames();
        // With no microphone listed, the name set earlier stays; an empty one is logged as
        // "default".
        if (!names.empty()) Game::sAudioSourceName = names.front();
    }
    if (_store) _store->SetInt(RECORDING_IS_ENABLED, 1);
    ShowRecordingSwitch(true);
    Game::sRecordingIsEnabled = true;
    Log::Debug("SETTINGS__ recording on, microphone = " +
               (Game::sAudioSourceName.empty() ? std::string("default") : Game::sAudioSourceName));
}

void SettingsScreen::DisableRecording() {
    if (_store) _store->SetInt(RECORDING_IS_ENABLED, 0);
    ShowRecordingSwitch(false);
    Game::sRecordingIsEnabled = false;
    Log::Debug("SETTINGS__ recording off");
}

void SettingsScreen::ShowRecordingSwitch(bool on) {
    ShowSwitch(_switchBtn, on);
    if (_listenToRecordButton) _listenToRecordButton->SetActive(on);
    if (_recordingOffHint) _recordingOffHint->SetActive(!on);
}

void SettingsScreen::ShowSwitch(Button* button, bool on) {
    if (!button) return;
    if (auto* image = button->GetNode().GetComponent<Image>()) image->SetSprite(on ? _switchOn : _switchOff);
}

// The event records the press: it is logged even when there is no opener.
void SettingsScreen::Open(const std::string& url, std::string_view event) {
    if (_urlOpener) _urlOpener->Open(url);
    LogEvent(event);
}

void SettingsScreen::OpenFbLink() { Open(_addresses.facebook, AnalyticsEvents::OPEN_FB_BTN_CLICKED); }

void SettingsScreen::OpenInstaLink() { Open(_addresses.instagram, AnalyticsEvents::OPEN_INSTA_BTN_CLICKED); }

void SettingsScreen::OpenYoutubeLink() { Open(_addresses.youtube, AnalyticsEvents::OPEN_YOUTUBE_BTN_CLICKED); }

void SettingsScreen::OpenWebLink() { Open(_addresses.web, AnalyticsEvents::OPEN_WEB_BTN_CLICKED); }

void SettingsScreen::ShareGame() {
    if (_shareSheet) _shareSheet->Share(_addresses.shareLink);
    LogEvent(AnalyticsEvents::SHARE_GAME_BTN_CLICKED);
}

void SettingsScreen::SendEmail() { Open("mailto:" + _addresses.mail, AnalyticsEvents::SEND_EMAIL_BTN_CLICKED); }

void SettingsScreen::RateApp() {
    if (_urlOpener) _urlOpener->Open(_addresses.storePage);
    if (_store) _store->SetInt(RATE_BTN_WAS_CLICKED, 1);
    LogEvent(AnalyticsEvents::RATE_BTN_CLICKED);
}

void SettingsScreen::CloseButtonClicked() {
    // The close actions run first, so the checks below see the round and the countdown as those
    // actions leave them.
    _closeActions.Invoke();
    // Only a countdown that the settings left paused is resumed; one that runs is left alone,
    // so a close never starts a second recording segment over a running one.
    const Game* game = Game::instance.get();
    // The last condition covers a second press during the delay: the countdown still stands then,
    // and without it a second resume would be started.
    if (game && game->IsRoundInProgress() && _timer && _timer->IsLive() && !_timer->IsRunning() &&
        _timer->GetRemainingTime() > 0.0f && !_pendingResume.IsRunning()) {
        // The routine is started on the timer, not on this popup, which the close actions are
        // meant to hide. The handle is kept so that OnEnable can stop it.
        _pendingResume = _timer->StartRoutine(_timer->WaitForDialogsAnim(false), "WaitForDialogsAnim");
    }
}

}  // namespace wp
