#pragma once
// One card cell of the review carousel: the card's icon, colour and numbered words with their
// guessed marks; the centred cell is drawn full size, its neighbours smaller, shaded and tilted.
// A touch on a word toggles its mark.
//
// Screen data: the cell template carries it; `_words[i]` is the text of word slot i, whose
// parent node holds the mark's Image; `_wordButtons[i]` is the control of slot i (bound to
// WordClicked(i) by the cell itself, so that every copy of the template binds its own).

#include "platform/engine/CarouselCell.h"
#include "model/CardWords.h"
#include "screens/CardData.h"

#include <memory>
#include <vector>

namespace wp {

class Button;
class CardsRefactoringCarouselView;
class Image;
class Node;
class Text;

class RefactoredCard : public CarouselCellOf<CardData> {
public:
    static constexpr float SIDE_SCALE = 0.85f;
    static constexpr float TILT_DEGREES = 3.0f;
    static constexpr double CENTRE_TOLERANCE = 1.5e-5;

    Image* _typeIcon = nullptr;
    Image* _typeBgColor = nullptr;
    std::vector<Text*> _words;
    std::vector<Button*> _wordButtons;
    Node* _darkImage = nullptr;
    CardWords _currentWords;
    CardsRefactoringCarouselView* _carouselView = nullptr;
    int direction = 1;
    float lastPosition = 0.5f;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RefactoredCard>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Shows the card of `item`.
    void UpdateContent(const CardData& item) override;
    // Places the cell for `position` and draws it centred or at the side.
    void UpdatePosition(float position) override;
    // The word of slot `index` was touched: its mark flips and the carousel is rebuilt.
    void WordClicked(int index);

protected:
    void Awake() override;

private:
    CardsRefactoringCarouselView* Carousel();
    void ClearTilt();
};

}  // namespace wp
