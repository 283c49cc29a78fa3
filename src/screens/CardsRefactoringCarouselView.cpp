/*
 * Turns the last round's cards into carousel items and reports the points recounted from them.
 * CountedCards feeds both the list and the score, so the two follow the same rule. SetCardsInfo
 * rebuilds the items on enabling or through RebuildLater, while AcceptChanges recounts from the
 * match when called.
 */
#include "screens/CardsRefactoringCarouselView.h"

#include "model/Game.h"
#include "platform/engine/Scene.h"

namespace wp {

std::vector<HistoryCard> CardsRefactoringCarouselView::CountedCards(const Game& game) {
    std::vector<HistoryCard> taken;
    for (const HistoryCard& card : game.GetRoundCards()) {
        // Added before the test, so the card that ends the list still scores: cards with 4 of 4, 2
        // of 4 and 4 of 4 words guessed give 6.
        taken.push_back(card);
        if (!AllWordsGuessed(card._words)) break;
    }
    return taken;
}

int CardsRefactoringCarouselView::CountedScore(const Game& game) {
    int score = 0;
    for (const HistoryCard& card : CountedCards(game)) score += CountGuessedWords(card._words);
    return score;
}

void CardsRefactoringCarouselView::OnEnable() { SetCardsInfo(); }

void CardsRefactoringCarouselView::SetCardsInfo() {
    _rebuildAsked = false;
    std::vector<CardData> items;
    if (Game::instance) {
        for (HistoryCard& card : CountedCards(*Game::instance)) items.emplace_back(std::move(card));
    }
    // The active index is clamped to the items left; a card that moves into the centre that
    // way was not swiped to, so it brings no swipe sound.
    const bool couldPlay = _sCanPlaySound;
    UpdateContents(std::move(items));
    _sCanPlaySound = couldPlay;
    sLastActiveIndex = ActiveIndex();
    SetChangeHandler([this](int index) { Changed(index); });
}

void CardsRefactoringCarouselView::Changed(int index) {
    sLastActiveIndex = index;
    _sCanPlaySound = true;
}

void CardsRefactoringCarouselView::AcceptChanges() {
    if (!Game::instance) return;
    Game::instance->ScoreChanged(CountedScore(*Game::instance));
}

void CardsRefactoringCarouselView::RebuildLater() {
    if (_rebuildAsked || !HasNode()) return;
    _rebuildAsked = true;
    GetScene().Defer([this] {
        // SetCardsInfo clears the flag, so a rebuild made in the meantime turns this call into
        // nothing.
        if (_rebuildAsked) SetCardsInfo();
    });
}

}  // namespace wp
