/*
 * Turns queued input events into calls on the scene's components. Post fills one list; Dispatch
 * drains it in arrival order, sending pointer events through a per-finger record and text to the
 * focused input. A finger going down picks its press and drag targets by hit test, and later moves
 * and the finger-up work from that record until it is erased. Nodes that go inactive must be
 * passed to ForgetNode, which clears them from the records so that no later event reaches them.
 */
#include "platform/engine/InputSystem.h"

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextInput.h"

#include <vector>

namespace wp {

namespace {

// The nearest node from `node` upwards with a live component wanting `interest`.
Node* TargetFor(Node* node, unsigned interest) {
    for (Node* n = node; n; n = n->Parent()) {
        for (int i = 0; i < n->ComponentCount(); ++i) {
            const Component& c = n->ComponentAt(i);
            if (c.IsLive() && (c.PointerInterests() & interest)) {
                return n;
            }
        }
    }
    return nullptr;
}

// Whether a live CanvasGroup at or above `node` is not interactable.
bool UnderLockedGroup(const Node* node) {
    for (const Node* n = node; n; n = n->Parent()) {
        const auto* group = n->GetComponent<CanvasGroup>();
        if (group && group->IsLive() && !group->IsInteractable()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Calls `call` on every live component of `node` that wants `interest`. Components are never
// taken off a node, so the ones there when the finger event began keep their places; those a
// handler adds hear from the next event on.
template <class F>
static void Send(Node* node, unsigned interest, F call) {
    if (!node) {
        return;
    }
    const int count = node->ComponentCount();
    for (int i = 0; i < count; ++i) {
        Component& c = node->ComponentAt(i);
        // Tested again for each component, since a handler called earlier in the loop may have
        // switched this one off.
        if ((c.PointerInterests() & interest) && c.IsLive()) {
            call(c);
        }
    }
}

void InputSystem::Post(InputEvent event) { _queue.push_back(std::move(event)); }

void InputSystem::Dispatch() {
    // The two lists trade places and keep their capacity: no allocation per frame. Events
    // posted by handlers wait for the next frame.
    _dispatching.swap(_queue);
    // Handlers may post while this loop runs, because Post appends to the other list and leaves
    // these references valid.
    for (const InputEvent& e : _dispatching) {
        switch (e.type) {
            case InputEventType::PointerDown:
                PointerDown(e);
                break;
            case InputEventType::PointerMove:
                PointerMove(e);
                break;
            case InputEventType::PointerUp:
                PointerUp(e, false);
                break;
            case InputEventType::PointerCancel:
                PointerUp(e, true);
                break;
            case InputEventType::TextInput:
                if (_focused) {
                    _focused->TypeText(e.text);
                }
                break;
            case InputEventType::TextEditing:
                if (_focused) {
                    _focused->SetComposition(e.text);
                }
                break;
            case InputEventType::KeyDown:
                KeyDown(e.key);
                break;
        }
    }
    _dispatching.clear();
}

// Pointer positions are in window pixels, so the threshold is scaled to match: at 0.5 pixels per
// unit, 20 units become 10 pixels.
float InputSystem::DragThresholdPixels() const { return kDragThresholdUnits * _scene.PixelsPerLayoutUnit(); }

Node* InputSystem::HitTest(Vec2 p) const { return HitNode(_scene.Root(), p); }

// Walks depth first and returns the first hit. Children are tried last to first, and before the
// node's own graphics, because what is drawn later lies on top.
Node* InputSystem::HitNode(Node& node, Vec2 p) const {
    if (!node.ActiveInHierarchy()) {
        return nullptr;
    }
    const auto* group = node.GetComponent<CanvasGroup>();
    if (group && group->IsLive() && !group->BlocksRaycasts()) {
        return nullptr;
    }
    // Only a clipping node limits its children to its rectangle; otherwise a child sticking out of
    // its parent can still be hit there.
    if (node.ClipsChildren() && !node.ContainsWindowPoint(p)) {
        return nullptr;
    }
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (Node* hit = HitNode(*node.Child(i), p)) {
            return hit;
        }
    }
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const auto* g = dynamic_cast<const Graphic*>(&node.ComponentAt(i));
        if (g && g->IsLive() && g->IsRaycastTarget()) {
            return node.ContainsWindowPoint(p) ? &node : nullptr;
        }
    }
    return nullptr;
}

void InputSystem::PointerDown(const InputEvent& e) {
    if (_fingers.count(e.fingerId)) {
        PointerUp(e, true);  // a lost finger-up: end that press before the new one
    }
    Finger f;
    f.event.fingerId = e.fingerId;
    f.event.position = e.position;
    f.event.pressPosition = e.position;
    f.hitNode = HitTest(e.position);
    // Under a locked group both targets stay null, yet the finger is still recorded, so nothing
    // behind is tried and its later events reach no component.
    if (f.hitNode && !UnderLockedGroup(f.hitNode)) {
        f.pressTarget = TargetFor(f.hitNode, kPointerPress);
        f.dragTarget = TargetFor(f.hitNode, kPointerDrag);
    }
    f.event.pressNode = f.pressTarget;

    TextInput* touched = f.pressTarget ? f.pressTarget->GetComponent<TextInput>() : nullptr;
    if (_focused && _focused != touched) {
        Focus(nullptr);
    }
    _fingers[e.fingerId] = f;
    Send(f.pressTarget, kPointerPress, [&](Component& c) { c.OnPointerDown(f.event); });
}

void InputSystem::PointerMove(const InputEvent& e) {
    auto it = _fingers.find(e.fingerId);
    if (it == _fingers.end()) {
        return;  // a mouse moving with no button down
    }
    // Only the dispatch adds or ends fingers, so `f` stays valid through the handlers; a node
    // they hide clears its targets in it. Handlers get copies of the event for the same reason.
    Finger& f = it->second;
    // The delta is measured from the previous event, so the position must be overwritten after it;
    // the threshold below uses the press position instead.
    f.event.delta = e.position - f.event.position;
    f.event.position = e.position;

    // The drag flag stays set until the finger ends, so OnBeginDrag comes once, and the same move
    // goes on to deliver the first OnDrag.
    if (!f.event.dragging && (e.position - f.event.pressPosition).Length() >= DragThresholdPixels()) {
        f.event.dragging = true;
        // A node that is both press and drag target keeps its press, and can still get a click
        // after the drag.
        if (f.dragTarget && f.pressTarget && f.pressTarget != f.dragTarget) {
            Node* pressed = f.pressTarget;
            // Cleared before the call, so the finger-up cannot be sent a second time when the
            // finger lifts.
            f.pressTarget = nullptr;
            f.eligibleForClick = false;
            const PointerEvent copy = f.event;
            Send(pressed, kPointerPress, [&](Component& c) { c.OnPointerUp(copy); });
        }
        const PointerEvent copy = f.event;
        Send(f.dragTarget, kPointerDrag, [&](Component& c) { c.OnBeginDrag(copy); });
    }
    if (f.event.dragging) {
        const PointerEvent copy = f.event;
        Send(f.dragTarget, kPointerDrag, [&](Component& c) { c.OnDrag(copy); });
    }
    if (!f.pressTarget) {
        return;
    }
    Node* over = HitTest(e.position);
    const bool inside = over && over->IsInside(f.pressTarget);
    // The flag starts as true on finger-down, so the first call here is an exit; an enter follows
    // only on coming back.
    if (inside != f.inside) {
        f.inside = inside;
        const PointerEvent copy = f.event;
        Send(f.pressTarget, kPointerPress, [&](Component& c) {
            if (inside) {
                c.OnPointerEnter(copy);
            } else {
                c.OnPointerExit(copy);
            }
        });
    }
}

void InputSystem::PointerUp(const InputEvent& e, bool cancelled) {
    auto it = _fingers.find(e.fingerId);
    if (it == _fingers.end()) {
        return;
    }
    // Copied out and erased first, so ForgetNode can no longer clear these targets; that is why
    // the code below asks ActiveInHierarchy before the click and the end of the drag.
    Finger f = it->second;
    _fingers.erase(it);
    f.event.delta = e.position - f.event.position;
    f.event.position = e.position;

    Send(f.pressTarget, kPointerPress, [&](Component& c) { c.OnPointerUp(f.event); });
    if (!cancelled && f.eligibleForClick && f.pressTarget && f.pressTarget->ActiveInHierarchy() &&
        !UnderLockedGroup(f.pressTarget)) {
        Node* over = HitTest(e.position);
        if (over && over->IsInside(f.pressTarget)) {
            Send(f.pressTarget, kPointerPress, [&](Component& c) { c.OnPointerClick(f.event); });
        }
    }
    if (f.event.dragging && f.dragTarget && f.dragTarget->ActiveInHierarchy()) {
        Send(f.dragTarget, kPointerDrag, [&](Component& c) { c.OnEndDrag(f.event); });
    }
}

void InputSystem::KeyDown(Key key) {
    if (_focused && _focused->PressKey(key)) {
        return;
    }
    _keyPressed.Invoke(key);
}

void InputSystem::Focus(TextInput* input) {
    if (_focused == input) {
        return;
    }
    TextInput* old = _focused;
    _focused = input;
    if (old) {
        old->SetFocusFlag(false);
    }
    // The old input's callback may have moved the focus elsewhere; then the new one must not be
    // flagged.
    if (input && _focused == input) {
        input->SetFocusFlag(true);
    }
}

// IsInside counts the node itself, so hiding a panel clears targets on it and at each depth below.
// No finger-up is sent, and the finger stays recorded until it lifts.
void InputSystem::ForgetNode(const Node* node) {
    for (auto& [id, f] : _fingers) {
        if (f.pressTarget && f.pressTarget->IsInside(node)) {
            f.pressTarget = nullptr;
            f.eligibleForClick = false;
        }
        if (f.dragTarget && f.dragTarget->IsInside(node)) {
            f.dragTarget = nullptr;
        }
        if (f.hitNode && f.hitNode->IsInside(node)) {
            f.hitNode = nullptr;
        }
        if (f.event.pressNode && f.event.pressNode->IsInside(node)) {
            f.event.pressNode = nullptr;
        }
    }
}

}  // namespace wp
