/*
 * Feeds hand-built SDL events to an SdlInputTranslator and checks the InputEvents that come out.
 * The builders fill only the fields a test needs, and Translate passes a list through in order and
 * gathers the output. The translator remembers which fingers are down between calls, so the order
 * of events matters, and CancelAll acts on whatever earlier events left held.
 */
#include "platform/render/SdlInputTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace wp {
namespace {

// `which` tells a real mouse, 0 here, from the mouse events SDL makes out of touches, which carry
// SDL_TOUCH_MOUSEID.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives touch positions as fractions of the window from 0 to 1, unlike the mouse's
// coordinates.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// The translator is taken by reference so its state carries over to the next call. An event may
// produce nothing, so the output can be shorter than the input.
std::vector<InputEvent> Translate(SdlInputTranslator& t, std::initializer_list<SDL_Event> events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events) t.Translate(e, out);
    return out;
}

TEST(SdlInputTranslatorTest, TheMouseIsFingerZeroInDrawablePixels) {
    SdlInputTranslator t;
    // The ratio scales mouse coordinates: a press at (10, 20) comes out at (20, 40).
    t.SetPixelRatio(2.0f, {1080, 1920});
    const auto out = Translate(t, {Motion(5, 5), Button(SDL_MOUSEBUTTONDOWN, 10, 20), Motion(15, 25),
                                   Button(SDL_MOUSEBUTTONUP, 16, 26), Motion(30, 30),
                                   Button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)});
    // Six events give three: the moves before the press and after the release have no button held,
    // and the right button is ignored.
    ASSERT_EQ(out.size(), 3u) << "hover moves and other buttons are no finger";
    EXPECT_EQ(out[0].type, InputEventType::PointerDown);
    EXPECT_EQ(out[0].position, (Vec2{20, 40}));
    EXPECT_EQ(out[0].fingerId, 0);
    EXPECT_EQ(out[1].type, InputEventType::PointerMove);
    EXPECT_EQ(out[1].position, (Vec2{30, 50}));
    EXPECT_EQ(out[2].type, InputEventType::PointerUp);
    EXPECT_EQ(out[2].position, (Vec2{32, 52}));
    EXPECT_FALSE(t.AnyFingerDown());
}

TEST(SdlInputTranslatorTest, TouchesAreFingersOfTheirOwnAndTheirMouseCopiesAreDropped) {
    SdlInputTranslator t;
    // Touches scale by the size instead: (0.5, 0.25) of 1000 x 2000 is (500, 500).
    t.SetPixelRatio(1.0f, {1000, 2000});
    const auto out = Translate(t, {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),
                                   Button(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                   Finger(SDL_FINGERDOWN, 91, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 77, 0.6f, 0.25f),
                                   Finger(SDL_FINGERUP, 77, 0.6f, 0.3f), Finger(SDL_FINGERMOTION, 12, 0.1f, 0.1f)});
    // Two of the six events vanish: the mouse copy of the first touch, and the motion of finger
    // 12, which never went down.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].position, (Vec2{500, 500}));
    // Touch ids start at 1 because 0 belongs to the mouse. The tests require only that an id is
    // distinct and stays the same while its finger is down, not that it equals SDL's 77 or 91.
    EXPECT_GE(out[0].fingerId, 1);
    EXPECT_NE(out[1].fingerId, out[0].fingerId);
    EXPECT_EQ(out[2].fingerId, out[0].fingerId);
    EXPECT_EQ(out[2].position, (Vec2{600, 500}));
    EXPECT_EQ(out[3].type, InputEventType::PointerUp);
    EXPECT_TRUE(t.AnyFingerDown()) << "finger 91 is still down";

    std::vector<InputEvent> cancelled;
    t.CancelAll(cancelled);
    // Finger 77 was already lifted, so only finger 91 is left to cancel.
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].type, InputEventType::PointerCancel);
    EXPECT_EQ(cancelled[0].fingerId, out[1].fingerId);
    EXPECT_FALSE(t.AnyFingerDown());
}

TEST(SdlInputTranslatorTest, TextCompositionAndTheGamesKeys) {
    SdlInputTranslator t;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "Անի");
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::strcpy(editing.edit.text, "ni");
    editing.edit.start = 2;
    const auto out = Translate(t, {text, editing, KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_KP_ENTER),
                                   KeyDown(SDLK_AC_BACK), KeyDown(SDLK_a)});
    // Six events give five: the letter key yields nothing, since typed letters arrive as text
    // input. The keypad's Enter counts as Return.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].type, InputEventType::TextInput);
    EXPECT_EQ(out[0].text, "Անի");
    EXPECT_EQ(out[1].type, InputEventType::TextEditing);
    EXPECT_EQ(out[1].text, "ni");
    EXPECT_EQ(out[1].editCursor, 2);
    EXPECT_EQ(out[2].key, Key::Backspace);
    EXPECT_EQ(out[3].key, Key::Return);
    EXPECT_EQ(out[4].key, Key::Escape) << "the phone's back button";
}

TEST(SdlInputTranslatorTest, ALostFocusCancelsTheHeldMouse) {
    SdlInputTranslator t;
    Translate(t, {Button(SDL_MOUSEBUTTONDOWN, 10, 10), Motion(40, 50)});
    std::vector<InputEvent> cancelled;
    t.CancelAll(cancelled);
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].type, InputEventType::PointerCancel);
    // The cancel carries the last position the mouse moved to, not the (10, 10) where it was
    // pressed.
    EXPECT_EQ(cancelled[0].position, (Vec2{40, 50}));
    // Cancelling forgets the held button, so the release that follows has no press to end and must
    // be dropped.
    EXPECT_TRUE(Translate(t, {Button(SDL_MOUSEBUTTONUP, 40, 50)}).empty()) << "its late release is no finger-up";
}

}  // namespace
}  // namespace wp
