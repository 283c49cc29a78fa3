#pragma once
// A one-line text field. It writes its text into a child Text and shows a placeholder Text
// while empty. A finger on it takes the keyboard and puts the caret where it touched (the
// platform's TextInputService starts, so that the system keyboard and IME work); a finger
// elsewhere or Return gives it back. The length limit counts code points, not bytes: typed or
// set text beyond it is cut at a code point boundary. Every change of the text fires
// ValueChangedEvent; giving the keyboard back fires EndEditEvent.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/InputEvent.h"
#include "platform/engine/Signal.h"

#include <memory>
#include <string>

namespace wp {

class Text;

class TextInput : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TextInput>(*this); }
    void RemapReferences(const CloneMap& map) override;
    unsigned PointerInterests() const override { return kPointerPress; }

    const std::string& GetText() const { return _text; }
    // Replaces the text (cut to the limit, invalid UTF-8 and line breaks removed); the caret
    // goes to the end. Fires ValueChangedEvent when the text changed.
    void SetText(std::string utf8);
    // The most code points the text may hold; 0 for no limit.
    int CharacterLimit() const { return _limit; }
    void SetCharacterLimit(int codePoints);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // The child Text showing the typed text.
    void SetTextComponent(Text* text);
    Text* TextComponent() const { return _textComponent; }
    // The child Text shown while the text is empty.
    void SetPlaceholder(Text* placeholder);
    Text* Placeholder() const { return _placeholder; }

    // Whether this field has the keyboard.
    bool IsFocused() const { return _focused; }
    // Takes or gives back the keyboard.
    void Focus();
    void Blur();
    // The caret's place in code points from the start (0..length).
    int Caret() const { return _caret; }
    // The IME's composition in progress (shown at the caret, not yet part of the text).
    const std::string& Composition() const { return _composition; }
    // The text as shown: the text with the composition inserted at the caret.
    std::string DisplayText() const;
    // Where the caret stands in DisplayText(), in code points (after the composition).
    int DisplayCaret() const;

    Signal<const std::string&>& ValueChangedEvent() { return _valueChanged; }
    Signal<const std::string&>& EndEditEvent() { return _endEdit; }

    // Called by the input system while focused.
    void TypeText(const std::string& utf8);
    void SetComposition(const std::string& utf8);
    // Returns whether the key was used.
    bool PressKey(Key key);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;

private:
    friend class InputSystem;
    void SetFocusFlag(bool focused);
    int CaretAt(Vec2 windowPixel) const;
    void Refresh();
    void Edited(std::string text, int caret);

    std::string _text;
    std::string _composition;
    int _caret = 0;
    int _limit = 0;
    bool _interactable = true;
    bool _focused = false;
    Text* _textComponent = nullptr;
    Text* _placeholder = nullptr;
    Signal<const std::string&> _valueChanged;
    Signal<const std::string&> _endEdit;
};

}  // namespace wp
