#pragma once
// The results screen that ends a match: every team with its final score in entry order, the
// winner or the joint winners by name with the winner picture, the winner sound, and the
// new-game button that closes the match.
//
// Screen data: attach it to the screen's root; bind new game -> NewGame (then the screen data's
// own switch to the next screen) and the back action -> BackButtonClicked.

#include "platform/engine/Component.h"

#include <array>
#include <memory>

namespace wp {

class Button;
class EndScoreLock;
class Node;
class Text;

class ResultScreen : public Component {
public:
    static constexpr int ROWS = 4;

    std::array<Node*, ROWS> _teams{};
    std::array<Text*, ROWS> _teamNamesResult{};
    std::array<Text*, ROWS> _teamScoresResult{};
    Node* _oneWinnerText = nullptr;
    Node* _moreThanOneWinnerText = nullptr;
    std::array<Text*, ROWS> _winnersTeamTexts{};
    Node* _winnerImage = nullptr;
    std::array<Node*, ROWS> _winnerImagePositions{};  // entry w - 1 for w winners
    Button* _newGameButton = nullptr;
    EndScoreLock* _settingsScreen = nullptr;          // null: no lock to release

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ResultScreen>(*this); }

    // Ends the match: the end score can be chosen again and no match is current.
    void NewGame();
    // The back action: exactly what pressing the new-game button does.
    void BackButtonClicked();
    // The number of teams sharing the top score at the last showing (0: nothing shown).
    int WinnersCount() const { return _winners; }

protected:
    void OnEnable() override;

private:
    int _winners = 0;
};

}  // namespace wp
