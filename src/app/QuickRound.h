#pragma once
// Theme selection's play button while the game has no team entry and turn screen yet: it plays
// a match of the two default teams on the themes the theme data keeps switched on, one round
// per press, the turn passing at each new round; its screen shows the scores between rounds
// when it is given a line for them.

#include "app/round/RoundScreen.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace wp {

class Text;
class ThemesTypeInfo;

class QuickRound final : public Component {
public:
    // Plays rounds on `round` (built with this component's node as its turn screen) with
    // teams named `teamNames` on `themes`; `scoreLine` shows the scores between rounds, or
    // `noThemesNotice` when there is no theme to play.
    QuickRound(RoundScreen::Parts round, std::vector<std::shared_ptr<ThemesTypeInfo>> themes,
               std::vector<std::string> teamNames, Text* scoreLine, std::string noThemesNotice);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<QuickRound>(*this); }

    // The play button: creates the match the first time, then shows the round screen and
    // starts the next round; without a theme it says so instead.
    void PlayButtonClicked();

protected:
    // Each return to its screen shows the current scores (or that no theme can be played).
    void OnEnable() override;

private:
    RoundScreen::Parts _round;
    std::vector<std::shared_ptr<ThemesTypeInfo>> _themes;
    std::vector<std::string> _teamNames;
    Text* _scoreLine;
    std::string _noThemesNotice;
};

}  // namespace wp
