#pragma once
// The correspondence between the nodes and components of a template subtree and those of its
// copy, so that a copied component can point its references at the copy's own elements.

#include <unordered_map>

namespace wp {

class Component;
class Node;

class CloneMap {
public:
    // Records that `copy` was made from `original`.
    void Add(const Node* original, Node* copy) { _nodes[original] = copy; }
    void Add(const Component* original, Component* copy) { _components[original] = copy; }

    // The copy of `original`, or `original` itself when it lies outside the copied subtree.
    Node* Map(Node* original) const {
        auto it = _nodes.find(original);
        return it == _nodes.end() ? original : it->second;
    }
    // The same for a component reference of any component type.
    template <class T>
    T* Map(T* original) const {
        auto it = _components.find(original);
        return it == _components.end() ? original : static_cast<T*>(it->second);
    }
    // Replaces `reference` by its copy in place (nodes and components alike).
    template <class T>
    void Remap(T*& reference) const {
        reference = Map(reference);
    }

private:
    std::unordered_map<const Node*, Node*> _nodes;
    std::unordered_map<const Component*, Component*> _components;
};

}  // namespace wp
