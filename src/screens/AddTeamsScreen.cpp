/*
 * Runs the team entry screen: rows appear and disappear as `_teamsCount` moves between two and
 * four, and the entered names become the teams of a new match. `_teams` and `_teamNames` share
 * their indexes, and the rows in play are the first `_teamsCount` of them. Awake fills `_teams`,
 * so it has to run before the add and remove handlers. `_panelMoving` holds off both handlers
 * during a slide, and the slide's end refreshes the buttons. Play checks the names, then the
 * themes, and only then replaces the current match.
 */
#include "screens/AddTeamsScreen.h"

#include "core/Log.h"
#include "menus/EndScoreLock.h"
#include "menus/ThemeSelection.h"
#include "model/AnalyticsEvents.h"
#include "model/AnalyticsLog.h"
#include "model/CardPackageType.h"
#include "model/Game.h"
#include "model/ModelServices.h"
#include "model/Team.h"
#include "model/ThemesTypeInfo.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/Text.h"
#include "platform/engine/TextInput.h"
#include "platform/engine/Tween.h"
#include "ui/Navigator.h"

#include <cctype>
#include <string>

namespace wp {
namespace {

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

std::string LowerCase(std::string_view name) {
    std::string lower(name);
    // tolower is undefined for negative values other than EOF, so each byte passes through
    // unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

void AddTeamsScreen::Awake() {
    SetActive(_repeatedNamesWarning, false);
    SetActive(_noThemesWarning, false);
    SetActive(_firstTeam, true);
    SetActive(_secondTeam, true);
    SetActive(_thirdTeam, false);
    SetActive(_forthTeam, false);
    // The first row's colour stands for all rows; NameChanges paints it back on the rows in play.
    if (_teamNames[0] && _teamNames[0]->TextComponent()) _defaultTextColor = _teamNames[0]->TextComponent()->GetColor();
    _teams = {_firstTeam, _secondTeam, _thirdTeam, _forthTeam};
    _diffBetweenTeamsYPos = MeasureRowSpacing();
    for (Button* remove : _removeBtns) {
        if (remove) remove->GetNode().SetActive(false);
    }
    // No match is current from here until Play installs the new one.
    Game::SetCurrentGame(nullptr);
}

float AddTeamsScreen::MeasureRowSpacing() const {
    // Measured where it is used, so that a fitting of the rows made after set-up counts.
    if (!_firstTeam || !_secondTeam) return 0.0f;
    // Positive when the first row lies above the second: y values of 300 and 180 give 120.
    return _firstTeam->Position().y - _secondTeam->Position().y;
}

// `row` is not checked here and must lie in 0 to 3; a missing input reads as an empty name.
std::string AddTeamsScreen::TypedName(int row) const {
    const TextInput* input = _teamNames[static_cast<std::size_t>(row)];
    return input ? input->GetText() : std::string();
}

std::string AddTeamsScreen::DefaultName(int row) const {
    const TextInput* input = _teamNames[static_cast<std::size_t>(row)];
    return input && input->Placeholder() ? input->Placeholder()->GetText() : std::string();
}

std::string AddTeamsScreen::EffectiveName(int row) const {
    std::string typed = TypedName(row);
    return typed.empty() ? DefaultName(row) : typed;
}

void AddTeamsScreen::AddTeamButtonClicked() {
    // With four rows shown, `_teams[4]` would be past the end, so only the buttons are refreshed.
    if (_teamsCount > 3) {
        UpdatePanelBtns();
        return;
    }
    if (_panelMoving) return;
    SetAddButtonActive(false);
    // The count is also the index of the next hidden row: with two rows shown, `_teams[2]` is the
    // third.
    Node* row = _teams[static_cast<std::size_t>(_teamsCount)];
    _diffBetweenTeamsYPos = MeasureRowSpacing();
    if (row) {
        row->SetActive(true);
        StartRoutine(ZoomTeamNamePanel(row), "ZoomTeamNamePanel");
    }
    // Raised before the slide starts, because UpdatePanelBtns reads the new count when the panel
    // lands.
    _teamsCount += 1;
    if (_buttonsPanel) {
        const Vec3 from = _buttonsPanel->Position();
        const Vec3 to{from.x, from.y - _diffBetweenTeamsYPos, from.z};
        StartRoutine(MoveButtonsPanel(_buttonsPanel, from, to), "MoveButtonsPanel");
    }
}

Routine AddTeamsScreen::ZoomTeamNamePanel(Node* teamName) {
    // Read before the scale is zeroed, since this is the size to grow back to.
    const Vec3 target = teamName->LocalScale();
    // Left at its full size when the screen is hidden halfway.
    ScopeGuard finish([teamName, target] { teamName->SetLocalScale(target); });
    teamName->SetLocalScale({0.0f, 0.0f, 0.0f});
    float elapsed = 0.0f;
    while (elapsed <= ZOOM_SECONDS) {
        elapsed += DeltaTime();
        // The clamp makes the last step land exactly on the target: with frames of 0.15 s the
        // fractions are 0.75, then 1 instead of 1.5.
        teamName->SetLocalScale(Lerp(Vec3{0.0f, 0.0f, 0.0f}, target, Clamp01(elapsed / ZOOM_SECONDS)));
        co_await NextFrame();
    }
}

Routine AddTeamsScreen::MoveButtonsPanel(Node* buttonsPanel, Vec3 from, Vec3 to) {
    _panelMoving = true;
    // Ended early (the screen hidden mid-slide), the panel still lands and the add button works.
    ScopeGuard land([this, buttonsPanel, to] {
        buttonsPanel->SetPosition(to);
        _panelMoving = false;
        UpdatePanelBtns();
    });
    float elapsed = 0.0f;
    while (elapsed <= MOVE_SECONDS) {
        elapsed += DeltaTime();
        buttonsPanel->SetPosition(Lerp(from, to, Clamp01(elapsed / MOVE_SECONDS)));
        co_await NextFrame();
    }
    co_await NextFrame();
}

// Two rows: add only. Three rows: add and remove. Four rows: remove only, with the add button
// dimmed.
void AddTeamsScreen::UpdatePanelBtns() {
    for (Button* remove : _removeBtns) {
        if (remove) remove->GetNode().SetActive(_teamsCount > 2);
    }
    SetAddButtonActive(true);
    float alpha = 1.0f;
    if (_teamsCount == MAX_TEAMS_COUNT) {
        SetAddButtonActive(false);
        alpha = DIMMED_ALPHA;
    }
    if (_addTeamsButton) _addTeamsButton->SetColor(_addTeamsButton->GetColor().WithAlpha(alpha));
}

void AddTeamsScreen::SetAddButtonActive(bool on) {
    if (_addTeamsButtonAnim) _addTeamsButtonAnim->SetEnabled(on);
}

void AddTeamsScreen::RemoveTeamClicked(int index) {
    // Two rows are the fewest; and while the panel slides after an add its target is fixed, so a
    // remove then would leave it one row too low.
    if (_teamsCount <= 2 || _panelMoving) return;
    if (index < 0 || index >= _teamsCount) return;
    _diffBetweenTeamsYPos = MeasureRowSpacing();
    _teamsCount -= 1;
    // After the decrement, `n` is the index of the last row that was in play, the one to be
    // hidden.
    const int n = _teamsCount;
    // The names moving up are not edits of the players: no repeat check on them.
    _shiftingNames = true;
    ScopeGuard shifted([this] { _shiftingNames = false; });
    // With A, B, C, D and index 1 removed, row 1 takes C and row 2 takes D. The bound of 3 keeps
    // `p + 1` inside the array; the last row's leftover name is cleared below.
    for (int p = index; p < 3 && p <= n; ++p) {
        TextInput* to = _teamNames[static_cast<std::size_t>(p)];
        // The typed name moves, not the effective one, so an unnamed row stays empty and shows the
        // placeholder of its new place.
        if (to) to->SetText(TypedName(p + 1));
    }
    SetActive(_teams[static_cast<std::size_t>(n)], false);
    // Hidden rows are emptied so that a later add does not bring back an old name.
    for (int p = n; p < MAX_TEAMS_COUNT; ++p) {
        if (TextInput* input = _teamNames[static_cast<std::size_t>(p)]) input->SetText("");
    }
    if (_buttonsPanel) {
        Vec3 at = _buttonsPanel->Position();
        // The panel jumps up at once, without a routine, which is why the buttons are refreshed
        // directly below.
        at.y += _diffBetweenTeamsYPos;
        _buttonsPanel->SetPosition(at);
    }
    UpdatePanelBtns();
}

// Compares exact text among the rows in play, so "Red" and "red" count as different names.
bool AddTeamsScreen::NameRepeats(int row) const {
    const std::string name = EffectiveName(row);
    for (int i = 0; i < _teamsCount; ++i) {
        if (i != row && EffectiveName(i) == name) return true;
    }
    return false;
}

void AddTeamsScreen::NameChanges(int index) {
    if (_shiftingNames || index < 0 || index >= _teamsCount) return;
    for (int i = 0; i < _teamsCount; ++i) {
        TextInput* input = _teamNames[static_cast<std::size_t>(i)];
        if (input && input->TextComponent()) input->TextComponent()->SetColor(_defaultTextColor);
    }
    // Effective names on both sides, as Play compares them: a name typed equal to the default
    // name of an empty row would make two teams of the same name.
    if (NameRepeats(index)) SetActive(_repeatedNamesWarning, true);
}

void AddTeamsScreen::CloseWarningClicked() {
    SetActive(_repeatedNamesWarning, false);
    SetActive(_noThemesWarning, false);
}

void AddTeamsScreen::PlayButtonClicked() {
    // Checked again for every row, because the shifting of names in RemoveTeamClicked skips the
    // check in NameChanges.
    for (int i = 0; i < _teamsCount; ++i) {
        if (NameRepeats(i)) {
            SetActive(_repeatedNamesWarning, true);
            return;
        }
    }
    // Without a theme selection the set is empty, which ends in the no-themes warning.
    Game::Themes themes = _themeSelection ? _themeSelection->GetSelectedPackagesTypes() : Game::Themes{};
    if (themes.empty()) {
        // A match without a theme could deal no card; the players are told to switch one on.
        Log::Error("TEAMS_ no theme is switched on; no match is created");
        SetActive(_noThemesWarning, true);
        return;
    }
    Game::Teams teams;
    for (int i = 0; i < _teamsCount; ++i) teams.push_back(std::make_shared<Team>(EffectiveName(i), i));
    Log::Debug("TEAMS_ count = " + std::to_string(teams.size()));
    // Counted before `teams` is moved into the match; the analytics below still need the number.
    const auto teamsCount = teams.size();
    Game::SetCurrentGame(std::make_shared<Game>(std::move(teams), themes));

    if (_startGameScreen) Navigator::Show(_navigator, *_startGameScreen);
    if (_settingsScreen) _settingsScreen->SetChangeScoreStatus(false);

    AnalyticsLog* analytics = ModelServices::Current().analytics;
    // The match has already started by now, so missing analytics only skips the reports.
    if (!analytics) return;
    analytics->LogEvent(AnalyticsEvents::GAME_STARTED);
    analytics->LogEvent(AnalyticsEvents::TEAMS_COUNT, AnalyticsEvents::TEAM_PARAM_NAME, std::to_string(teamsCount));
    // The packs are reported only for a combination of two or more, joined by underscores: "Easy"
    // and "Hard" would give "easy_hard".
    if (themes.size() >= 2) {
        std::string packs;
        for (const auto& theme : themes) {
            if (!packs.empty()) packs += "_";
            packs += LowerCase(CardPackageTypeName(theme->GetPackageType()));
        }
        analytics->LogEvent(AnalyticsEvents::SELECTED_PACKS, AnalyticsEvents::PACK_PARAM_NAME, packs);
    }
}

}  // namespace wp
