#pragma once
// A behaviour attached to a node. The frame step calls it in one documented order (see Scene):
// Awake the first time its node is active, OnEnable/OnDisable at every show and hide (of the
// node or of the component itself), Start before its first frame, Update(dt) every frame
// while active and enabled, LateUpdate after the routines, OnLayout in the layout pass, and the
// touch calls on the node that the finger hits. It owns the routines it starts.

#include "platform/engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace wp {

class CloneMap;
class Node;
class Scene;
struct PointerEvent;

// Which touch calls a component wants; the finger goes to the nearest node (from the hit node
// upwards) that has a live component wanting it.
enum PointerInterest : unsigned {
    kPointerNone = 0,
    kPointerPress = 1,  // OnPointerDown, OnPointerUp, OnPointerClick, OnPointerExit/Enter
    kPointerDrag = 2,   // OnBeginDrag, OnDrag, OnEndDrag
};

class Component {
public:
    Component() = default;
    // Copies the settings of a component, never its node, routines or lifecycle state.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // A new component of the same type with the same settings, not yet attached to a node.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a subtree was copied: points references into the template at their copies.
    virtual void RemapReferences(const CloneMap& map);
    // Which touch calls this component wants (see PointerInterest).
    virtual unsigned PointerInterests() const { return kPointerNone; }
    // Whether it moves something on its own and needs the next frame soon (a playing animation,
    // a gliding scroll), so that the loop does not sleep.
    virtual bool WantsNextFrame() const { return false; }
    // Seconds of frame time until it needs a frame for a moment of its own (a countdown's next
    // whole second), so that a sleeping loop wakes in time; a large number when it has none.
    virtual float SecondsUntilWake() const { return 3.4e38f; }

    // The node this component is attached to.
    Node& GetNode() const { return *_node; }
    // Whether it is attached to a node yet (a fresh Clone is not).
    bool HasNode() const { return _node != nullptr; }
    // The scene of its node.
    Scene& GetScene() const;
    // The class name, for the tree dump and the log.
    std::string TypeName() const;

    // Whether the component itself is switched on.
    bool IsEnabled() const { return _enabled; }
    // Switches the component on or off; OnEnable/OnDisable follow when its node is active. Only
    // the components that draw or shade (graphics, groups) raise the visible-change flag.
    void SetEnabled(bool enabled);
    // Whether it is switched on, awake and its node active in the hierarchy (receives calls).
    bool IsLive() const { return _live; }

    // Starts `routine` as owned by this component and runs its first step at once. Refused
    // (logged, routine dropped) while the component is not live.
    RoutineHandle StartRoutine(Routine routine, std::string debugName = {});
    // Ends every routine of this component.
    void StopAllRoutines();
    // The number of routines still running.
    int RunningRoutineCount() const;
    // The frame's duration in seconds, the same for every component and routine of the frame.
    float DeltaTime() const;

protected:
    // Once, the first time its node is active (even while the component is switched off).
    virtual void Awake() {}
    // Each time it becomes live: its node shown or the component switched on.
    virtual void OnEnable() {}
    // Once, in the frame step after it first became live, before its first Update.
    virtual void Start() {}
    // Every frame while live.
    virtual void Update(float dt) { (void)dt; }
    // Every frame while live, after the routines have been resumed.
    virtual void LateUpdate(float dt) { (void)dt; }
    // In the layout pass, after LateUpdate and again at the end of the frame step.
    virtual void OnLayout() {}
    // Each time it stops being live; its routines have been ended just before.
    virtual void OnDisable() {}
    // Once, when its node is destroyed (after OnDisable).
    virtual void OnDestroy() {}

    // A finger went down on the node.
    virtual void OnPointerDown(const PointerEvent& e) { (void)e; }
    // That finger went up (anywhere), or a drag elsewhere took it over.
    virtual void OnPointerUp(const PointerEvent& e) { (void)e; }
    // The finger went up over the node it went down on, without a drag handled elsewhere.
    virtual void OnPointerClick(const PointerEvent& e) { (void)e; }
    // The pressed finger left the node's rectangle (sent once per leaving).
    virtual void OnPointerExit(const PointerEvent& e) { (void)e; }
    // The pressed finger came back over the node's rectangle.
    virtual void OnPointerEnter(const PointerEvent& e) { (void)e; }
    // The finger moved past the drag threshold.
    virtual void OnBeginDrag(const PointerEvent& e) { (void)e; }
    // Every move of the finger while dragging.
    virtual void OnDrag(const PointerEvent& e) { (void)e; }
    // The dragging finger went up.
    virtual void OnEndDrag(const PointerEvent& e) { (void)e; }

private:
    friend class Node;
    friend class Scene;
    friend class InputSystem;
    friend struct detail::RoutineCore;

    void Attach(Node& node);
    void Activate();      // Awake if needed, then OnEnable if switched on
    void Deactivate();    // routines ended, then OnDisable, if live
    void RunStart();      // Start once, if live
    void Forget(detail::RoutineCore* core);
    void ResumeRoutines(bool endOfFrame);

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _live = false;
    bool _destroyed = false;
    bool _resuming = false;
    std::vector<std::shared_ptr<detail::RoutineCore>> _routines;
};

}  // namespace wp
