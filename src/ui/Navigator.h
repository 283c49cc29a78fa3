#pragma once
// The app's screens and popups on one stack. Screens are full-screen nodes shown above the ones
// under them (which may stay active beneath, covered); popups (dialogs, settings, rules, the
// description, the rate prompt, the suggestion) are drawn above every screen. What is on top
// is read from the nodes themselves: the last registered screen, and the last registered popup,
// that are active in the hierarchy, so a component that shows or hides a registered node
// directly keeps the stack true. Register in draw order (the order their canvases were made).
//
// Every switch asked through the navigator, and the back action, is carried out at the frame
// step's fixed point (Scene::Defer), never in the middle of the walk, routine or handler that
// asked for it. The back action (Escape on the desktop, the phone's back button) goes to the top
// popup, or to the top screen when no popup is open.

#include <functional>
#include <string>
#include <vector>

namespace wp {

class Node;
class Scene;

class Navigator {
public:
    using Action = std::function<void()>;

    // A navigator of `scene`'s nodes, listening to its Escape key; `scene` must outlive it.
    explicit Navigator(Scene& scene);
    ~Navigator();
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // Registers a screen and what the back action means on it (none: back does nothing there).
    void AddScreen(Node& screen, Action back = {});
    // Registers a popup; the back action on it is `back`, or closing it when none is given.
    void AddPopup(Node& popup, Action back = {});

    // Shows `node` at the fixed point of the frame, then runs `then` (for example a round that
    // starts once its screen is shown).
    void Show(Node& node, Action then = {});
    // Hides `node` at the fixed point of the frame, then runs `then`.
    void Hide(Node& node, Action then = {});
    // Runs `work` at the fixed point of the frame, in order with the switches.
    void Later(Action work);
    // The back action, carried out at the fixed point of the frame.
    void Back();

    // The same through `navigator`, or at once when there is none (a component set up alone,
    // as in its own tests).
    static void Show(Navigator* navigator, Node& node, Action then = {});
    static void Hide(Navigator* navigator, Node& node, Action then = {});
    static void Later(Navigator* navigator, Action work);

    // The top screen and the top popup that are shown now, or null.
    Node* TopScreen() const;
    Node* TopPopup() const;
    // The shown screens from the bottom up and the open popups, by name, for the log.
    std::string Describe() const;

private:
    struct Entry {
        Node* node;
        Action back;
    };

    static Node* Top(const std::vector<Entry>& entries);
    void DoBack();

    Scene& _scene;
    std::vector<Entry> _screens;
    std::vector<Entry> _popups;
    int _keyHandler = 0;
};

}  // namespace wp
