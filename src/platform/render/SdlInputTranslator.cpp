/*
 * Keeps the state of the mouse and of each touch between events, so that a down, its moves and its
 * up share one id, and a cancel can be sent at the last position. Translate updates that state
 * event by event, and CancelAll reports and empties it. SetPixelRatio must have run for positions
 * to be right: the ratio scales mouse coordinates, while touches use the drawable size.
 */
#include "platform/render/SdlInputTranslator.h"

#include <SDL.h>

namespace wp {
namespace {

Key ToKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;  // the phone's back button
        case SDLK_TAB: return Key::Tab;
        default: return Key::Unknown;
    }
}

}  // namespace

void SdlInputTranslator::SetPixelRatio(float ratio, Vec2 drawableSize) {
    // A ratio of zero or less becomes 1, or all mouse positions would fall on the origin.
    _ratio = ratio > 0.0f ? ratio : 1.0f;
    _drawableSize = drawableSize;
}

// Ids count up from 1 and are not reused, so a late event cannot be mistaken for a newer touch. An
// unknown finger yields -1 unless `create` is set.
int SdlInputTranslator::TouchId(std::int64_t sdlFinger, bool create) {
    if (auto it = _touches.find(sdlFinger); it != _touches.end()) return it->second;
    if (!create) return -1;
    const int id = _nextTouchId++;
    _touches.emplace(sdlFinger, id);
    return id;
}

void SdlInputTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A second down while the button is held is dropped, so downs and ups stay paired.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || _mouseDown) break;
            _mouseDown = true;
            _mousePosition = Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)} * _ratio;
            out.push_back(InputEvent::Down(_mousePosition, 0));
            break;
        case SDL_MOUSEMOTION:
            // Motion without the button held is hovering, which a finger cannot do.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            _mousePosition = Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)} * _ratio;
            out.push_back(InputEvent::Move(_mousePosition, 0));
            break;
        case SDL_MOUSEBUTTONUP:
            // After CancelAll the flag is clear, so the real release that follows is not reported
            // as a second end.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
            _mouseDown = false;
            _mousePosition = Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)} * _ratio;
            out.push_back(InputEvent::Up(_mousePosition, 0));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives touches as fractions of the window: 0.5 on a drawable 1080 wide is pixel
            // 540.
            const Vec2 position{event.tfinger.x * _drawableSize.x, event.tfinger.y * _drawableSize.y};
            // Only a down may create an id. A finger still resting after CancelAll thus stays
            // silent until it is lifted and put down again.
            const int id = TouchId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) break;  // a finger that went down before we listened
            if (event.type == SDL_FINGERDOWN) {
                _touchPositions[id] = position;
                out.push_back(InputEvent::Down(position, id));
            } else if (event.type == SDL_FINGERMOTION) {
                _touchPositions[id] = position;
                out.push_back(InputEvent::Move(position, id));
            } else {
                // Both maps must lose the finger together: AnyFingerDown reads this one, CancelAll
                // the positions.
                _touches.erase(event.tfinger.fingerId);
                _touchPositions.erase(id);
                out.push_back(InputEvent::Up(position, id));
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (event.text.text[0] != '\0') out.push_back(InputEvent::Text(event.text.text));
            break;
        case SDL_TEXTEDITING:
            // Unlike typed text, an empty composition is passed on, because it clears the one
            // shown before.
            out.push_back(InputEvent::Editing(event.edit.text, event.edit.start));
            break;
        case SDL_KEYDOWN:
            // Repeats are not filtered, so holding Backspace gives one press per repeat that SDL
            // sends.
            if (const Key key = ToKey(event.key.keysym.sym); key != Key::Unknown) out.push_back(InputEvent::KeyPress(key));
            break;
        default:
            break;
    }
}

void SdlInputTranslator::CancelAll(std::vector<InputEvent>& out) {
    if (_mouseDown) {
        // A cancel is built as an up at the last known position, with just its type changed.
        InputEvent cancel = InputEvent::Up(_mousePosition, 0);
        cancel.type = InputEventType::PointerCancel;
        out.push_back(cancel);
        _mouseDown = false;
    }
    for (const auto& [id, position] : _touchPositions) {
        InputEvent cancel = InputEvent::Up(position, id);
        cancel.type = InputEventType::PointerCancel;
        out.push_back(cancel);
    }
    // _nextTouchId keeps its value, so touches after a cancel get fresh ids.
    _touches.clear();
    _touchPositions.clear();
}

}  // namespace wp
