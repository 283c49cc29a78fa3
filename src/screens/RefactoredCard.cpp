/*
 * Fills and places one recycled carousel cell. UpdateContent stores the words of the card it
 * draws, and WordClicked later looks up the touched slot in that same list, so the two must stay
 * in step. UpdatePosition turns a position into a look: 0.5 is the centre, anything else a side
 * cell. The carousel's static sound flag is shared by the cells and decides whether a settling
 * card is heard.
 */
#include "screens/RefactoredCard.h"

#include "audio/SfxSounds.h"
#include "model/Word.h"
#include "platform/engine/Button.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "screens/CardsRefactoringCarouselView.h"

#include <cmath>
#include <string>

namespace wp {

// Cloning copies the pointers as they are, so they still aim at the template's nodes until this
// swaps them for the copy's own.
void RefactoredCard::RemapReferences(const CloneMap& map) {
    map.Remap(_typeIcon);
    map.Remap(_typeBgColor);
    for (Text*& word : _words) map.Remap(word);
    for (Button*& button : _wordButtons) map.Remap(button);
    map.Remap(_darkImage);
    _carouselView = nullptr;  // found again among the copy's parents
}

void RefactoredCard::Awake() {
    for (std::size_t i = 0; i < _wordButtons.size(); ++i) {
        if (!_wordButtons[i]) continue;
        // The slot number is captured by value, because the loop variable is gone when a click
        // arrives.
        const int index = static_cast<int>(i);
        _wordButtons[i]->ClickEvent().Add([this, index] { WordClicked(index); });
    }
    Carousel();
}

// Looks the carousel up on first use and keeps the result; while none is found, the next call
// searches again.
CardsRefactoringCarouselView* RefactoredCard::Carousel() {
    if (!_carouselView && HasNode()) _carouselView = GetNode().GetComponentInParent<CardsRefactoringCarouselView>();
    return _carouselView;
}

void RefactoredCard::ClearTilt() {
    const Vec3 angles = GetNode().LocalEulerAngles();
    GetNode().SetLocalEulerAngles({angles.x, angles.y, 0.0f});
}

void RefactoredCard::UpdateContent(const CardData& item) {
    const HistoryCard& c = item._card;
    if (_typeIcon) _typeIcon->SetSprite(c._iconSprite);
    if (_typeBgColor) _typeBgColor->SetColor(c._bgColor);
    // Kept for WordClicked, which gets just a slot number.
    _currentWords = c._words;
    for (std::size_t i = 0; i < _words.size(); ++i) {
        Text* text = _words[i];
        if (!text) continue;
        const Word* word = i < c._words.size() ? c._words[i].get() : nullptr;
        // A guessed word is written in the guessed text colour, which reads on its fill.
        text->SetColor(word && word->IsGuessed() ? c._selectedTextColor : c._textColor);
        // Slots count from 0 but the list reads from 1: slot 2 shows "3. " and its word. A slot
        // without a word gets empty text and a disabled mark, which wipes what the previous card
        // left there.
        text->SetText(word ? std::to_string(i + 1) + ". " + word->GetWord() : std::string());
        Node* slot = text->GetNode().Parent();
        Image* mark = slot ? slot->GetComponent<Image>() : nullptr;
        if (mark) {
            mark->SetColor(c._selectedColor);
            mark->SetEnabled(word && word->IsGuessed());
        }
    }
    ClearTilt();
}

void RefactoredCard::UpdatePosition(float position) {
    CarouselCell::UpdatePosition(position);
    // Must be worked out before lastPosition is overwritten below. Moving from 0.2 to 0.3 gives 1
    // and a tilt of 3 degrees, moving back gives -1 and -3 degrees, and an unchanged position
    // gives 0, so the side cell stands upright.
    direction = lastPosition < position ? 1 : (lastPosition > position ? -1 : 0);
    Node& node = GetNode();
    if (std::fabs(static_cast<double>(position) - 0.5) <= CENTRE_TOLERANCE) {
        CardsRefactoringCarouselView* carousel = Carousel();
        if (carousel && !carousel->IsDragging() && CardsRefactoringCarouselView::_sCanPlaySound) {
            // Once per settling: the next settle needs a new change of the active card.
            CardsRefactoringCarouselView::_sCanPlaySound = false;
            if (SfxSounds::instance) SfxSounds::instance->PlayCardSwipeSound();
        }
        node.SetLocalScale({1.0f, 1.0f, 1.0f});
        ClearTilt();
        if (_darkImage) _darkImage->SetActive(false);
    } else {
        node.SetLocalScale({SIDE_SCALE, SIDE_SCALE, SIDE_SCALE});
        const Vec3 angles = node.LocalEulerAngles();
        node.SetLocalEulerAngles({angles.x, angles.y, static_cast<float>(direction) * TILT_DEGREES});
        if (_darkImage) _darkImage->SetActive(true);
    }
    lastPosition = position;
}

void RefactoredCard::WordClicked(int index) {
    // Only a word: a blank line of the card file or a slot past its words does nothing.
    if (index < 0 || index >= static_cast<int>(_currentWords.size()) || !_currentWords[static_cast<std::size_t>(index)])
        return;
    // Cleared before the rebuild is requested, since UpdatePosition plays the swipe sound for a
    // centred cell while this flag is set.
    CardsRefactoringCarouselView::_sCanPlaySound = false;
    _currentWords[static_cast<std::size_t>(index)]->OnSelect();
    if (CardsRefactoringCarouselView* carousel = Carousel()) carousel->RebuildLater();
}

}  // namespace wp
