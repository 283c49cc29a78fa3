/*
 * Drives the node tree through its frames and flattens it for drawing. Step runs the passes in a
 * fixed order over _walk, a flat list of live components that Snapshot rebuilds when _liveVersion
 * has moved on. Destroyed nodes gather in _destroyed through Bury and are freed at one point near
 * the end of the step, which keeps the pointers in the list readable during the walks. Between
 * steps, WantsNextFrame and SecondsUntilNextWake tell the caller how long it may idle, and
 * CollectDrawList yields the nodes to draw.
 */
#include "platform/engine/Scene.h"

#include "core/Log.h"
#include "core/MainThread.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/RoutineCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wp {

Scene::Scene() : _input(*this) {
    _root.reset(new Node(*this, "Root"));
    // Nodes start out inactive in the hierarchy, and both the live walk and the draw walk stop at
    // an inactive node, so the root must be switched on here.
    _root->_activeInHierarchy = true;
    _root->_sizeDelta = {};
}

Scene::~Scene() {
    // Everything is hidden and told it is destroyed before any of it is freed. The platform's
    // services may be gone already, so the teardown does not call them.
    _textInput = nullptr;
    _measurer = nullptr;
    _root->_activeSelf = false;
    _root->UpdateActivity(false);
    _root->CallDestroy();
    // These are raw pointers into the tree, so they are dropped before the tree is freed.
    _destroyed.clear();
    _root.reset();
}

Node* Scene::CreateNode(std::string name, Node* parent) {
    return (parent ? parent : _root.get())->CreateChild(std::move(name));
}

Node* Scene::CreateCanvas(std::string name) {
    Node* canvas = _root->CreateChild(std::move(name));
    canvas->_isCanvas = true;
    _canvases.push_back(canvas);
    UpdateCanvas(*canvas);
    return canvas;
}

void Scene::UpdateCanvas(Node& canvas) {
    canvas.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    canvas.SetPivot({0.5f, 0.5f});
    canvas.SetAnchoredPosition({});
    canvas.SetSizeDelta(_canvasSize);
    // Makes the canvas exactly as high as the camera's view: with a half-height of 5 and a canvas
    // height of 2340, one unit is 10 / 2340, about 0.0043 world units.
    const float worldPerUnit = 2.0f * Camera::kOrthographicHalfHeight / _canvasSize.y;
    canvas.SetLocalScale({worldPerUnit, worldPerUnit, 1.0f});
}

void Scene::SetWindowSize(int width, int height) {
    // At least one pixel each way, because the sizes are divisors below; a minimised window may
    // report 0.
    _camera.SetWindowSize({static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))});
    const Vec2 w = _camera.WindowSize();
    // "Expand": the reference rectangle always fits; the longer side gets more layout units.
    const float unitsPerPixel = std::max(kReferenceWidth / w.x, kReferenceHeight / w.y);
    // A 1920 x 1080 window has ratios of 0.5625 and 1.778; the larger one gives a canvas of about
    // 3413 x 1920.
    _canvasSize = {w.x * unitsPerPixel, w.y * unitsPerPixel};
    std::erase_if(_canvases, [](Node* c) { return c->IsDestroyed(); });
    for (Node* canvas : _canvases) {
        UpdateCanvas(*canvas);
    }
    _root->MarkLayoutDirty();
    MarkVisibleChanged();
}

// The two versions start out different, so the first call always fills the list.
void Scene::Snapshot() {
    // Taken again only when a component became live or stopped being live, or a node moved
    // in the tree: most frames change neither, and the walk is the step's largest cost.
    if (_walkVersion == _liveVersion) {
        return;
    }
    _walk.clear();
    ForEachLive([this](Component& c) {
        _walk.push_back(&c);
        return true;
    });
    _walkVersion = _liveVersion;
}

template <class F>
void Scene::ForEachLiveInWalk(F&& visit) const {
    // A const query cannot refresh the list, so a stale one is bypassed by walking the tree
    // itself.
    if (_walkVersion != _liveVersion) {
        ForEachLive(visit);
        return;
    }
    for (Component* c : _walk) {
        if (c->IsLive() && !visit(*c)) return;
    }
}

void Scene::RunLayout() {
    Snapshot();
    for (Component* c : _walk) {
        if (c->IsLive()) {
            c->OnLayout();
        }
    }
}

void Scene::Step(float dt) {
    // A nested step would refill _walk while the outer step is still iterating over it.
    if (_phase != FramePhase::Idle) {
        Log::Error("Scene::Step called from inside a frame step; ignored");
        return;
    }
    ++_frame;
    // A negative, infinite or NaN duration becomes 0: the frame still runs and counts, but time
    // never goes backwards.
    _dt = std::isfinite(dt) ? std::max(dt, 0.0f) : 0.0f;
    _time += _dt;

    _phase = FramePhase::Input;
    MainThread::RunPending();
    _input.Dispatch();

    _phase = FramePhase::Start;
    Snapshot();
    for (Component* c : _walk) {
        c->RunStart();
    }

    _phase = FramePhase::Update;
    // The list is deliberately the one Start used: a component that became live during the Start
    // walk is not in it and gets its Start and first Update in the next frame.
    for (Component* c : _walk) {
        if (c->IsLive() && c->_started) {
            c->Update(_dt);
        }
    }

    _phase = FramePhase::Routines;
    Snapshot();
    for (Component* c : _walk) {
        if (c->IsLive()) {
            c->ResumeRoutines(false);
        }
    }

    _phase = FramePhase::LateUpdate;
    Snapshot();
    for (Component* c : _walk) {
        // This newer list can hold components that became live after the Start pass; the _started
        // test holds them back until they have had their Start.
        if (c->IsLive() && c->_started) {
            c->LateUpdate(_dt);
        }
    }

    _phase = FramePhase::Layout;
    RunLayout();

    _phase = FramePhase::EndOfFrame;
    Snapshot();
    for (Component* c : _walk) {
        if (c->IsLive()) {
            c->ResumeRoutines(true);
        }
    }

    _phase = FramePhase::Deferred;
    // Swapping first means that work which calls Defer appends to the other list: the loop's
    // vector does not grow under it, and the new work waits for the next step.
    _running.swap(_deferred);
    for (auto& work : _running) {
        work();
    }
    _running.clear();

    _phase = FramePhase::Cleanup;
    // Freed before the layout pass, so that layouts no longer find destroyed nodes among the
    // children.
    FreeDestroyed();
    RunLayout();
    _phase = FramePhase::Idle;
}

void Scene::Bury(Node* node) { _destroyed.push_back(node); }

void Scene::FreeDestroyed() {
    if (_destroyed.empty()) {
        return;
    }
    // Must come before any node is freed, since the test reads the node itself.
    std::erase_if(_canvases, [](Node* c) { return c->IsDestroyed(); });
    // The parents that lose children, each swept once: a list of a thousand rows destroyed
    // together is emptied in one pass, not one search and shift per row. Only the topmost
    // destroyed node of a subtree has a live parent; its subtree goes with it.
    _sweep.clear();
    for (Node* node : _destroyed) {
        Node* parent = node->Parent();
        if (parent && !parent->IsDestroyed()) {
            _sweep.push_back(parent);
        }
    }
    // std::less gives a total order even for pointers to unrelated objects, which a plain < does
    // not promise; sorting brings duplicates together for unique.
    std::sort(_sweep.begin(), _sweep.end(), std::less<Node*>());
    _sweep.erase(std::unique(_sweep.begin(), _sweep.end()), _sweep.end());
    // All are detached before any is freed, so no pointer of the list dangles while it is read.
    std::vector<std::unique_ptr<Node>> dead;
    for (Node* parent : _sweep) {
        auto& children = parent->_children;
        for (auto& child : children) {
            if (child->IsDestroyed()) {
                child->_parent = nullptr;
                dead.push_back(std::move(child));
            }
        }
        // Moving a child out left a null in its place; erasing the nulls keeps the survivors in
        // their draw order.
        std::erase(children, nullptr);
    }
    // The raw lists are emptied before the nodes are freed, so destructors run by the last line
    // find no dying node in them.
    _destroyed.clear();
    _sweep.clear();
    dead.clear();
}

void Scene::Defer(std::function<void()> work) {
    if (work) _deferred.push_back(std::move(work));
}

bool Scene::WantsNextFrame() const {
    if (_input.AnyFingerDown() || !_deferred.empty()) {
        return true;
    }
    bool wants = false;
    ForEachLiveInWalk([&wants](Component& c) {
        if (c.WantsNextFrame()) {
            wants = true;
        }
        for (const auto& core : c._routines) {
            // Waits for seconds do not ask for a frame here; SecondsUntilNextWake reports them, so
            // the loop can sleep through them.
            if (!core->finished && core->wait != detail::WaitKind::Seconds) {
                wants = true;
            }
        }
        return !wants;
    });
    return wants;
}

float Scene::SecondsUntilNextWake() const {
    // Starting at the largest float keeps the result within float range, even for an infinite
    // wait.
    double soonest = std::numeric_limits<float>::max();
    ForEachLiveInWalk([&soonest](Component& c) {
        soonest = std::min(soonest, std::max(0.0, static_cast<double>(c.SecondsUntilWake())));
        for (const auto& core : c._routines) {
            if (!core->finished && core->wait == detail::WaitKind::Seconds) {
                // A wait of 0.5 s with 0.2 s counted leaves 0.3 s; an overdue one gives 0, not a
                // negative time.
                soonest = std::min(soonest, std::max(0.0, core->seconds - core->waited));
            }
        }
        return true;
    });
    return static_cast<float>(soonest);
}

void Scene::CollectDrawList(std::vector<DrawItem>& out) const {
    out.clear();
    CollectFrom(*_root, 1.0f, false, {}, out);
}

static Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give an empty one: spans 0 to 100 and 150 to 200 yield x0 = 150,
    // x1 = 100 and a width of 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Opacity and clip are passed by value, so what a node changes reaches its subtree but not its
// siblings. Only the first live Graphic of a node is drawn.
void Scene::CollectFrom(const Node& node, float opacity, bool clipped, Rect clip, std::vector<DrawItem>& out) const {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    const Graphic* graphic = nullptr;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& c = node.ComponentAt(i);
        if (!c.IsLive()) {
            continue;
        }
        if (const auto* group = dynamic_cast<const CanvasGroup*>(&c)) {
            // Groups multiply down the tree: 0.5 inside 0.5 gives 0.25. The item is added after
            // this loop, so a group counts even when it follows the graphic in the component list.
            opacity *= group->Alpha();
        } else if (!graphic) {
            graphic = dynamic_cast<const Graphic*>(&c);
        }
    }
    if (opacity <= 0.0f) {
        return;  // a fully transparent group hides its whole subtree
    }
    // Added before the children, so they are drawn over it, and before the clip below is narrowed,
    // so a node is cut by its ancestors but not by itself.
    if (graphic) {
        out.push_back({&node, graphic, opacity, clipped, clip});
    }
    if (node.ClipsChildren()) {
        const Rect bounds = node.GetWindowQuad().Bounds();
        clip = clipped ? Intersect(clip, bounds) : bounds;
        clipped = true;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        CollectFrom(*node.Child(i), opacity, clipped, clip, out);
    }
}

std::string Scene::DescribeTree() const { return _root->DescribeTree(); }

}  // namespace wp
