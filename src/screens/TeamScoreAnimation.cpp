/*
 * Runs the score count as a coroutine that rebuilds the old total from the last round's points,
 * steps to the new one and then tells the screen.
 */
#include "screens/TeamScoreAnimation.h"

#include "model/Game.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "screens/StartGameScreen.h"

#include <string>

namespace wp {

Routine TeamScoreAnimation::ScoreAnimation(int score) {
    const int lastRound = Game::instance ? Game::instance->GetLastRoundScore() : 0;
    int v = score - lastRound;
    if (_scoreText) _scoreText->SetText(std::to_string(v));
    co_await WaitSeconds(START_HOLD_SECONDS);
    // Chosen once from the starting value: 8 to 11 keeps the slow step throughout.
    const float step = v < FAST_FROM ? SLOW_STEP_SECONDS : FAST_STEP_SECONDS;
    // A corrected round can lower the total: the count then steps down.
    const int direction = v <= score ? 1 : -1;
    for (;;) {
        // Tested before stepping, so a round of 0 points just passes both holds and still reports
        // its end.
        if (v == score) {
            if (_scoreText) _scoreText->SetText(std::to_string(score));
            co_await WaitSeconds(END_HOLD_SECONDS);
            if (_screen) _screen->AnimationIsFinished();
            co_return;
        }
        if (_scoreText) _scoreText->SetText(std::to_string(v));
        co_await WaitSeconds(step);
        v += direction;
    }
}

void TeamScoreAnimation::AnimateScore(int score) { StartRoutine(ScoreAnimation(score), "ScoreAnimation"); }

void TeamScoreAnimation::SetCurrTeam() {
    if (_background) _background->SetActive(true);
}

}  // namespace wp
