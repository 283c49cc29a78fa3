/*
 * Queues showing, hiding and back requests on the scene and finds the top node by walking the
 * registration lists from the end. No separate record of what is open is kept: active flags are
 * read when needed. Back requests pass through the same queue as the switches, and DoBack then
 * offers them to popups before screens.
 */
#include "ui/Navigator.h"

#include "core/Log.h"
#include "platform/engine/InputEvent.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

#include <utility>

namespace wp {

Navigator::Navigator(Scene& scene) : _scene(scene) {
    _keyHandler = _scene.Input().KeyPressed().Add([this](Key key) {
        if (key == Key::Escape) Back();
    });
}

// The handler captures `this`, so it must be gone before the navigator is.
Navigator::~Navigator() { _scene.Input().KeyPressed().Remove(_keyHandler); }

// Only the address is kept, so the node must stay alive while the navigator is used.
void Navigator::AddScreen(Node& screen, Action back) { _screens.push_back({&screen, std::move(back)}); }

void Navigator::AddPopup(Node& popup, Action back) { _popups.push_back({&popup, std::move(back)}); }

void Navigator::Show(Node& node, Action then) {
    // The node is captured by pointer and must still exist when the deferred call runs.
    _scene.Defer([node = &node, then = std::move(then)] {
        node->SetActive(true);
        if (then) then();
    });
}

void Navigator::Hide(Node& node, Action then) {
    _scene.Defer([node = &node, then = std::move(then)] {
        node->SetActive(false);
        if (then) then();
    });
}

void Navigator::Later(Action work) { _scene.Defer(std::move(work)); }

void Navigator::Show(Navigator* navigator, Node& node, Action then) {
    if (navigator) return navigator->Show(node, std::move(then));
    // Without a navigator the switch and `then` run inside the caller's own call.
    node.SetActive(true);
    if (then) then();
}

void Navigator::Hide(Navigator* navigator, Node& node, Action then) {
    if (navigator) return navigator->Hide(node, std::move(then));
    node.SetActive(false);
    if (then) then();
}

void Navigator::Later(Navigator* navigator, Action work) {
    if (navigator) return navigator->Later(std::move(work));
    if (work) work();
}

void Navigator::Back() {
    // The top is looked up when the deferred call runs, so switches carried out before it count.
    _scene.Defer([this] { DoBack(); });
}

void Navigator::DoBack() {
    // With popups A, B and C registered in that order and only A and B active, B receives the
    // action.
    for (auto it = _popups.rbegin(); it != _popups.rend(); ++it) {
        if (!it->node->ActiveInHierarchy()) continue;
        // A popup with its own action is not closed here; that action has to do it.
        if (it->back)
            it->back();
        else
            it->node->SetActive(false);
        return;
    }
    for (auto it = _screens.rbegin(); it != _screens.rend(); ++it) {
        if (!it->node->ActiveInHierarchy()) continue;
        // A screen without an action still uses up the request, so nothing beneath it reacts.
        if (it->back) it->back();
        return;
    }
}

Node* Navigator::Top(const std::vector<Entry>& entries) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->node->ActiveInHierarchy()) return it->node;
    }
    return nullptr;
}

Node* Navigator::TopScreen() const { return Top(_screens); }

Node* Navigator::TopPopup() const { return Top(_popups); }

// Walks forwards, unlike Top, so the last name in each list is the top one.
std::string Navigator::Describe() const {
    std::string out = "screens:";
    for (const Entry& e : _screens) {
        if (e.node->ActiveInHierarchy()) out += " " + e.node->Name();
    }
    out += "; popups:";
    for (const Entry& e : _popups) {
        if (e.node->ActiveInHierarchy()) out += " " + e.node->Name();
    }
    return out;
}

}  // namespace wp
