#pragma once
// The scene: the tree of nodes, the camera, the input and the deterministic frame step.
//
// Coordinates. The camera is orthographic with a half-height of 5 world units and the window's
// aspect, centred on the world's origin. A canvas (CreateCanvas) is a layout root that covers
// exactly the camera's view: its layout size keeps the reference 1080 x 1920 fully visible and
// grows along the window's longer side ("expand": layout units per pixel = max(1080 / width,
// 1920 / height)), so a 9:19.5 phone gets 1080 x 2340 and a square window 1920 x 1920. Layout
// units map onto world space at 10 / canvas height world units each; the canvas centre is the
// world's origin. A node's "world position" is in world units and its "layout position" is its
// anchored position in its parent's layout units.
//
// One frame, Step(dt):
//   1. work posted from other threads (MainThread) runs, then the queued input is dispatched;
//   2. Start on every live component that has not started;
//   3. Update(dt) on every live component, in tree order;
//   4. routines waiting for seconds, a frame or a condition are resumed;
//   5. LateUpdate(dt) (animation players, scroll views, carousels);
//   6. the layout pass (OnLayout: grids place their children);
//   7. routines waiting for the end of the frame are resumed;
//   8. deferred work (Defer: screen switches of the navigator) runs, in the order it was asked;
//   9. destroyed nodes are detached and freed, and the layout pass runs again for the frame's
//      last changes.
// Then the platform draws, when VisibleChanged(). Every call of the frame sees the same dt.
// Components are walked over a list taken when the walk starts: nodes created during a walk
// join the next walk; destroyed ones are hidden at once (so skipped) and freed in step 8.

#include "platform/engine/Camera.h"
#include "platform/engine/DrawItem.h"
#include "platform/engine/InputSystem.h"
#include "platform/engine/Node.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wp {

class TextInputService;
class TextMeasurer;

// Where the frame step is; routines use it to wait for the right pass.
enum class FramePhase { Idle, Input, Start, Update, Routines, LateUpdate, Layout, EndOfFrame, Deferred, Cleanup };

class Scene {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The invisible root of the tree; world space, always active.
    Node& Root() { return *_root; }
    // A new node under `parent` (the root when null), placed last.
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // A new canvas under the root: a layout root covering the camera's view (see above).
    Node* CreateCanvas(std::string name);

    // The window's drawable size in pixels; canvases and the camera follow.
    void SetWindowSize(int width, int height);
    Vec2 WindowSize() const { return _camera.WindowSize(); }
    // The layout size of every canvas for the current window.
    Vec2 CanvasSize() const { return _canvasSize; }
    // Window pixels per canvas layout unit.
    float PixelsPerLayoutUnit() const { return _camera.WindowSize().y / _canvasSize.y; }
    const Camera& GetCamera() const { return _camera; }
    InputSystem& Input() { return _input; }
    const InputSystem& Input() const { return _input; }

    // Runs one frame of `dt` seconds (see above).
    void Step(float dt);
    // The current frame's duration.
    float DeltaTime() const { return _dt; }
    // Seconds of frame time since the scene was made.
    double Time() const { return _time; }
    // Frames stepped so far; the frame being stepped counts.
    std::uint64_t FrameCount() const { return _frame; }
    FramePhase Phase() const { return _phase; }

    // The first live component of type T in tree order, or null.
    template <class T>
    T* FindActive() const {
        T* found = nullptr;
        ForEachLive([&found](Component& c) {
            if (!found) {
                found = dynamic_cast<T*>(&c);
            }
            return found == nullptr;
        });
        return found;
    }

    // Whether anything visible changed since the last ClearVisibleChanged.
    bool VisibleChanged() const { return _visibleChanged; }
    // Raised by every setter that changes what is seen.
    void MarkVisibleChanged() { _visibleChanged = true; }
    // Called by the loop after drawing.
    void ClearVisibleChanged() { _visibleChanged = false; }
    // Whether the scene needs the next frame soon even if nothing changed: a routine waits for
    // a frame or a condition, a finger is down or a scroll moves. Otherwise the loop may sleep
    // until an event or SecondsUntilNextWake().
    bool WantsNextFrame() const;
    // Runs `work` at the fixed point of the frame step (step 8 above), so that a switch asked
    // from inside a walk, a routine or a handler never changes the tree under it. Work asked
    // outside a step, or by deferred work itself, runs at the next step's fixed point.
    void Defer(std::function<void()> work);
    // Whether deferred work waits for the next step.
    bool HasDeferredWork() const { return !_deferred.empty(); }
    // Seconds until the earliest routine waiting for seconds is due or a component asks to be
    // woken (Component::SecondsUntilWake); a large number if none.
    float SecondsUntilNextWake() const;

    // The visible nodes with a graphic, in draw order, inactive subtrees skipped.
    void CollectDrawList(std::vector<DrawItem>& out) const;
    // One line per node: name, activity and components.
    std::string DescribeTree() const;

    // The renderer's text measurement (null until set; widgets then fall back to estimates).
    void SetTextMeasurer(const TextMeasurer* measurer) { _measurer = measurer; }
    const TextMeasurer* GetTextMeasurer() const { return _measurer; }
    // The platform's keyboard and IME (null: text inputs work without telling anyone).
    void SetTextInputService(TextInputService* service) { _textInput = service; }
    TextInputService* GetTextInputService() const { return _textInput; }

    // Calls `visit` on every live component in tree order until it returns false.
    template <class F>
    void ForEachLive(F&& visit) const {
        VisitLive(*_root, visit);
    }

private:
    friend class Node;
    friend class Component;
    friend struct detail::RoutineCore;

    template <class F>
    static bool VisitLive(const Node& node, F& visit) {
        if (!node.ActiveInHierarchy()) {
            return true;
        }
        for (int i = 0; i < node.ComponentCount(); ++i) {
            Component& c = node.ComponentAt(i);
            if (c.IsLive() && !visit(c)) {
                return false;
            }
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            if (!VisitLive(*node.Child(i), visit)) {
                return false;
            }
        }
        return true;
    }

    void Snapshot();
    // The live components in tree order, from the walk list while it is current.
    template <class F>
    void ForEachLiveInWalk(F&& visit) const;
    void LiveChanged() { ++_liveVersion; }
    void RunLayout();
    void Bury(Node* node);
    void FreeDestroyed();
    void CollectFrom(const Node& node, float opacity, bool clipped, Rect clip, std::vector<DrawItem>& out) const;
    void UpdateCanvas(Node& canvas);

    std::unique_ptr<Node> _root;
    std::vector<Node*> _canvases;
    std::vector<Node*> _destroyed;
    std::vector<Node*> _sweep;          // parents losing children in FreeDestroyed
    std::vector<Node*> _activityStack;  // the children lists of the shows and hides under way
    std::vector<Component*> _walk;
    // Raised whenever a component becomes live or stops being live and whenever a node moves
    // among its siblings or to another parent; the walk list is current while the two agree.
    std::uint64_t _liveVersion = 0;
    std::uint64_t _walkVersion = ~std::uint64_t{0};
    std::vector<std::function<void()>> _deferred;
    std::vector<std::function<void()>> _running;  // the deferred work of this step
    Camera _camera;
    Vec2 _canvasSize{kReferenceWidth, kReferenceHeight};
    InputSystem _input;
    float _dt = 0.0f;
    double _time = 0.0;
    std::uint64_t _frame = 0;
    FramePhase _phase = FramePhase::Idle;
    bool _visibleChanged = true;
    const TextMeasurer* _measurer = nullptr;
    TextInputService* _textInput = nullptr;
};

}  // namespace wp
