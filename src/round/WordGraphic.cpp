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

void WordGraphic::RemapReferences(const CloneMap& map) {
    map.Remap(_cardWord);
    map.Remap(_bgColorImage);
    map.Remap(_card);
}

void WordGraphic::Awake() { FindParts(); }

void WordGraphic::FindParts() {
    if (!HasNode()) return;
    if (!_bgColorImage) _bgColorImage = GetNode().GetComponent<Image>();
    if (!_card) _card = GetNode().GetComponentInParent<Card>();
}

void WordGraphic::SetWordInfo(int index, std::shared_ptr<Word> word, Color selectedColor,
                              Color wordTextColor) {
    FindParts();  // a place filled while hidden has not been awake yet
    _logicWord = std::move(word);
    _selected = false;
    _word = std::to_string(index + 1) + ". " + (_logicWord ? _logicWord->GetWord() : std::string());
    if (_cardWord) {
        _cardWord->SetText(_word);
        _cardWord->SetColor(wordTextColor);
    }
    _selectedColor = selectedColor;
    if (!_bgColorImage) Log::Debug("NPE_ " + (HasNode() ? GetNode().Name() : std::string()));
    ShowHighlight();
}

void WordGraphic::ClearWordInfo() {
    _logicWord = nullptr;
    _selected = false;
    _word.clear();
    if (_cardWord) _cardWord->SetText("");
    ShowHighlight();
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

void WordGraphic::ShowHighlight() {
    // Hidden by its alpha rather than switched off, so the place keeps catching fingers.
    if (_bgColorImage) _bgColorImage->SetColor(_selected ? _selectedColor : _selectedColor.WithAlpha(0.0f));
}

}  // namespace wp
