#pragma once
// The score count of one team row of the turn screen: after a round the row's score text
// counts up from the total before the round to the new total, one point per step.

#include "platform/engine/Component.h"

#include <memory>

namespace wp {

class Node;
class StartGameScreen;
class Text;

class TeamScoreAnimation : public Component {
public:
    static constexpr float START_HOLD_SECONDS = 0.3f;  // the starting value stays this long first
    static constexpr float END_HOLD_SECONDS = 0.5f;    // the total stays this long at the end
    static constexpr float SLOW_STEP_SECONDS = 0.08f;  // step when fewer than 10 points to start from
    static constexpr float FAST_STEP_SECONDS = 0.05f;
    static constexpr int FAST_FROM = 10;

    Text* _scoreText = nullptr;           // the row's score text
    Node* _background = nullptr;          // the row's background, shown on the marked team
    StartGameScreen* _screen = nullptr;   // told when the count has ended

    std::unique_ptr<Component> Clone() const override { return std::make_unique<TeamScoreAnimation>(*this); }

    // The counting routine up to `score`, the team's new total.
    Routine ScoreAnimation(int score);
    // Starts ScoreAnimation(score).
    void AnimateScore(int score);
    // Shows the row's background: the row is marked.
    void SetCurrTeam();
};

}  // namespace wp
