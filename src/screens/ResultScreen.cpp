/*
 * Works out the results each time the screen is enabled. OnEnable reads the current match, fills
 * the rows in entry order, then takes a sorted copy to count the teams tied at the top and name
 * them. That count drives the captions, the place of the picture and WinnersCount. The match must
 * therefore still be current when the screen opens; NewGame clears it afterwards.
 */
#include "screens/ResultScreen.h"

#include "audio/SfxSounds.h"
#include "menus/EndScoreLock.h"
#include "model/AnalyticsEvents.h"
#include "model/AnalyticsLog.h"
#include "model/Game.h"
#include "model/ModelServices.h"
#include "model/Team.h"
#include "platform/engine/Button.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"

#include <string>

namespace wp {
namespace {

void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

void ResultScreen::OnEnable() {
    // Reset first, so that the early return below leaves 0 rather than the count of an earlier
    // showing.
    _winners = 0;
    const Game* game = Game::instance.get();
    if (!game || game->GetTeams().empty()) {
        // Nothing to announce without a match; nothing is logged either.
        for (Node* row : _teams) SetActive(row, false);
        for (Text* winner : _winnersTeamTexts) SetActive(winner ? &winner->GetNode() : nullptr, false);
        SetActive(_oneWinnerText, false);
        SetActive(_moreThanOneWinnerText, false);
        SetActive(_winnerImage, false);
        return;
    }
    if (SfxSounds::instance) SfxSounds::instance->PlayWinnerSound();
    for (Node* row : _teams) SetActive(row, true);
    // Entry order, with the totals of the match itself (a count on the turn screen may still
    // have been showing a lower number).
    const Game::Teams& teams = game->GetTeams();
    const int t = static_cast<int>(teams.size());
    for (int j = 0; j < ROWS; ++j) {
        // With 3 teams, row 3 is hidden here, before teams[3] could be read out of range.
        if (j >= t) {
            SetActive(_teams[static_cast<std::size_t>(j)], false);
            continue;
        }
        const Team& team = *teams[static_cast<std::size_t>(j)];
        if (Text* name = _teamNamesResult[static_cast<std::size_t>(j)]) name->SetText(team.GetName());
        if (Text* score = _teamScoresResult[static_cast<std::size_t>(j)]) score->SetText(std::to_string(team.GetScore()));
    }
    const Game::Teams sorted = game->GetSortedTeams();
    // Counts the run of equal scores at the front of the sorted list. With 30, 30 and 25, the
    // first pair matches and w becomes 2, then 30 against 25 stops the loop. A single team gives
    // 1.
    int w = 1;
    while (w < t && sorted[static_cast<std::size_t>(w - 1)]->GetScore() == sorted[static_cast<std::size_t>(w)]->GetScore()) ++w;
    _winners = w;
    SetActive(_oneWinnerText, w == 1);
    SetActive(_moreThanOneWinnerText, w != 1);
    SetActive(_winnerImage, true);
    // Two winners use entry 1. More winners than rows have no entry, and the picture then stays
    // where it was.
    Node* marker = w <= ROWS ? _winnerImagePositions[static_cast<std::size_t>(w - 1)] : nullptr;
    if (_winnerImage && marker) _winnerImage->SetPosition(marker->Position());
    for (int k = 0; k < ROWS; ++k) {
        Text* text = _winnersTeamTexts[static_cast<std::size_t>(k)];
        if (!text) continue;
        text->GetNode().SetActive(k < w);
        if (k < w) text->SetText(sorted[static_cast<std::size_t>(k)]->GetName());
    }
    if (AnalyticsLog* analytics = ModelServices::Current().analytics) {
        analytics->LogEvent(AnalyticsEvents::GAME_COMPLETED);
        // sorted[0] exists because an empty team list returned early.
        analytics->LogEvent(AnalyticsEvents::WINNER_SCORE, AnalyticsEvents::AVERAGE_SCORE_PARAM_NAME,
                            static_cast<std::int32_t>(sorted[0]->GetScore()));
    }
}

void ResultScreen::NewGame() {
    if (_settingsScreen) _settingsScreen->SetChangeScoreStatus(true);
    Game::SetCurrentGame(nullptr);
}

void ResultScreen::BackButtonClicked() {
    // Fires the button's own click event instead of calling NewGame, so that whatever else is
    // bound to the button runs as well. Without a button nothing happens.
    if (_newGameButton) _newGameButton->ClickEvent().Invoke();
}

}  // namespace wp
