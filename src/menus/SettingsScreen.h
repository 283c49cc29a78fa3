#pragma once
// The settings popup: the end score of a match, the sound and recording switches (with the
// microphone permission recording needs), the maker's pages, sharing and rating the game. It owns
// the process-wide sound switch and sets the match model's recording switch and microphone.
//
// Screen data: attach it to the popup's root node (kept inactive; activating it once at start-up
// loads the switches) and set the rows of score buttons with their colours, the two switches and
// their sprites, `_listenToRecordButton`, `_closeBtn`, `_closeActions` (what closing does to the
// popup: its hide animation), the platform services, the addresses, `_timer` (the round's
// countdown, resumed when the settings close over a paused round) and, once the turn screen
// exists, `_turnScreen` with `_endScoreWasChanged`. Bind each score button to OnSelectScore(i) by
// calling BindScoreButtons, the switches and links to their operations, and the close control
// and the back action to CloseButtonClicked.

#include "core/Color.h"
#include "menus/EndScoreLock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wp {

class Button;
class CanvasGroup;
class KeyValueStore;
class Node;
class Permissions;
class ShareSheet;
class Timer;
class UrlOpener;

class SettingsScreen final : public Component, public EndScoreLock {
public:
    static constexpr std::string_view RECORDING_IS_ENABLED = "com.quorvan.quorvan.RECORDING_IS_ENABLED";
    static constexpr std::string_view SOUNDS_ARE_ENABLED = "com.quorvan.quorvan.SOUNDS_ARE_ENABLED";
    // Set once a rate button was pressed (here or in the rate prompt); read by the rate prompt.
    static constexpr std::string_view RATE_BTN_WAS_CLICKED = "com.quorvan.RATE_BTN_WAS_CLICKED";
    static constexpr float LOCKED_SCORES_ALPHA = 0.3f;

    // The outgoing addresses, settings of the product.
    struct Addresses {
        std::string storePage;
        std::string facebook;
        std::string instagram;
        std::string youtube;
        std::string web;
        std::string shareLink;
        std::string mail;  // the bare address; "mailto:" is put in front when it is opened
    };

    // Sound effects are on; false until the screen is first created.
    static inline bool sSoundsAreOn = false;

    static constexpr int _minScore = 25;  // step between the end-score choices

    CanvasGroup* _scoresPanel = nullptr;       // holds `_scores`; dimmed and locked while a match runs
    std::vector<Button*> _scores;              // first row of choices: image with a child text
    std::vector<Color> _scoresBgColors;        // idle colour of each `_scores` button; one per choice
    std::vector<Button*> _scoresSettings;      // second row, index for index; never locked
    std::vector<Color> _scoresBgColorsSettings;
    Node* _scoresHint = nullptr;               // shown while `_scores` is usable
    Node* _scoresLockedNote = nullptr;         // shown while it is locked: where to change the score
    Color _selectedScoreColor{1.0f, 0.78f, 0.24f, 1.0f};
    Color _selectedScoreTextColor{0.09f, 0.08f, 0.18f, 1.0f};
    Node* _listenToRecordButton = nullptr;     // shown only while recording is on
    Node* _recordingOffHint = nullptr;         // in its place while recording is off
    std::string _switchOn;                     // sprite of a switch that is on
    std::string _switchOff;                    // sprite of a switch that is off
    Button* _switchBtn = nullptr;              // the recording switch
    Button* _switchSoundsBtn = nullptr;        // the sound switch
    Button* _closeBtn = nullptr;               // the close control
    Signal<> _closeActions;                    // the close control's own actions (the popup's hide)

    KeyValueStore* _store = nullptr;
    Permissions* _permissions = nullptr;
    UrlOpener* _urlOpener = nullptr;
    ShareSheet* _shareSheet = nullptr;
    Addresses _addresses;
    // The microphones the platform lists, first the default; empty when there are none.
    std::function<std::vector<std::string>()> _microphoneNames;
    Timer* _timer = nullptr;                   // the round's countdown
    Node* _turnScreen = nullptr;               // the turn screen, told of a new end score while shown
    std::function<void()> _endScoreWasChanged;

    SettingsScreen();
    ~SettingsScreen() override;
    std::unique_ptr<Component> Clone() const override;

    // Binds every score button of both rows to OnSelectScore with its index.
    void BindScoreButtons();

    // The `_scores` row usable and opaque (true), or at 30 % and inert (false).
    void SetChangeScoreStatus(bool canChange) override;
    // Stores the end score of choice `index` and hands it to a running match and the turn screen.
    void OnSelectScore(int index);
    // Flips the sound switch, then applies it.
    void SoundsSwitchBtnClicked();
    // Switches recording off, or on (asking for the microphone when it is not held).
    void RecordingSwitchButtonClicked();
    // The same as RecordingSwitchButtonClicked.
    void ChangeRecordingState();
    // Opens the maker's Facebook page.
    void OpenFbLink();
    // Opens the maker's Instagram page.
    void OpenInstaLink();
    // Opens the maker's YouTube channel.
    void OpenYoutubeLink();
    // Opens the maker's web page.
    void OpenWebLink();
    // Offers the game's share link to the share sheet.
    void ShareGame();
    // Opens a mail to the maker.
    void SendEmail();
    // Opens the game's store page and remembers that the game was rated.
    void RateApp();
    // Runs the close actions and lets a round paused under the settings run on after 0.2 s.
    void CloseButtonClicked();

    // The permission answers; they keep working after the popup was closed.
    void PermissionCallbacks_PermissionGranted(const std::string& permission);
    void PermissionCallbacks_PermissionDenied(const std::string& permission);
    // Whether a microphone request waits for the player's answer.
    bool IsPermissionRequestPending() const { return _permissionPending; }
    // Whether recording is on, as the switch shows it.
    static bool RecordingIsOn();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    bool StoredRecording() const;
    void UpdateScorePanel();
    void ApplySoundState();
    void EnableRecording();
    void DisableRecording();
    void ShowRecordingSwitch(bool on);
    void ShowSwitch(Button* button, bool on);
    void Open(const std::string& url, std::string_view event);

    bool _permissionPending = false;
    RoutineHandle _pendingResume;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace wp
