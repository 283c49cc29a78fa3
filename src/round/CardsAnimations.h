#pragma once
// The next-card animation of the round's stack: the finished top card drifts left and tilts
// while the cards under it grow into the places above; at its end the views jump back and the
// round controller shows the advanced contents.
//
// Screen data: attach it to the stack's node and set `_playableCard`, `_nextCard1`,
// `_nextCard2` (the nodes of the top, second and third Card) and `_nextCard3` (the fourth card
// element under them, which shows no words). `_playableCardSprite` (a picture path, may stay
// empty) is given to the Image of the second and third card nodes when an animation starts.
// `_gameplayController` is looked up in the scene when null.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <string>

namespace wp {

class Card;
class GameplayController;
class Node;

class CardsAnimations : public Component {
public:
    static constexpr float START_DELAY_SECONDS = 0.1f;  // before the cards move
    static constexpr float DURATION_SECONDS = 0.35f;    // of the move
    static constexpr float DRIFT_X = -10.0f;            // world units the top card moves along x

    Node* _playableCard = nullptr;   // the top card
    Node* _nextCard1 = nullptr;      // the second card
    Node* _nextCard2 = nullptr;      // the third card
    Node* _nextCard3 = nullptr;      // the fourth card element, without words
    std::string _playableCardSprite; // the card picture the second and third cards take
    Vec3 _playableCardPos;           // the top card's world position when the animation started
    Vec2 _playableCardSize;          // the top card's size when the animation started
    GameplayController* _gameplayController = nullptr;  // advances the stack at the end

    // A copy with the same settings, not animating.
    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

    // Starts the animation after the top card was finished (ignored while one runs).
    void StartNextCardAnimation();
    // Whether an animation is under way.
    bool IsAnimating() const { return _animation.IsRunning(); }

protected:
    void Start() override;

private:
    Routine NextCard();
    Card* CardOf(Node* node) const;

    RoutineHandle _animation;
};

}  // namespace wp
