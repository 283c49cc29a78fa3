#pragma once
// The turn screen between the rounds of a match: the teams with their scores, the mark on the
// team in turn, the points of the last round with the count of the team's new total, and the
// start, next-team, review and see-results buttons; and the dialog that leaves the match.
//
// Screen data: attach it to the screen's root; every row carries a TeamScoreAnimation. Bind
// start -> LetsStartButtonClicked, next team -> NextTeamButtonClicked, see results ->
// SeeResultsButtonClicked, the dialog's yes -> YesButtonClickedFromWarningDialog. The settings
// call EndScoreWasChanged after a new end score was chosen.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace wp {

class AnimationPlayer;
class Button;
class EndScoreLock;
class Game;
class GameplayController;
class Navigator;
class Node;
class Text;

class StartGameScreen : public Component {
public:
    static constexpr int ROWS = 4;
    static constexpr float ROUND_PICTURE_SECONDS = 1.5f;  // the round picture's animation runs this long

    std::array<Node*, ROWS> _teamInfo{};
    std::array<Text*, ROWS> _teamNames{};
    std::array<Text*, ROWS> _teamScores{};
    std::vector<Vec3> _teamPositions;       // the row slots, recorded at the first showing
    Button* _playButton = nullptr;
    Button* _nextTeamButton = nullptr;
    Button* _seeResultsButton = nullptr;
    Button* _refactorCardsButton = nullptr;
    Node* _letsStartImage = nullptr;        // carries an AnimationPlayer
    Node* _scoreImage = nullptr;            // carries an AnimationPlayer
    Text* _scoreText = nullptr;
    Node* _hideWhen0Points = nullptr;
    Node* _warningDialog = nullptr;
    EndScoreLock* _settingsScreen = nullptr;  // null: no lock to release
    Node* winnerScreen = nullptr;
    Node* _gameplay = nullptr;
    GameplayController* _gameplayController = nullptr;
    Navigator* _navigator = nullptr;        // carries out the switches; null: at once
    bool _animationWasShown = false;

    // Texts with the names filled in by each showing: "{team}" and "{score}" are replaced.
    Text* _playButtonText = nullptr;
    std::string _playButtonFormat;
    Text* _nextTeamButtonText = nullptr;
    std::string _nextTeamButtonFormat;
    Text* _endScoreText = nullptr;
    std::string _endScoreFormat;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<StartGameScreen>(*this); }

    // The start button of the first round.
    void LetsStartButtonClicked();
    // The next-team button.
    void NextTeamButtonClicked();
    // The see-results button.
    void SeeResultsButtonClicked();
    // Hides this screen and shows the results.
    void ShowWinnerScreen();
    // The dialog's yes: leaves the match for the screen under this one.
    void YesButtonClickedFromWarningDialog();
    // The end score was changed in the settings: next team or see results is decided again.
    void EndScoreWasChanged();
    // Starts the sound and the count of the round just played, once per round.
    void StartRoundOverAnimation();
    // The count of the row has ended: the mark moves to the team whose turn comes next.
    void AnimationIsFinished();
    // The row that is marked now, or -1.
    int MarkedRow() const { return _markedRow; }

protected:
    void OnEnable() override;

private:
    Routine SetScores();
    void MarkTeam(int m);
    void ShowResultButtons();
    void ShowNothing();
    void UpdateCaptions(const Game& game, int nextIndex);

    std::weak_ptr<Game> _shownGame;  // the match of the last showing
    int _markedRow = -1;
};

}  // namespace wp
