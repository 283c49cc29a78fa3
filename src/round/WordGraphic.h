#pragma once
// One word place of a card: the label "n. word" and the highlight behind it; a touch on the top
// card marks the word as guessed or removes the mark. A marked word differs in three ways, to be
// seen across a table: the highlight fills the place, the text takes the guessed text colour,
// and a tick shows. While a finger holds the place it shrinks a little and the highlight shows
// faintly, so the touch is seen before it is lifted.
//
// Screen data: attach it to the place's node, below the node of its Card. Set `_cardWord` (the
// label) and optionally `_tick` (shown on a marked word). `_bgColorImage` (the highlight)
// defaults to the Image on the place's own node; when hidden it keeps its rectangle (alpha 0),
// so the whole place stays touchable. The place takes touches itself (no Button needed).
// `_card` is found among the enclosing nodes when null.

#include "core/Color.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace wp {

class Card;
class Image;
class Text;
class Word;

class WordGraphic : public Component {
public:
    static constexpr float PRESSED_SCALE = 0.97f;       // the place's size while held
    static constexpr float PRESSED_HIGHLIGHT = 0.35f;   // the highlight's opacity while held

    Text* _cardWord = nullptr;             // the label showing the word
    Text* _tick = nullptr;                 // the tick of a marked word
    std::string _word;                     // the label's content: position, ". " and the word
    bool _selected = false;                // the guessed highlight is shown
    Image* _bgColorImage = nullptr;        // the highlight behind the word
    std::shared_ptr<Word> _logicWord;      // the word shown here; null for an empty place
    Card* _card = nullptr;                 // the card this place belongs to
    bool _canTouch = true;                 // touches are accepted

    std::unique_ptr<Component> Clone() const override { return std::make_unique<WordGraphic>(*this); }
    void RemapReferences(const CloneMap& map) override;
    unsigned PointerInterests() const override { return kPointerPress; }

    // Shows `word` at 0-based position `index` ("3. apple") in `wordTextColor`, unmarked, with a
    // highlight of `selectedColor`; marked, the text takes `selectedTextColor`.
    void SetWordInfo(int index, std::shared_ptr<Word> word, Color selectedColor, Color wordTextColor,
                     Color selectedTextColor);
    // As above, the text of a marked word keeping `wordTextColor`.
    void SetWordInfo(int index, std::shared_ptr<Word> word, Color selectedColor, Color wordTextColor);
    // Empties the place (no word, label cleared, highlight hidden); the card hides it.
    void ClearWordInfo();
    // A touch on the place: toggles the word's mark and tells the card.
    void OnSelect();
    // Whether touches are accepted; a place that stops taking them is no longer held.
    void EnableTouches(bool enable);
    // Whether a finger holds the place (shown pressed).
    bool IsPressed() const { return _pressed; }
    // Whether the word shown is guessed (false for an empty place).
    bool IsGuessed() const;
    // The word shown, or null.
    const std::shared_ptr<Word>& GetLogicWord() const { return _logicWord; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

private:
    void FindParts();
    void ShowHighlight();
    void SetPressed(bool pressed);

    Color _selectedColor;
    Color _textColor;
    Color _selectedTextColor;
    bool _pressed = false;
    bool _fingerDown = false;  // a finger went down here and has not been lifted
};

}  // namespace wp
