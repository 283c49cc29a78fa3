#pragma once
// A scene in a 1080 x 1920 window (one pixel per layout unit) with helpers to step frames and
// to touch it at layout positions of its canvas.

#include "platform/engine/Image.h"
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

namespace wp::test {

constexpr float kDt = 1.0f / 60.0f;

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        scene.SetWindowSize(1080, 1920);
        canvas = scene.CreateCanvas("Canvas");
    }

    // A window pixel for a layout position relative to the canvas centre (y up).
    static Vec2 Px(float x, float y) { return {540.0f + x, 960.0f - y}; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.Step(kDt);
        }
    }
    // A node under `parent` (the canvas by default) at layout position `pos` of size `size`,
    // with an Image so that it catches fingers.
    Node* Box(const char* name, Vec2 pos, Vec2 size, Node* parent = nullptr) {
        Node* n = (parent ? parent : canvas)->CreateChild(name);
        n->SetAnchoredPosition(pos);
        n->SetSizeDelta(size);
        n->AddComponent<Image>();
        return n;
    }
    void Down(Vec2 p, int finger = 0) { scene.Input().Post(InputEvent::Down(p, finger)); }
    void Move(Vec2 p, int finger = 0) { scene.Input().Post(InputEvent::Move(p, finger)); }
    void Up(Vec2 p, int finger = 0) { scene.Input().Post(InputEvent::Up(p, finger)); }
    // A tap at `p`: down and up in one frame.
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
        Step();
    }
    // A drag from `from` to `to` in `steps` frames, then the finger comes up.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Down(from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Move(from + (to - from) * t);
            Step();
        }
        Up(to);
        Step();
    }

    Scene scene;
    Node* canvas = nullptr;
};

}  // namespace wp::test
