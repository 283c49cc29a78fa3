#pragma once
// Shrinks its node on displays narrower than 9:16: when the reference rectangle `_deviceRect`
// has a width-to-height ratio under 0.5624, the node's local scale is multiplied by
// `scalCoefficent` once. PopupAnimation asks it for the size a popup grows to.
//
// Wiring: AddComponent<NarrowDeviceAdjust>(deviceRect) on the node to shrink (a popup panel),
// `deviceRect` being a node that spans the screen (the canvas or its safe area). The test runs
// when the component wakes, or at the first GetScale; a rectangle without size leaves it to
// the next call.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>

namespace wp {

class Node;

class NarrowDeviceAdjust : public Component {
public:
    static constexpr double NARROW_RATIO = 0.5624;  // just under 9 / 16

    Node* _deviceRect = nullptr;        // the rectangle whose shape is tested
    float scalCoefficent = 0.8f;        // the shrink factor
    Vec3 _scale{1.0f, 1.0f, 1.0f};      // the resulting scale
    bool _scaleIsCalculated = false;    // whether the test has run

    explicit NarrowDeviceAdjust(Node* deviceRect = nullptr, float coefficient = 0.8f)
        : _deviceRect(deviceRect), scalCoefficent(coefficient) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<NarrowDeviceAdjust>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Runs the narrow test once (again later while `_deviceRect` is absent or has no size).
    void Calculate();
    // `_scale`, running Calculate first if it has not run.
    Vec3 GetScale();

protected:
    void Awake() override { Calculate(); }
};

}  // namespace wp
