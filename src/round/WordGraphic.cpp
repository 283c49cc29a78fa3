/*
 * Turns finger events on one word place into a guessed mark and draws the place from that mark,
 * the hold and three stored colours. Filling or emptying the place resets the mark and the hold,
 * then redraws. A click flips the mark, redraws, and passes the touch to the word and then to the
 * card. Presses only change the look, and ShowHighlight does the colouring for both paths.
 */
#include "round/WordGraphic.h"

#include "core/Log.h"
#include "model/Word.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Text.h"
#include "round/Card.h"

#include <string>
#include <utility>

namespace wp {

// A clone starts as a member-wise copy, so these pointers still lead to the source's nodes until
// remapped. `_logicWord` is left out: both copies share the same word.
void WordGraphic::RemapReferences(const CloneMap& map) {
    map.Remap(_cardWord);
    map.Remap(_tick);
    map.Remap(_bgColorImage);
    map.Remap(_card);
}

void WordGraphic::Awake() { FindParts(); }

// Fills only null fields, so references set beforehand win and repeated calls are harmless.
void WordGraphic::FindParts() {
    if (!HasNode()) return;
    if (!_bgColorImage) _bgColorImage = GetNode().GetComponent<Image>();
    if (!_card) _card = GetNode().GetComponentInParent<Card>();
}

void WordGraphic::SetWordInfo(int index, std::shared_ptr<Word> word, Color selectedColor,
                              Color wordTextColor) {
    SetWordInfo(index, std::move(word), selectedColor, wordTextColor, wordTextColor);
}

void WordGraphic::SetWordInfo(int index, std::shared_ptr<Word> word, Color selectedColor, Color wordTextColor,
                              Color selectedTextColor) {
    FindParts();  // a place filled while hidden has not been awake yet
    _logicWord = std::move(word);
    _selected = false;
    _word = std::to_string(index + 1) + ". " + (_logicWord ? _logicWord->GetWord() : std::string());
    if (_cardWord) _cardWord->SetText(_word);
    _selectedColor = selectedColor;
    _textColor = wordTextColor;
    _selectedTextColor = selectedTextColor;
    if (!_bgColorImage) Log::Debug("NPE_ " + (HasNode() ? GetNode().Name() : std::string()));
    SetPressed(false);
    // Needed although SetPressed also redraws: it returns early when the place wasn't held, and
    // the new colours would not show.
    ShowHighlight();
}

void WordGraphic::ClearWordInfo() {
    _logicWord = nullptr;
    _selected = false;
    _word.clear();
    if (_cardWord) _cardWord->SetText("");
    SetPressed(false);
    ShowHighlight();
}

void WordGraphic::EnableTouches(bool enable) {
    _canTouch = enable;
    if (!enable) SetPressed(false);
}

void WordGraphic::OnSelect() {
    if (!_canTouch || !_logicWord) return;
    _selected = !_selected;
    ShowHighlight();
    _logicWord->OnSelect();
    if (_card) _card->WordSelected();
}

bool WordGraphic::IsGuessed() const { return _logicWord && _logicWord->IsGuessed(); }

void WordGraphic::OnPointerClick(const PointerEvent&) { OnSelect(); }

// Forgets the finger too, or an enter event after the place is shown again could press it with no
// finger down.
void WordGraphic::OnDisable() {
    _fingerDown = false;
    SetPressed(false);
}

void WordGraphic::OnPointerDown(const PointerEvent&) {
    _fingerDown = true;
    SetPressed(_canTouch && _logicWord);
}

void WordGraphic::OnPointerUp(const PointerEvent&) {
    _fingerDown = false;
    SetPressed(false);
}

void WordGraphic::OnPointerExit(const PointerEvent&) { SetPressed(false); }

// A finger that slid off and returns presses the place again, while one that went down elsewhere
// does not, as `_fingerDown` is set only here.
void WordGraphic::OnPointerEnter(const PointerEvent&) { SetPressed(_fingerDown && _canTouch && _logicWord); }

void WordGraphic::SetPressed(bool pressed) {
    if (pressed == _pressed) return;
    _pressed = pressed;
    if (HasNode()) {
        const float scale = pressed ? PRESSED_SCALE : 1.0f;
        GetNode().SetLocalScale({scale, scale, 1.0f});
    }
    ShowHighlight();
}

void WordGraphic::ShowHighlight() {
    // Hidden by its alpha rather than switched off, so the place keeps catching fingers. Held,
    // an unmarked place shows it faintly and a marked one a little less than fully.
    if (_bgColorImage) {
        float alpha = _selected ? 1.0f : 0.0f;
        if (_pressed) alpha = _selected ? 1.0f - PRESSED_HIGHLIGHT : PRESSED_HIGHLIGHT;
        // Scales the colour's own alpha: with 0.8, a held place gets 0.28 unmarked and 0.52
        // marked.
        _bgColorImage->SetColor(_selectedColor.WithAlpha(_selectedColor.a * alpha));
    }
    if (_cardWord) _cardWord->SetColor(_selected ? _selectedTextColor : _textColor);
    if (_tick) {
        _tick->SetColor(_selectedTextColor);
        _tick->GetNode().SetActive(_selected);
    }
}

}  // namespace wp
