/*
 * Edits one line of text at a caret and mirrors the result into a Text and a placeholder. Typing,
 * keys and calls from code all change the text through Edited, which moves the caret, refreshes
 * the display and then fires the change event. Focus and Blur only ask the scene's input system,
 * and SetFocusFlag carries out the switch on this field. The caret and the limit count code
 * points, so they are converted to byte offsets before the string is cut.
 */
#include "platform/engine/TextInput.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"
#include "platform/engine/TextInputService.h"
#include "platform/engine/TextMeasurer.h"
#include "platform/engine/Utf8.h"

#include <algorithm>
#include <cmath>

namespace wp {

namespace {

// Valid UTF-8 without control characters: a one-line field takes no line breaks or tabs.
std::string Clean(std::string_view utf8) {
    std::string s = Utf8::Sanitize(utf8);
    // Erasing single bytes cannot split a character, since the bytes of a multi-byte UTF-8
    // sequence are all 0x80 or above.
    std::erase_if(s, [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
    return s;
}

}  // namespace

void TextInput::RemapReferences(const CloneMap& map) {
    map.Remap(_textComponent);
    map.Remap(_placeholder);
}

void TextInput::SetText(std::string utf8) {
    std::string s = Clean(utf8);
    if (_limit > 0) {
        s = Utf8::Truncate(s, _limit);
    }
    const int caret = Utf8::CountCodePoints(s);
    Edited(std::move(s), caret);
}

void TextInput::SetCharacterLimit(int codePoints) {
    _limit = std::max(codePoints, 0);
    if (_limit > 0 && Utf8::CountCodePoints(_text) > _limit) {
        // The caret stays put if it still fits: with a new limit of 5, a caret at 3 stays and one
        // at 7 moves to 5.
        Edited(Utf8::Truncate(_text, _limit), std::min(_caret, _limit));
    }
}

void TextInput::SetTextComponent(Text* text) {
    _textComponent = text;
    Refresh();
}

void TextInput::SetPlaceholder(Text* placeholder) {
    _placeholder = placeholder;
    Refresh();
}

void TextInput::Focus() {
    if (IsLive() && _interactable) {
        GetScene().Input().Focus(this);
    }
}

void TextInput::Blur() {
    if (_focused && HasNode()) {
        GetScene().Input().Focus(nullptr);
    }
}

std::string TextInput::DisplayText() const {
    if (_composition.empty()) {
        return _text;
    }
    // The caret is no byte index: after one two-byte letter it is 1, but the cut belongs at byte
    // 2.
    const size_t at = Utf8::ByteOffset(_text, _caret);
    return _text.substr(0, at) + _composition + _text.substr(at);
}

int TextInput::DisplayCaret() const { return _caret + Utf8::CountCodePoints(_composition); }

void TextInput::TypeText(const std::string& utf8) {
    // A commit ends the composition, also when the field is full and takes none of it.
    const bool composing = !_composition.empty();
    _composition.clear();
    std::string typed = Clean(utf8);
    if (_limit > 0) {
        // Only the free room is filled: with a limit of 10 and 8 code points held, typing 5 keeps
        // the first 2. The lower bound of 0 matters because Truncate must not get a negative
        // count.
        typed = Utf8::Truncate(typed, std::max(_limit - Utf8::CountCodePoints(_text), 0));
    }
    if (typed.empty()) {
        // The display still contains the composition that was just cleared, and no edit follows to
        // redraw it.
        if (composing) {
            Refresh();
        }
        return;
    }
    const size_t at = Utf8::ByteOffset(_text, _caret);
    std::string text = _text.substr(0, at) + typed + _text.substr(at);
    Edited(std::move(text), _caret + Utf8::CountCodePoints(typed));
}

void TextInput::SetComposition(const std::string& utf8) {
    std::string c = Clean(utf8);
    if (c != _composition) {
        _composition = std::move(c);
        Refresh();
    }
}

// A key the field knows counts as used even when it changes nothing, such as Backspace at the
// start. The keys act on the text alone, not on the composition.
bool TextInput::PressKey(Key key) {
    const int length = Utf8::CountCodePoints(_text);
    switch (key) {
        case Key::Backspace:
            if (_caret > 0) {
                // Both ends are looked up as byte offsets, so one whole code point goes, however
                // many bytes it has.
                const size_t from = Utf8::ByteOffset(_text, _caret - 1);
                const size_t to = Utf8::ByteOffset(_text, _caret);
                Edited(_text.substr(0, from) + _text.substr(to), _caret - 1);
            }
            return true;
        case Key::Delete:
            if (_caret < length) {
                const size_t from = Utf8::ByteOffset(_text, _caret);
                const size_t to = Utf8::ByteOffset(_text, _caret + 1);
                Edited(_text.substr(0, from) + _text.substr(to), _caret);
            }
            return true;
        case Key::Left:
            _caret = std::max(_caret - 1, 0);
            Refresh();
            return true;
        case Key::Right:
            _caret = std::min(_caret + 1, length);
            Refresh();
            return true;
        case Key::Home:
            _caret = 0;
            Refresh();
            return true;
        case Key::End:
            _caret = length;
            Refresh();
            return true;
        case Key::Return:
        // Escape ends the edit just as Return does; the typed text is kept, not rolled back.
        case Key::Escape:
            Blur();
            return true;
        default:
            return false;
    }
}

void TextInput::OnEnable() { Refresh(); }

void TextInput::OnDisable() { Blur(); }

void TextInput::OnPointerDown(const PointerEvent& e) {
    Focus();
    // Focus does nothing on a field that is not interactable, hence the check. The caret is placed
    // afterwards because gaining focus moves it to the end.
    if (_focused) {
        _caret = CaretAt(e.position);
        Refresh();
    }
}

int TextInput::CaretAt(Vec2 windowPixel) const {
    const int length = Utf8::CountCodePoints(_text);
    const TextMeasurer* measure = GetScene().GetTextMeasurer();
    // Without a measurer or a Text there are no positions to compare, so the caret goes to the
    // end.
    if (!measure || !_textComponent || _text.empty()) {
        return length;
    }
    const Text& t = *_textComponent;
    const Rect rect = t.GetNode().LocalRect();
    const float x = t.GetNode().WindowToLocal(windowPixel).x;
    const float width = measure->Width(_text, t.FontSize(), t.IsBold());
    float start = rect.x;
    if (t.GetHAlign() == Text::HAlign::Center) {
        // In a rectangle from -100 that is 200 wide, centred text 80 wide starts at -100 + 60 =
        // -40.
        start += (rect.width - width) * 0.5f;
    } else if (t.GetHAlign() == Text::HAlign::Right) {
        start += rect.width - width;
    }
    // The boundary between code points nearest the finger.
    int best = 0;
    float bestDistance = std::fabs(x - start);
    for (int i = 1; i <= length; ++i) {
        // Each edge is measured as a whole prefix of the text, and the cut falls between code
        // points. On a tie the earlier boundary wins, as the comparison below is strict.
        const float edge = start + measure->Width(std::string_view(_text).substr(0, Utf8::ByteOffset(_text, i)), t.FontSize(), t.IsBold());
        const float distance = std::fabs(x - edge);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void TextInput::SetFocusFlag(bool focused) {
    _focused = focused;
    TextInputService* service = HasNode() ? GetScene().GetTextInputService() : nullptr;
    if (focused) {
        _caret = Utf8::CountCodePoints(_text);
        if (service) {
            service->Start(GetNode().GetWindowQuad().Bounds());
        }
        Refresh();
    } else {
        // Unfinished composition is dropped, not committed. Refresh then removes it from the
        // display before the end-of-edit handlers run.
        _composition.clear();
        if (service) {
            service->Stop();
        }
        Refresh();
        _endEdit.Invoke(_text);
    }
}

void TextInput::Edited(std::string text, int caret) {
    // Set before the comparison, so the caret moves even when the text stays the same, and it
    // always lies within the new text.
    _caret = std::clamp(caret, 0, Utf8::CountCodePoints(text));
    if (text == _text) {
        Refresh();
        return;
    }
    _text = std::move(text);
    Refresh();
    // Fired last, so a handler sees the new text, caret and display already in agreement.
    _valueChanged.Invoke(_text);
}

void TextInput::Refresh() {
    if (_textComponent) {
        _textComponent->SetText(DisplayText());
    }
    if (_placeholder) {
        // A running composition hides the placeholder too, though the text itself is still empty.
        _placeholder->SetEnabled(_text.empty() && _composition.empty());
    }
    if (HasNode() && IsLive()) {
        GetScene().MarkVisibleChanged();  // the caret moved
    }
}

}  // namespace wp
