/*
 * Implements the scene tree: ownership, activity, lazy layout and copying. Each parent owns its
 * children, and raw pointers handed out own nothing. Layout setters store a value and mark the
 * subtree dirty; Refresh later computes size and world matrix, parent first, when something reads
 * them. Changes to activity travel down through UpdateActivity, which runs component callbacks and
 * so must tolerate the tree changing under it. Destroy deactivates the subtree, calls OnDestroy
 * and then hands the node to the scene for burial.
 */
#include "platform/engine/Node.h"

#include "core/Log.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace wp {

Node::Node(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

Node::~Node() = default;

// A hidden node changes nothing that is seen; showing or hiding it marks the scene itself.
void Node::Changed() {
    if (_activeInHierarchy) {
        _scene->MarkVisibleChanged();
    }
}

void Node::SetName(std::string name) { _name = std::move(name); }

Node* Node::CreateChild(std::string name) {
    std::unique_ptr<Node> child(new Node(*_scene, std::move(name)));
    child->_parent = this;
    child->_activeInHierarchy = _activeInHierarchy;
    Node* raw = child.get();
    _children.push_back(std::move(child));
    Changed();
    return raw;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    if (!parent) {
        parent = &_scene->Root();
    }
    // A destroyed parent would free the node with it, without its OnDestroy.
    if (!_parent || _destroyed || parent->_destroyed || parent->IsInside(this)) {
        if (parent->IsInside(this)) {
            Log::Error("Node \"" + _name + "\" cannot become a child of its own subtree \"" + parent->Name() + "\"");
        }
        return;
    }
    const Vec3 world = Position();
    if (parent != _parent) {
        std::unique_ptr<Node> self = Detach();
        _parent = parent;
        parent->_children.push_back(std::move(self));
        _scene->LiveChanged();  // the walk order changed
    } else {
        SetSiblingIndex(parent->ChildCount() - 1);
    }
    MarkLayoutDirty();
    if (keepWorldPosition) {
        SetPosition(world);
    }
    Changed();
    // Last, because the component callbacks it may run should find the node fully in its new
    // place.
    UpdateActivity(parent->_activeInHierarchy);
}

int Node::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& s = _parent->_children;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    auto& s = _parent->_children;
    const int from = SiblingIndex();
    // The index is the place after removal: in A B C D, moving A to 2 leaves B C D and then gives
    // B C A D. Values out of range go to the nearest end.
    const int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to) {
        return;
    }
    std::unique_ptr<Node> self = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + to, std::move(self));
    _scene->LiveChanged();  // the walk order changed
    Changed();
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& c : _children) {
        if (c->_name == name) {
            return c.get();
        }
    }
    return nullptr;
}

// Takes one name per turn: "panel/title" finds the child "panel", then its child "title". A
// missing name ends the search with null, and an empty path gives the node itself.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        node = node->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

bool Node::IsInside(const Node* other) const {
    for (const Node* n = this; n; n = n->_parent) {
        if (n == other) {
            return true;
        }
    }
    return false;
}

// Builds the copy without linking it into the parent's list, which is left to Instantiate, and
// records each original with its copy so that references can be translated afterwards.
std::unique_ptr<Node> Node::CopySubtree(Node* parent, CloneMap& map) const {
    std::unique_ptr<Node> copy(new Node(*_scene, _name));
    copy->_parent = parent;
    copy->_activeSelf = _activeSelf;
    copy->_clipsChildren = _clipsChildren;
    copy->_anchorMin = _anchorMin;
    copy->_anchorMax = _anchorMax;
    copy->_pivot = _pivot;
    copy->_anchoredPosition = _anchoredPosition;
    copy->_sizeDelta = _sizeDelta;
    copy->_localZ = _localZ;
    copy->_localScale = _localScale;
    copy->_localEuler = _localEuler;
    map.Add(this, copy.get());
    for (const auto& c : _components) {
        std::unique_ptr<Component> cc = c->Clone();
        cc->Attach(*copy);
        map.Add(c.get(), cc.get());
        copy->_components.push_back(std::move(cc));
    }
    for (const auto& child : _children) {
        if (!child->_destroyed) {  // removed already, though freed only at the end of the frame
            copy->_children.push_back(child->CopySubtree(copy.get(), map));
        }
    }
    return copy;
}

static void RemapAll(Node& node, const CloneMap& map) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        node.ComponentAt(i).RemapReferences(map);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        RemapAll(*node.Child(i), map);
    }
}

Node* Node::Instantiate(Node* parent) const {
    if (!parent) {
        parent = &_scene->Root();
    }
    CloneMap map;
    std::unique_ptr<Node> copy = CopySubtree(parent, map);
    // Needs the complete map, since a component may refer to a node or component copied after it.
    // Activation waits until after this, so callbacks see references already translated.
    RemapAll(*copy, map);
    Node* raw = copy.get();
    parent->_children.push_back(std::move(copy));
    raw->UpdateActivity(parent->_activeInHierarchy);
    return raw;
}

void Node::Destroy() {
    if (_destroyed || !_parent) {
        return;
    }
    _destroyed = true;  // first, so that no OnDisable below can show the node again
    // Deactivation runs before CallDestroy, so an active subtree is switched off before its
    // components get OnDestroy.
    UpdateActivity(false);
    CallDestroy();
    _scene->Bury(this);
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return self;
}

void Node::CallDestroy() {
    _destroyed = true;
    // Walked by index because OnDestroy may add to the list, which would invalidate iterators.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (!c._destroyed) {
            c._destroyed = true;
            if (c._awake) {
                c.OnDestroy();
            }
        }
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        _children[i]->CallDestroy();
    }
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    UpdateActivity(!_parent || _parent->_activeInHierarchy);
}

void Node::UpdateActivity(bool parentActiveInHierarchy) {
    const bool now = parentActiveInHierarchy && _activeSelf && !_destroyed;
    // If this node's state does not change, neither can its children's, so the subtree is left
    // alone.
    if (now == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = now;
    _scene->MarkVisibleChanged();
    if (!now) {
        // Done before the callbacks, so that no finger still targets the subtree while it is
        // shutting down.
        _scene->Input().ForgetNode(this);
    }
    // Callbacks may change the tree, and a callback that shows or hides this node again ends
    // this walk. Components never leave their node; those added meanwhile were set up by
    // AttachComponent, so the ones there now are walked by index.
    const size_t componentCount = _components.size();
    // For example, when the first component hides this node while it is being shown, the nested
    // call sets the flag to false and deactivates; this loop then sees false against true and
    // stops.
    for (size_t i = 0; i < componentCount && _activeInHierarchy == now; ++i) {
        Component& c = *_components[i];
        if (now) {
            c.Activate();
        } else {
            c.Deactivate();
        }
    }
    // Children may be moved or reordered: walk the list as it was, kept on the scene's stack
    // (nested walks push above it and pop back, so showing and hiding allocate nothing once it
    // has grown), skipping the ones that moved away.
    std::vector<Node*>& stack = _scene->_activityStack;
    const size_t base = stack.size();
    for (const auto& child : _children) {
        stack.push_back(child.get());
    }
    const size_t end = stack.size();
    // Indexed rather than iterated, because nested walks can grow the shared stack and move its
    // storage.
    for (size_t i = base; i < end && _activeInHierarchy == now; ++i) {
        Node* child = stack[i];
        if (child->_parent == this) {
            child->UpdateActivity(now);
        }
    }
    stack.resize(base);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->Attach(*this);
    _components.push_back(std::move(component));
    Changed();
    if (_activeInHierarchy) {
        raw->Activate();
    }
}

// --- layout ---

void Node::MarkLayoutDirty() {
    if (_dirty) {
        return;  // a dirty node's subtree is dirty already
    }
    _dirty = true;
    for (const auto& child : _children) {
        child->MarkLayoutDirty();
    }
}

#define WP_SET_LAYOUT(field, value) \
    if (field == value) {           \
        return;                     \
    }                               \
    field = value;                  \
    MarkLayoutDirty();              \
    Changed();

void Node::SetAnchorMin(Vec2 v) { WP_SET_LAYOUT(_anchorMin, v) }
void Node::SetAnchorMax(Vec2 v) { WP_SET_LAYOUT(_anchorMax, v) }
void Node::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void Node::SetPivot(Vec2 v) { WP_SET_LAYOUT(_pivot, v) }
void Node::SetAnchoredPosition(Vec2 v) { WP_SET_LAYOUT(_anchoredPosition, v) }
void Node::SetSizeDelta(Vec2 v) { WP_SET_LAYOUT(_sizeDelta, v) }
void Node::SetLocalScale(Vec3 s) { WP_SET_LAYOUT(_localScale, s) }
void Node::SetLocalEulerAngles(Vec3 d) { WP_SET_LAYOUT(_localEuler, d) }

#undef WP_SET_LAYOUT

Vec2 Node::Size() const {
    Refresh();
    return _size;
}

// The inverse of the size formula in Refresh: with a parent 400 wide and anchors 0 to 1, a width
// of 300 stores a delta of -100. Later changes of the parent's size still stretch the node.
void Node::SetSize(Vec2 size) {
    const Vec2 parentSize = _parent ? _parent->Size() : Vec2{};
    SetSizeDelta(size - parentSize * (_anchorMax - _anchorMin));
}

Rect Node::LocalRect() const {
    const Vec2 s = Size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

// The point, in the parent's pivot-based space, that the anchored position is measured from. With
// a parent 400 wide, pivot 0.5, anchors 0.5 to 1 and own pivot 0.5, the fraction is 0.75 and x is
// -200 + 300 = 100.
Vec2 Node::AnchorReference() const {
    if (!_parent) {
        return {};
    }
    const Vec2 ps = _parent->Size();
    const Vec2 parentMin = Vec2{-_parent->_pivot.x * ps.x, -_parent->_pivot.y * ps.y};
    const Vec2 frac = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parentMin + ps * frac;
}

void Node::Refresh() const {
    if (!_dirty) {
        return;
    }
    Affine2 parentWorld;
    float parentZ = 0.0f;
    Vec2 parentSize;
    if (_parent) {
        _parent->Refresh();
        parentWorld = _parent->_world;
        parentZ = _parent->_worldZ;
        parentSize = _parent->_size;
    }
    _size = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    _localXY = AnchorReference() + _anchoredPosition;
    // Only the z angle and the x and y scale enter the matrix; depth is added up separately and is
    // neither scaled nor rotated.
    _world = parentWorld * Affine2::TRS(_localXY, _localEuler.z, {_localScale.x, _localScale.y});
    _worldZ = parentZ + _localZ;
    _dirty = false;
}

Vec3 Node::LocalPosition() const {
    Refresh();
    return {_localXY.x, _localXY.y, _localZ};
}

void Node::SetLocalPosition(Vec3 p) {
    // Reverses the sum in Refresh. Depth is handled apart, because SetAnchoredPosition returns
    // early when x and y stay the same.
    SetAnchoredPosition(p.XY() - AnchorReference());
    if (_localZ != p.z) {
        _localZ = p.z;
        MarkLayoutDirty();
        Changed();
    }
}

Vec3 Node::Position() const {
    Refresh();
    return {_world.tx, _world.ty, _worldZ};
}

void Node::SetPosition(Vec3 world) {
    if (!_parent) {
        SetLocalPosition(world);
        return;
    }
    // WorldMatrix refreshes the parent, so its _worldZ read on the next line is current.
    const Vec2 local = _parent->WorldMatrix().Inverse().Apply(world.XY());
    SetLocalPosition({local.x, local.y, world.z - _parent->_worldZ});
}

const Affine2& Node::WorldMatrix() const {
    Refresh();
    return _world;
}

// Returns the top-left corner and two edge vectors, which keeps any rotation; the top is at y +
// height because local y points up while window y points down.
WindowQuad Node::GetWindowQuad() const {
    const Affine2 m = _scene->GetCamera().WorldToWindowMatrix() * WorldMatrix();
    const Rect r = LocalRect();
    const Vec2 topLeft = m.Apply({r.x, r.y + r.height});
    const Vec2 topRight = m.Apply({r.x + r.width, r.y + r.height});
    const Vec2 bottomLeft = m.Apply({r.x, r.y});
    return {topLeft, topRight - topLeft, bottomLeft - topLeft};
}

Vec2 Node::WindowToLocal(Vec2 windowPixel) const {
    const Affine2 m = _scene->GetCamera().WorldToWindowMatrix() * WorldMatrix();
    return m.Inverse().Apply(windowPixel);
}

bool Node::ContainsWindowPoint(Vec2 windowPixel) const {
    const Affine2 m = _scene->GetCamera().WorldToWindowMatrix() * WorldMatrix();
    // A node scaled to nothing covers no pixel (its inverse would be the identity).
    return m.IsInvertible() && LocalRect().Contains(m.Inverse().Apply(windowPixel));
}

void Node::SetClipsChildren(bool clips) {
    if (_clipsChildren != clips) {
        _clipsChildren = clips;
        Changed();
    }
}

// The search starts at the node itself, so a canvas is its own root, and a node outside all
// canvases gets null.
Node* Node::CanvasRoot() const {
    for (const Node* n = this; n; n = n->_parent) {
        if (n->_isCanvas) {
            return const_cast<Node*>(n);
        }
    }
    return nullptr;
}

// --- dump ---

std::string Node::DescribeTree() const {
    std::string out;
    Describe(out, 0);
    return out;
}

void Node::Describe(std::string& out, int depth) const {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += _name;
    // The node's own switch is tested first, so a node that is off prints [inactive] even if its
    // parent is hidden too.
    if (!_activeSelf) {
        out += " [inactive]";
    } else if (!_activeInHierarchy) {
        out += " [hidden by parent]";
    }
    if (!_components.empty()) {
        out += " {";
        for (size_t i = 0; i < _components.size(); ++i) {
            const Component& c = *_components[i];
            out += (i ? ", " : "") + c.TypeName();
            if (!c.IsEnabled()) {
                out += " (off)";
            }
        }
        out += "}";
    }
    out += "\n";
    for (const auto& child : _children) {
        child->Describe(out, depth + 1);
    }
}

}  // namespace wp
