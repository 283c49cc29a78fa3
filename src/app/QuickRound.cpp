/*
 * Runs a match from a single button: a press creates the current Game if there is none, shows the
 * round screen and starts a level on its controller. The match lives in Game, not here, so later
 * presses go on with the same teams and scores, which OnEnable reads back for the score line.
 */
#include "app/QuickRound.h"

#include "core/Log.h"
#include "model/Game.h"
#include "model/Team.h"
#include "model/ThemesTypeInfo.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "round/GameplayController.h"

#include <utility>

namespace wp {

QuickRound::QuickRound(RoundScreen::Parts round, std::vector<std::shared_ptr<ThemesTypeInfo>> themes,
                       std::vector<std::string> teamNames, Text* scoreLine, std::string noThemesNotice)
    : _round(round),
      _themes(std::move(themes)),
      _teamNames(std::move(teamNames)),
      _scoreLine(scoreLine),
      _noThemesNotice(std::move(noThemesNotice)) {}

void QuickRound::PlayButtonClicked() {
    if (_themes.empty()) {
        // A button that does nothing looks broken; the player is told why.
        Log::Error("QUICK_ROUND__ no theme to play: the theme records could not be read");
        if (_scoreLine) _scoreLine->SetText(_noThemesNotice);
        return;
    }
    if (!Game::GameIsStarted()) {
        Game::Teams teams;
        for (std::size_t i = 0; i < _teamNames.size(); ++i) {
            teams.push_back(std::make_shared<Team>(_teamNames[i], static_cast<int>(i)));
        }
        // The themes are copied, not moved, because later presses and OnEnable still check
        // _themes.
        Game::SetCurrentGame(std::make_shared<Game>(std::move(teams), _themes));
    }
    _round.root->SetActive(true);
    _round.controller->StartLevel();
}

void QuickRound::OnEnable() {
    if (!_scoreLine) return;
    if (_themes.empty()) {
        _scoreLine->SetText(_noThemesNotice);
        return;
    }
    std::string line;
    if (Game::GameIsStarted()) {
        for (const auto& team : Game::instance->GetTeams()) {
            if (!line.empty()) line += "   ·   ";
            // Two teams give "Team 1: 2   ·   Team 2: 0"; before the first match the line stays
            // empty and clears the text.
            line += team->GetName() + ": " + std::to_string(team->GetScore());  // "Team 1  2" reads as one name
        }
    }
    _scoreLine->SetText(line);
}

}  // namespace wp
