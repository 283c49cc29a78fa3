/*
 * Runs the change from a finished card to the next as one routine. StartNextCardAnimation records
 * where the top card stands and starts NextCard, which locks touches, waits briefly, moves the
 * cards frame by frame and puts the nodes back. The nodes keep their roles throughout: only after
 * they are back does CardIsGuessed shift words and themes up by one card.
 */
#include "round/CardsAnimations.h"

#include "audio/SfxSounds.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/Tween.h"
#include "round/Card.h"
#include "round/GameplayController.h"

namespace wp {
namespace {

// Where a card stood before the animation moved it.
struct Placement {
    Node* node = nullptr;
    Vec3 position;
    Vec3 scale;

    // A null node gives an empty placement, on which the other methods do nothing, so NextCard
    // needs no checks for missing cards.
    static Placement Of(Node* node) {
        if (!node) return {};
        return {node, node->Position(), node->LocalScale()};
    }
    void PutAt(const Placement& other) const {
        if (!node || !other.node) return;
        node->SetPosition(other.position);
        node->SetLocalScale(other.scale);
    }
    void Restore() const { PutAt(*this); }
    // Moves from this placement towards a target by t, in x and y only; z becomes 0.
    void Towards(Vec3 targetPosition, Vec2 targetScale, float t) const {
        if (!node) return;
        const Vec2 scale = Lerp(this->scale.XY(), targetScale, t);
        const Vec2 position = Lerp(this->position.XY(), targetPosition.XY(), t);
        node->SetLocalScale({scale.x, scale.y, 0.0f});
        node->SetPosition({position.x, position.y, 0.0f});
    }
};

}  // namespace

std::unique_ptr<Component> CardsAnimations::Clone() const {
    auto copy = std::make_unique<CardsAnimations>(*this);
    // The running routine belongs to the original; without this reset the copy would not start out
    // idle.
    copy->_animation = {};
    return copy;
}

void CardsAnimations::RemapReferences(const CloneMap& map) {
    map.Remap(_playableCard);
    map.Remap(_nextCard1);
    map.Remap(_nextCard2);
    map.Remap(_nextCard3);
    map.Remap(_gameplayController);
}

void CardsAnimations::Start() {
    if (!_gameplayController) _gameplayController = GetScene().FindActive<GameplayController>();
}

Card* CardsAnimations::CardOf(Node* node) const { return node ? node->GetComponent<Card>() : nullptr; }

void CardsAnimations::StartNextCardAnimation() {
    if (IsAnimating() || !_playableCard) return;
    _playableCardPos = _playableCard->Position();
    _playableCardSize = _playableCard->Size();
    _animation = StartRoutine(NextCard(), "NextCard");
}

Routine CardsAnimations::NextCard() {
    Card* top = CardOf(_playableCard);
    Card* second = CardOf(_nextCard1);
    Card* third = CardOf(_nextCard2);
    // Touches are locked before the delay, so the finished card takes none while it waits to move.
    if (top) top->EnableTouches(false);
    if (second) second->EnableTouches(false);
    co_await WaitSeconds(START_DELAY_SECONDS);

    if (SfxSounds::instance) SfxSounds::instance->PlayCardSwipeSound();
    if (second) second->SetDarkIndex(0);
    if (third) third->SetDarkIndex(1);
    const Vec3 topRotation = _playableCard->LocalEulerAngles();
    // Saved before the cards move, because the movement interpolates from these values and the
    // restore returns to them.
    const Placement secondFrom = Placement::Of(_nextCard1);
    const Placement thirdFrom = Placement::Of(_nextCard2);
    const Placement fourthFrom = Placement::Of(_nextCard3);

    // However the animation ends, the views go back to their places with their darkness; the
    // stack then shows its contents by what the cards hold, not by where they stand.
    auto restoreViews = [=, this] {
        _playableCard->SetPosition(_playableCardPos);
        _playableCard->SetLocalEulerAngles({topRotation.x, topRotation.y, 0.0f});
        secondFrom.Restore();
        thirdFrom.Restore();
        fourthFrom.Restore();
        if (second) second->SetDarkIndex(1);
        if (third) third->SetDarkIndex(2);
    };
    // Covers a routine that is ended in mid-movement. The normal end dismisses the guard and
    // restores by hand, so that the views are back before CardIsGuessed changes their contents.
    ScopeGuard restore(restoreViews);

    if (!_playableCardSprite.empty()) {
        for (Node* node : {_nextCard1, _nextCard2})
            if (Image* image = node ? node->GetComponent<Image>() : nullptr) image->SetSprite(_playableCardSprite);
    }
    // The fourth element takes the third place at once, so that place is not left empty while the
    // third card moves up.
    fourthFrom.PutAt(thirdFrom);
    thirdFrom.PutAt(secondFrom);

    const Vec3 start = _playableCardPos;
    const Vec3 end{start.x + DRIFT_X, start.y, start.z};
    float elapsed = 0.0f;
    // Time is added before t is computed, so the last pass reaches the end exactly: with frames of
    // 0.1 s, elapsed runs 0.1, 0.2, 0.3, 0.4 and the last t is clamped to 1.
    while (elapsed <= DURATION_SECONDS) {
        elapsed += DeltaTime();
        const float t = Clamp01(elapsed / DURATION_SECONDS);
        _playableCard->SetPosition(Lerp(start, end, t));
        Vec3 euler = _playableCard->LocalEulerAngles();
        // Adds the whole elapsed time, not the frame's share, so the tilt speeds up: the four
        // frames above add 0.1 + 0.2 + 0.3 + 0.4 = 1.0.
        euler.z += elapsed;
        _playableCard->SetLocalEulerAngles(euler);
        secondFrom.Towards(_playableCardPos, {1.0f, 1.0f}, t);
        thirdFrom.Towards(secondFrom.position, secondFrom.scale.XY(), t);
        co_await NextFrame();
    }

    restore.Dismiss();
    restoreViews();
    if (_gameplayController) _gameplayController->CardIsGuessed();
    // Once the round is over the new top card stays untouchable.
    if (top) top->EnableTouches(_gameplayController && _gameplayController->IsRoundRunning());
    if (second) second->EnableTouches(false);
}

}  // namespace wp
