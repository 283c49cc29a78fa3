/*
 * Sets up the turn screen from the state of the current match and then plays the round's score
 * count. OnEnable first lays out the screen as for a match not yet started, then changes it if a
 * round was played. The count runs through StartRoundOverAnimation, SetScores and the row's
 * TeamScoreAnimation, which reports back to AnimationIsFinished to move the mark.
 * _animationWasShown ties this together: it is set when the count starts, keeps a second showing
 * from repeating it, and is cleared by the buttons that leave the screen.
 */
#include "screens/StartGameScreen.h"

#include "audio/SfxSounds.h"
#include "menus/EndScoreLock.h"
#include "model/Game.h"
#include "model/Team.h"
#include "platform/engine/AnimationPlayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "round/GameplayController.h"
#include "screens/TeamScoreAnimation.h"
#include "ui/Navigator.h"

#include <string>

namespace wp {
namespace {

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

void SetShown(Button* button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

// Switches the picture's animation without hiding the picture itself.
void SetPlayer(Node* picture, bool on) {
    if (!picture) return;
    if (auto* player = picture->GetComponent<AnimationPlayer>()) player->SetEnabled(on);
}

// Takes the format by value, so the stored template keeps its placeholder for the next showing.
// The search resumes behind the inserted text: in "Go {team}!" with "Ann" the match is at 3 and
// the search goes on from 6. A name that itself contains "{team}" is thus not expanded again,
// which would loop forever.
std::string Fill(std::string format, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = format.find(placeholder); at != std::string::npos;
         at = format.find(placeholder, at + value.size())) {
        format.replace(at, placeholder.size(), value);
    }
    return format;
}

}  // namespace

void StartGameScreen::OnEnable() {
    // Recorded once, before the code below moves any row; recording again later would take the
    // moved places for the original ones. A missing row still adds an entry, so that indices match
    // the rows.
    if (_teamPositions.empty()) {
        for (Node* row : _teamInfo) _teamPositions.push_back(row ? row->LocalPosition() : Vec3{});
    }
    const std::shared_ptr<Game> game = Game::instance;
    if (!game) {
        ShowNothing();
        return;
    }
    // A new match starts with its count not yet shown, whatever the last match left.
    if (_shownGame.lock() != game) _animationWasShown = false;
    // Held weakly, so the screen does not keep a finished match alive. If that match is gone,
    // lock() gives null, which differs from the new match and counts as a change.
    _shownGame = game;

    SetActive(_letsStartImage, true);
    SetPlayer(_letsStartImage, true);
    SetActive(_scoreImage, false);
    SetPlayer(_scoreImage, false);
    SetShown(_playButton, true);
    SetShown(_nextTeamButton, false);
    SetShown(_seeResultsButton, false);
    SetShown(_refactorCardsButton, false);

    const Game::Teams& teams = game->GetTeams();
    const int t = static_cast<int>(teams.size());
    for (int i = 0; i < ROWS; ++i) {
        SetActive(_teamInfo[static_cast<std::size_t>(i)], i < t);
        if (i >= t) continue;
        if (Text* name = _teamNames[static_cast<std::size_t>(i)]) name->SetText(teams[static_cast<std::size_t>(i)]->GetName());
        if (Text* score = _teamScores[static_cast<std::size_t>(i)])
            score->SetText(std::to_string(teams[static_cast<std::size_t>(i)]->GetScore()));
    }
    const int p = static_cast<int>(_teamPositions.size());
    for (int j = 0; j < t && j < ROWS; ++j) {
        // Fills the slots from the end: with 4 slots and 2 teams, rows 0 and 1 take slots 2 and 3.
        // The order of the teams is kept and the free slots are the first ones.
        const int slot = p - t + j;
        if (_teamInfo[static_cast<std::size_t>(j)] && slot >= 0)
            _teamInfo[static_cast<std::size_t>(j)]->SetLocalPosition(_teamPositions[static_cast<std::size_t>(slot)]);
    }

    const bool played = Game::WasRoundPlayed();
    const int current = played && game->GetCurrTeam() ? game->GetCurrTeam()->GetIndex() : 0;
    const int next = game->GetNextTeam() ? game->GetNextTeam()->GetIndex() : 0;
    // Must come before StartRoundOverAnimation sets the flag. On the first showing after a round
    // the mark stays on the team that just played while its score counts; on a repeated showing
    // the count is over or under way, and the mark goes straight to the next team.
    MarkTeam(_animationWasShown ? next : current);
    UpdateCaptions(*game, played ? next : 0);

    if (played) {
        // Needs the row scores written above, because it replaces the playing team's new total
        // with the one before the round.
        StartRoundOverAnimation();
        SetActive(_letsStartImage, false);
        SetActive(_scoreImage, true);
        SetPlayer(_scoreImage, true);
        SetPlayer(_letsStartImage, false);
        if (_scoreText) _scoreText->SetText(std::to_string(game->GetLastRoundScore()));
        SetActive(_hideWhen0Points, game->GetLastRoundScore() != 0);
        SetShown(_playButton, false);
        SetShown(_nextTeamButton, true);
        SetShown(_refactorCardsButton, true);
        // A winner is announced when all teams have had their turn, so an earlier lead still
        // offers the next team.
        if (game->AllTeamsPlayed() && game->IsThereAWinner()) {
            SetShown(_nextTeamButton, false);
            SetShown(_seeResultsButton, true);
        }
    } else if (SfxSounds::instance) {
        SfxSounds::instance->PlayStartScreenSound();
    }
    // Stays last, since the branch above may have shown this button again.
    if (Game::CardsAreRefactored()) SetShown(_refactorCardsButton, false);
}

void StartGameScreen::ShowNothing() {
    // Shown without a match (nothing to list): no rows, no pictures, no button that would need one.
    for (Node* row : _teamInfo) SetActive(row, false);
    SetActive(_letsStartImage, false);
    SetActive(_scoreImage, false);
    SetShown(_playButton, false);
    SetShown(_nextTeamButton, false);
    SetShown(_seeResultsButton, false);
    SetShown(_refactorCardsButton, false);
    if (_endScoreText) _endScoreText->SetText("");
    _markedRow = -1;
}

// An index outside the team list gives an empty name instead of a read past its end.
void StartGameScreen::UpdateCaptions(const Game& game, int nextIndex) {
    const Game::Teams& teams = game.GetTeams();
    const std::string name = nextIndex >= 0 && nextIndex < static_cast<int>(teams.size())
                                 ? teams[static_cast<std::size_t>(nextIndex)]->GetName()
                                 : std::string();
    if (_playButtonText) _playButtonText->SetText(Fill(_playButtonFormat, "{team}", name));
    if (_nextTeamButtonText) _nextTeamButtonText->SetText(Fill(_nextTeamButtonFormat, "{team}", name));
    if (_endScoreText) _endScoreText->SetText(Fill(_endScoreFormat, "{score}", std::to_string(game.GetGameEndScore())));
}

// Goes through all rows, so marking one also removes the mark and the bold name from the others.
// An index that matches no row clears them all.
void StartGameScreen::MarkTeam(int m) {
    _markedRow = m;
    for (int k = 0; k < ROWS; ++k) {
        Node* row = _teamInfo[static_cast<std::size_t>(k)];
        if (!row) continue;
        if (auto* anim = row->GetComponent<TeamScoreAnimation>()) SetActive(anim->_background, k == m);
        if (Text* name = _teamNames[static_cast<std::size_t>(k)]) name->SetBold(k == m);
    }
}

void StartGameScreen::StartRoundOverAnimation() {
    if (_animationWasShown || !Game::instance) return;
    const auto team = Game::instance->GetCurrTeam();
    if (SfxSounds::instance) {
        // The sound follows the team's total, not the points of the round: a team going from 5 to
        // 5 still gets the scores sound.
        if (team && team->GetScore() != 0)
            SfxSounds::instance->PlayScoresScreenSound();
        else
            SfxSounds::instance->PlayZeroPointsSound();
    }
    _animationWasShown = true;
    // The row shows the total before the round until its count starts, not the new total first.
    if (team && team->GetIndex() < ROWS) {
        // With a new total of 17 after a round of 5, the row shows 12 until the count takes over.
        if (Text* score = _teamScores[static_cast<std::size_t>(team->GetIndex())])
            score->SetText(std::to_string(team->GetScore() - Game::instance->GetLastRoundScore()));
    }
    StartRoutine(SetScores(), "SetScores");
}

// Waits a frame, so the count starts after OnEnable has finished. The match is looked up again
// after the wait because it may have been closed meanwhile. The picture's animation is stopped on
// its own timer, independent of how long the count takes.
Routine StartGameScreen::SetScores() {
    co_await NextFrame();
    if (Game::instance) {
        const auto team = Game::instance->GetCurrTeam();
        Node* row = team && team->GetIndex() < ROWS ? _teamInfo[static_cast<std::size_t>(team->GetIndex())] : nullptr;
        if (auto* anim = row ? row->GetComponent<TeamScoreAnimation>() : nullptr) anim->AnimateScore(team->GetScore());
    }
    co_await WaitSeconds(ROUND_PICTURE_SECONDS);
    SetPlayer(_scoreImage, false);
}

void StartGameScreen::AnimationIsFinished() {
    // The count can end after the match was closed or the screen was hidden; the mark is then left
    // alone.
    if (!Game::instance || !GetNode().ActiveInHierarchy()) return;
    const auto next = Game::instance->GetNextTeam();
    if (next) MarkTeam(next->GetIndex());
}

void StartGameScreen::LetsStartButtonClicked() {
    GameplayController* controller = _gameplayController;
    // Captures the controller pointer rather than the screen, so the callback does not depend on
    // this object when Navigator runs it.
    const auto start = [controller] {
        if (controller) controller->StartLevel();
    };
    if (_gameplay)
        Navigator::Show(_navigator, *_gameplay, start);
    else
        start();
}

void StartGameScreen::NextTeamButtonClicked() {
    LetsStartButtonClicked();
    // Cleared so that the next round gets its own sound and count when the screen returns.
    _animationWasShown = false;
}

void StartGameScreen::SeeResultsButtonClicked() {
    ShowWinnerScreen();
    _animationWasShown = false;
}

void StartGameScreen::ShowWinnerScreen() {
    Navigator::Hide(_navigator, GetNode());
    if (winnerScreen) Navigator::Show(_navigator, *winnerScreen);
}

void StartGameScreen::YesButtonClickedFromWarningDialog() {
    Navigator::Hide(_navigator, GetNode());
    if (_warningDialog) Navigator::Hide(_navigator, *_warningDialog);
    // Leaving counts as the end of this showing, and the end score lock is released just as
    // ResultScreen::NewGame does.
    _animationWasShown = false;
    if (_settingsScreen) _settingsScreen->SetChangeScoreStatus(true);
}

void StartGameScreen::ShowResultButtons() {
    // Relies on the caller having checked that a match exists.
    const bool decided = Game::instance->IsThereAWinner();
    SetShown(_nextTeamButton, !decided);
    SetShown(_seeResultsButton, decided);
}

void StartGameScreen::EndScoreWasChanged() {
    // The settings can be opened with no match (from the menu) or over another screen.
    if (!Game::instance || !GetNode().ActiveInHierarchy()) return;
    const Game& game = *Game::instance;
    if (_endScoreText) _endScoreText->SetText(Fill(_endScoreFormat, "{score}", std::to_string(game.GetGameEndScore())));
    // Until all teams have played a round there is no choice to remake, and the buttons stay as
    // OnEnable set them.
    if (!Game::WasRoundPlayed() || !game.AllTeamsPlayed()) return;
    ShowResultButtons();
}

}  // namespace wp
