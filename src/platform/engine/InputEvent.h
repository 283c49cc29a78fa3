#pragma once
// An input event as the platform hands it to the scene, already freed of SDL: a finger (or the
// mouse) going down, moving or going up in window pixels, committed or composing text from the
// keyboard or IME, and the few keys the game uses.

#include "platform/engine/Geometry.h"

#include <string>

namespace wp {

enum class Key { Unknown, Backspace, Delete, Left, Right, Home, End, Return, Escape, Tab };

enum class InputEventType { PointerDown, PointerMove, PointerUp, PointerCancel, TextInput, TextEditing, KeyDown };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int fingerId = 0;       // pointer events: 0 for the mouse, the touch id otherwise
    Vec2 position;          // pointer events: window pixels, origin top-left, y down
    std::string text;       // TextInput: committed UTF-8; TextEditing: the composition
    int editCursor = 0;     // TextEditing: cursor within the composition, in code points
    Key key = Key::Unknown; // KeyDown

    static InputEvent Down(Vec2 p, int finger = 0) { return {InputEventType::PointerDown, finger, p, {}, 0, Key::Unknown}; }
    static InputEvent Move(Vec2 p, int finger = 0) { return {InputEventType::PointerMove, finger, p, {}, 0, Key::Unknown}; }
    static InputEvent Up(Vec2 p, int finger = 0) { return {InputEventType::PointerUp, finger, p, {}, 0, Key::Unknown}; }
    static InputEvent Text(std::string utf8) { return {InputEventType::TextInput, 0, {}, std::move(utf8), 0, Key::Unknown}; }
    static InputEvent Editing(std::string utf8, int cursor) { return {InputEventType::TextEditing, 0, {}, std::move(utf8), cursor, Key::Unknown}; }
    static InputEvent KeyPress(Key k) { return {InputEventType::KeyDown, 0, {}, {}, 0, k}; }
};

}  // namespace wp
