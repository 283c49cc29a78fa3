#pragma once
// Fits the turn screen to displays narrower than its team rows allow: when the canvas is under
// 1.1405 rows wide, the rows shrink to the canvas width / 1.1405 and restack upwards from the
// last row at 1.14 row heights, and the play button shrinks with them.
//
// Wiring: the turn screen records where its rows stand when it is first shown, so fit it when
// it is built, before that: add this component to the screen's root, set the fields, then call
// Adjust() (it also runs when the component wakes, and does nothing the second time). Rows
// without size, or a canvas without width, leave the screen as it is.

#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace wp {

class Node;

class StartGameLayoutAdjust : public Component {
public:
    static constexpr float _minAspectRatio = 1.1405f;
    static constexpr float ROW_PITCH = 1.14f;  // row heights from one row to the next

    Node* _canvas = nullptr;
    std::vector<Node*> _teams;  // the team rows, from the top
    Node* _playButton = nullptr;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<StartGameLayoutAdjust>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Fits the screen now, once; false while there is nothing to measure.
    bool Adjust();
    // Whether the fitting has run (whatever it decided).
    bool IsAdjusted() const { return _adjusted; }

protected:
    void Awake() override { Adjust(); }

private:
    bool _adjusted = false;
};

}  // namespace wp
