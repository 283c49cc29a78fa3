#pragma once
// The team entry screen: two to four team rows with name inputs, the add and remove buttons,
// the repeated-names warning, and the play button that creates the match and opens the turn
// screen.
//
// Screen data: attach it to the screen's root and set every field while the screen is hidden;
// bind add -> AddTeamButtonClicked, each row's remove -> RemoveTeamClicked(row), each input's
// change -> NameChanges(row), play -> PlayButtonClicked. `_addTeamsButtonAnim` is the component
// through which the add button's presses come (its press animation); switching it off makes the
// button ignore presses.

#include "platform/engine/Component.h"
#include "core/Color.h"
#include "platform/engine/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wp {

class Button;
class EndScoreLock;
class Image;
class Navigator;
class Node;
class TextInput;
class ThemeSelection;

class AddTeamsScreen : public Component {
public:
    static constexpr int MAX_TEAMS_COUNT = 4;
    // The longest team name in code points; the name inputs are limited to it.
    static constexpr int NAME_SYMBOLS_COUNT = 25;
    static constexpr float ZOOM_SECONDS = 0.2f;
    static constexpr float MOVE_SECONDS = 0.2f;
    static constexpr float DIMMED_ALPHA = 0.45f;

    Node* _firstTeam = nullptr;
    Node* _secondTeam = nullptr;
    Node* _thirdTeam = nullptr;
    Node* _forthTeam = nullptr;
    std::vector<Node*> _teams;                        // the four rows, built at setup
    std::array<TextInput*, MAX_TEAMS_COUNT> _teamNames{};
    std::vector<Button*> _removeBtns;                 // all shown or all hidden together
    Image* _addTeamsButton = nullptr;                 // its alpha tells whether it can be used
    Component* _addTeamsButtonAnim = nullptr;         // the add button's press gate
    Node* _buttonsPanel = nullptr;                    // add and play, under the last row
    Node* _repeatedNamesWarning = nullptr;
    Node* _noThemesWarning = nullptr;                 // shown when no theme is switched on
    EndScoreLock* _settingsScreen = nullptr;          // null: no lock to set
    ThemeSelection* _themeSelection = nullptr;
    Node* _startGameScreen = nullptr;                 // the turn screen
    Navigator* _navigator = nullptr;                  // shows the turn screen; null: at once

    std::int32_t _teamsCount = 2;
    float _diffBetweenTeamsYPos = 0.0f;
    Color _defaultTextColor;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<AddTeamsScreen>(*this); }

    // The add button: shows the next row and slides the button panel down one row.
    void AddTeamButtonClicked();
    // The remove button of row `index`: the names under it move up and the last row goes.
    void RemoveTeamClicked(int index);
    // Row `index`'s name changed: warns when its name repeats another row's.
    void NameChanges(int index);
    // The play button: checks the names, creates the match and opens the turn screen.
    void PlayButtonClicked();
    // Hides the warnings (their close control).
    void CloseWarningClicked();

    // The name typed in row `row`, possibly empty.
    std::string TypedName(int row) const;
    // The placeholder shown while row `row` is empty.
    std::string DefaultName(int row) const;
    // The typed name, or the default one when nothing is typed.
    std::string EffectiveName(int row) const;
    // Whether the panel is sliding after an add.
    bool IsPanelMoving() const { return _panelMoving; }

protected:
    void Awake() override;

private:
    void UpdatePanelBtns();
    void SetAddButtonActive(bool on);
    float MeasureRowSpacing() const;
    bool NameRepeats(int row) const;
    Routine ZoomTeamNamePanel(Node* teamName);
    Routine MoveButtonsPanel(Node* buttonsPanel, Vec3 from, Vec3 to);

    bool _panelMoving = false;
    bool _shiftingNames = false;
};

}  // namespace wp
