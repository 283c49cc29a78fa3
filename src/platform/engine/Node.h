#pragma once
// One element of the scene tree: a name, an active flag, an ordered list of children (the order
// is the draw order and the list order), a layout rectangle, a local transform and components.
//
// Layout rectangle (in the parent's layout units): the anchors (fractions of the parent's
// rectangle), the pivot (fraction of this rectangle), the anchored position (the pivot's offset
// from the anchor point) and the size delta (the size minus the anchors' span). The local
// position is where the pivot stands relative to the parent's pivot; it follows from the
// anchored position, so both can be read and set. World space is that of the scene's camera
// (see Scene). Every setter that changes what is seen raises the scene's visible-change flag;
// changes to a node that is not active in the hierarchy are not seen until it is shown.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wp {

class CloneMap;
class Scene;

class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    // --- identity and hierarchy ---
    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    Scene& GetScene() const { return *_scene; }
    // The parent; null only for the scene's root.
    Node* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node* Child(int index) const { return _children[index].get(); }
    // A new active child with a default rectangle, placed last.
    Node* CreateChild(std::string name);
    // Moves this node under `parent`, as its last child; with `keepWorldPosition` its world
    // position, rotation and scale stay as they were, otherwise its local values do. Refused
    // for a parent in its own subtree or a destroyed one.
    void SetParent(Node* parent, bool keepWorldPosition = false);
    // The position among the siblings (0 is drawn first).
    int SiblingIndex() const;
    // Moves the node to `index` among its siblings (clamped).
    void SetSiblingIndex(int index);
    // The direct child named `name`, or null.
    Node* FindChild(std::string_view name) const;
    // The descendant at a slash-separated path of names ("Panel/Title"); "" is this node.
    Node* Find(std::string_view path) const;
    // Whether this node is `other` or lies below it.
    bool IsInside(const Node* other) const;
    // A copy of this subtree with copies of all components (references inside the subtree are
    // pointed at the copies), placed as the last child of `parent`. Its own active flag is
    // copied; Awake/OnEnable run on the copies when they end up active. Destroyed children are
    // not copied.
    Node* Instantiate(Node* parent) const;
    // Removes the node: it is hidden (OnDisable) and told (OnDestroy) at once, and stays in its
    // parent's list, inactive and IsDestroyed(), until the end of the frame step, where it is
    // detached and freed; so a loop over the children may destroy them as it goes.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    // --- activity ---
    bool ActiveSelf() const { return _activeSelf; }
    // Itself and every ancestor active.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Shows or hides the node; OnEnable/OnDisable run on the subtree's components at once.
    void SetActive(bool active);

    // --- layout rectangle (parent's layout units) ---
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    // Both anchors at once.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // The rectangle's size: the parent's size times the anchors' span, plus the size delta.
    Vec2 Size() const;
    // Sets the size by changing the size delta, anchors kept.
    void SetSize(Vec2 size);
    // The rectangle in this node's own layout units, relative to its pivot.
    Rect LocalRect() const;

    // --- transform ---
    // The pivot's position relative to the parent's pivot (x, y from the layout rectangle).
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s);
    // Euler angles in degrees; only the angle about z (towards the viewer) turns the drawing.
    Vec3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vec3 degrees);
    // The pivot's position in world space (z is the sum of the local depths).
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    // Node-local layout units to world space.
    const Affine2& WorldMatrix() const;
    // The rectangle in window pixels, with scale and rotation.
    WindowQuad GetWindowQuad() const;
    // A window pixel in this node's own layout units, relative to its pivot.
    Vec2 WindowToLocal(Vec2 windowPixel) const;
    // Whether a window pixel lies inside the rectangle (rotation included).
    bool ContainsWindowPoint(Vec2 windowPixel) const;

    // --- clipping ---
    // Children are cut to this node's rectangle when drawn and hit-tested (scroll viewports).
    bool ClipsChildren() const { return _clipsChildren; }
    void SetClipsChildren(bool clips);
    // Whether this node is a canvas, the root of a layout (see Scene::CreateCanvas).
    bool IsCanvas() const { return _isCanvas; }
    // The nearest canvas at or above this node, or null.
    Node* CanvasRoot() const;

    // --- components ---
    // Attaches a new component; on an active node Awake and OnEnable run at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        AttachComponent(std::move(owned));
        return ref;
    }
    // The first component of type T (live or not), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    // The first component of type T here or below, in draw order; inactive nodes are skipped
    // unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : _children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    // The first component of type T here or in an ancestor, or null.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->_parent) {
            if (T* t = n->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components[index]; }

    // One line per node of the subtree: name, activity and components, indented by depth.
    std::string DescribeTree() const;

private:
    friend class Scene;
    Node(Scene& scene, std::string name);

    void AttachComponent(std::unique_ptr<Component> component);
    void UpdateActivity(bool parentActiveInHierarchy);
    void MarkLayoutDirty();
    void Refresh() const;
    Vec2 AnchorReference() const;
    std::unique_ptr<Node> CopySubtree(Node* parent, CloneMap& map) const;
    void CallDestroy();
    std::unique_ptr<Node> Detach();
    void Describe(std::string& out, int depth) const;
    void Changed();

    Scene* _scene;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _clipsChildren = false;
    bool _isCanvas = false;
    bool _destroyed = false;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100.0f, 100.0f};
    float _localZ = 0.0f;
    Vec3 _localScale{1.0f, 1.0f, 1.0f};
    Vec3 _localEuler;

    // Derived from the above and the ancestors; recomputed on demand after a change.
    mutable bool _dirty = true;
    mutable Vec2 _size;
    mutable Vec2 _localXY;
    mutable Affine2 _world;
    mutable float _worldZ = 0.0f;
};

}  // namespace wp
