#pragma once
// Delivers the frame's input to the scene. Events are queued as they arrive and dispatched at
// the start of the next frame step. A finger going down is hit-tested from the topmost element
// (reverse draw order): only active nodes with a raycast-target graphic, inside every clipping
// ancestor, count; a CanvasGroup that blocks raycasts hides its subtree from the test, and one
// that is not interactable swallows the finger (nothing behind it gets it either). From the hit
// node upwards, the nearest node with a live component wanting presses receives the press
// calls, and the nearest wanting drags receives the drag calls once the finger has moved past
// the drag threshold. When a drag starts on another node than the press, the pressed node gets
// its finger-up at once and no click. Key and text events go to the focused TextInput; keys
// that it does not take go to KeyPressed().

#include "platform/engine/Geometry.h"
#include "platform/engine/InputEvent.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Signal.h"

#include <map>
#include <vector>

namespace wp {

class Node;
class Scene;
class TextInput;

class InputSystem {
public:
    // The distance a finger must move, in layout units of the canvas (1080 x 1920 reference),
    // before its movement counts as a drag.
    static constexpr float kDragThresholdUnits = 20.0f;

    explicit InputSystem(Scene& scene) : _scene(scene) {}

    // Queues an event for the next frame step.
    void Post(InputEvent event);
    // Dispatches the queued events (called by the frame step).
    void Dispatch();

    // The topmost node a window pixel hits, or null.
    Node* HitTest(Vec2 windowPixel) const;
    // The text input that has the keyboard, or null.
    TextInput* FocusedInput() const { return _focused; }
    // Gives the keyboard to `input` (null takes it away).
    void Focus(TextInput* input);
    // Keys that no focused input took (Escape as the phone's back button, for example).
    Signal<Key>& KeyPressed() { return _keyPressed; }
    // Whether any finger is down.
    bool AnyFingerDown() const { return !_fingers.empty(); }
    // Forgets every finger on `node` or below (it was hidden or destroyed).
    void ForgetNode(const Node* node);
    // The drag threshold in window pixels for the current window.
    float DragThresholdPixels() const;

private:
    struct Finger {
        PointerEvent event;
        Node* pressTarget = nullptr;
        Node* dragTarget = nullptr;
        Node* hitNode = nullptr;
        bool inside = true;
        bool eligibleForClick = true;
    };

    void PointerDown(const InputEvent& e);
    void PointerMove(const InputEvent& e);
    void PointerUp(const InputEvent& e, bool cancelled);
    void KeyDown(Key key);
    Node* HitNode(Node& node, Vec2 p) const;

    Scene& _scene;
    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _dispatching;
    std::map<int, Finger> _fingers;
    TextInput* _focused = nullptr;
    Signal<Key> _keyPressed;
};

}  // namespace wp
