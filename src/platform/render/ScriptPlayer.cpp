/*
 * Turns timed script steps into SDL events on the queue. Advance is the driver: it lifts the
 * finger of the previous tap, moves the running drags, then starts the steps that have come due,
 * in list order. Taps and drags outlive the call that starts them, so they wait in _pendingUps and
 * _drags, and NextDue reports them as work for the next frame. Screenshots and quitting push no
 * event; they are kept until the loop asks for them.
 */
#include "platform/render/ScriptPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace wp {

ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, std::uint32_t windowId)
    : _steps(std::move(steps)), _windowId(windowId) {}

void ScriptPlayer::Advance(double now) {
    // A tap's finger comes up one frame after it went down.
    LiftTappedFinger();

    // Running drags move before new steps start, so a drag begun below is not advanced twice in
    // one call.
    for (Drag& drag : _drags) AdvanceDrag(drag, now);
    std::erase_if(_drags, [now](const Drag& d) { return d.started && now >= d.step.at + d.step.duration; });

    // Stops at the first step not yet due, so the steps must be sorted by time: a late step holds
    // back earlier ones listed after it.
    while (_next < _steps.size() && _steps[_next].at <= now) {
        const ScriptStep& step = _steps[_next++];
        // A finger step in the frame of a tap comes after the tap's finger is up, not between
        // its down and up.
        if (IsFingerStep(step.kind)) LiftTappedFinger();
        if (step.kind == ScriptStep::Kind::Drag) {
            _drags.push_back({step});
            AdvanceDrag(_drags.back(), now);
            // A drag already over has pushed its press, move and release in the call above, so it
            // must not stay in the list.
            if (now >= step.at + step.duration) _drags.pop_back();
        } else {
            Start(step);
        }
    }
}

bool ScriptPlayer::IsFingerStep(ScriptStep::Kind kind) {
    using Kind = ScriptStep::Kind;
    return kind == Kind::Tap || kind == Kind::Down || kind == Kind::Move || kind == Kind::Up || kind == Kind::Drag;
}

void ScriptPlayer::LiftTappedFinger() {
    for (const auto& [x, y] : _pendingUps) PushButton(false, x, y);
    _pendingUps.clear();
}

std::vector<std::string> ScriptPlayer::TakeScreenshots() {
    std::vector<std::string> taken;
    // The swap empties the member, so each name is handed out once.
    taken.swap(_screenshots);
    return taken;
}

std::optional<double> ScriptPlayer::NextDue() const {
    // Zero is a time already past, so a sleeping loop wakes at once.
    if (!_drags.empty() || !_pendingUps.empty()) return 0.0;  // moving every frame
    if (_next < _steps.size()) return _steps[_next].at;
    return std::nullopt;
}

void ScriptPlayer::Start(const ScriptStep& step) {
    switch (step.kind) {
        case ScriptStep::Kind::Tap:
            PushMotion(step.x, step.y);
            PushButton(true, step.x, step.y);
            _pendingUps.emplace_back(step.x, step.y);
            break;
        case ScriptStep::Kind::Down:
            PushMotion(step.x, step.y);
            PushButton(true, step.x, step.y);
            break;
        case ScriptStep::Kind::Move:
            PushMotion(step.x, step.y);
            break;
        case ScriptStep::Kind::Up:
            PushMotion(step.x, step.y);
            PushButton(false, step.x, step.y);
            break;
        case ScriptStep::Kind::Type:
            PushText(step.text);
            break;
        case ScriptStep::Kind::Key:
            PushKey(step.key);
            break;
        case ScriptStep::Kind::Screenshot:
            _screenshots.push_back(step.text);
            break;
        case ScriptStep::Kind::Quit:
            _quit = true;
            break;
        // Advance handles drags itself, since they need state kept across frames.
        case ScriptStep::Kind::Drag:
            break;
    }
}

void ScriptPlayer::AdvanceDrag(Drag& drag, double now) {
    const ScriptStep& s = drag.step;
    if (!drag.started) {
        drag.started = true;
        PushMotion(s.x, s.y);
        PushButton(true, s.x, s.y);
        // The press gets a frame of its own, unless the drag's whole time has already passed; then
        // the move and release follow at once.
        if (s.duration > 0.0 && now < s.at + s.duration) return;
    }
    // With at 2, duration 4 and now 3, t is 0.25, so a drag from x 100 to 300 stands at 150. No
    // duration means straight to the end.
    const double t = s.duration > 0.0 ? std::clamp((now - s.at) / s.duration, 0.0, 1.0) : 1.0;
    const float x = s.x + static_cast<float>((s.toX - s.x) * t);
    const float y = s.y + static_cast<float>((s.toY - s.y) * t);
    PushMotion(x, y);
    if (t >= 1.0) PushButton(false, x, y);
}

void ScriptPlayer::PushButton(bool down, float x, float y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.timestamp = SDL_GetTicks();
    event.button.windowID = _windowId;
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(x);
    event.button.y = static_cast<Sint32>(y);
    // PushMotion reads this to report the left button as held while the finger moves.
    _fingerDown = down;
    SDL_PushEvent(&event);
}

void ScriptPlayer::PushMotion(float x, float y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.timestamp = SDL_GetTicks();
    event.motion.windowID = _windowId;
    event.motion.which = 0;
    event.motion.state = _fingerDown ? SDL_BUTTON_LMASK : 0;
    event.motion.x = static_cast<Sint32>(x);
    event.motion.y = static_cast<Sint32>(y);
    SDL_PushEvent(&event);
}

void ScriptPlayer::PushKey(int key) {
    // Press and release go out together, so a key is never held across frames.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.timestamp = SDL_GetTicks();
        event.key.windowID = _windowId;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&event);
    }
}

void ScriptPlayer::PushText(const std::string& text) {
    // An SDL text event holds at most 31 bytes; longer text goes in pieces cut between code points.
    std::size_t at = 0;
    while (at < text.size()) {
        // One byte stays free for the terminator. If a two-byte character straddles bytes 30 and
        // 31, end moves back from 31 to 30 and the character opens the next piece.
        std::size_t end = std::min(text.size(), at + SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
        while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        if (end == at) end = std::min(text.size(), at + SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);  // not UTF-8: cut anywhere
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.timestamp = SDL_GetTicks();
        event.text.windowID = _windowId;
        std::memcpy(event.text.text, text.data() + at, end - at);
        event.text.text[end - at] = '\0';
        SDL_PushEvent(&event);
        at = end;
    }
}

}  // namespace wp
