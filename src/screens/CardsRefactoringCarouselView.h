#pragma once
// The review's carousel of the last round's cards. It lists the cards by the counting rule: from
// the first card on, each card is taken, and the list stops after the first card that is not
// fully guessed; the same rule gives the corrected points of the round.
//
// Screen data: a CarouselView of RefactoredCard cells; bind the review's confirming control to
// AcceptChanges.

#include "platform/engine/CarouselView.h"
#include "screens/CardData.h"

#include <memory>
#include <vector>

namespace wp {

class Game;

class CardsRefactoringCarouselView : public CarouselViewOf<CardData> {
public:
    // The next settling of a cell in the centre may play the swipe sound.
    static inline bool _sCanPlaySound = false;
    // The index of the centred item as last reported.
    static inline int sLastActiveIndex = 0;

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<CardsRefactoringCarouselView>(*this);
    }

    // The cards of `game`'s last round that the counting rule takes, in order.
    static std::vector<HistoryCard> CountedCards(const Game& game);
    // The guessed words of those cards: the round's corrected points.
    static int CountedScore(const Game& game);

    // Builds the items from the current match's round cards.
    void SetCardsInfo();
    // The handler of a change of the centred item.
    void Changed(int index);
    // Reports the corrected points of the round to the match.
    void AcceptChanges();
    // Rebuilds the items at the frame's fixed point (asked from a cell's own handler).
    void RebuildLater();

protected:
    void OnEnable() override;

private:
    bool _rebuildAsked = false;
};

}  // namespace wp
