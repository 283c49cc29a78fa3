#pragma once
// The entrance and exit of a popup: each time the component is enabled the veil's object is
// activated again and the panel `_popup` grows from nothing to full size in 0.25 s while the veil `_background` fades in to a dark
// colour at alpha 0.6; Hide() waits 0.2 s, shrinks the panel, fades the veil out and then
// deactivates the veil's object. The full size is 1, or NarrowDeviceAdjust's scale when the
// panel carries one.
//
// Wiring: AddComponent<PopupAnimation>(panel, veil) on the popup's root, with the veil a
// full-screen Image that catches touches; show the popup by activating its root (or enabling
// the component) and close it with Hide(). When the veil's object is the root, the hide
// removes the whole popup. Hide() during the entrance cuts it and shrinks from where it was;
// Hide() again while hiding (or hidden) does nothing; disabling during a hide carries it to its
// end at once, so no invisible veil is left eating touches.

#include "core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>

namespace wp {

class Image;
class Node;

class PopupAnimation : public Component {
public:
    static constexpr float DURATION = 0.25f;
    static constexpr float HIDE_PAUSE = 0.2f;
    static constexpr float SHOWN_ALPHA = 0.6f;
    static constexpr Color VEIL_COLOR{0.1333333f, 0.1294118f, 0.1294118f, 0.0f};

    enum class State { Hidden, Showing, Shown, Hiding };

    Node* _popup = nullptr;        // the panel; its local scale is animated
    Image* _background = nullptr;  // the veil; its colour is animated

    explicit PopupAnimation(Node* popup = nullptr, Image* background = nullptr)
        : _popup(popup), _background(background) {}
    PopupAnimation(const PopupAnimation& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PopupAnimation>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Starts the exit; refused while hiding, hidden or not enabled.
    void Hide();
    // The panel's scale animation: growing when `show`, otherwise shrinking after the pause.
    Routine ShowAnim(bool show);
    // The veil's colour animation, alongside ShowAnim.
    Routine BGShowAnim(bool show);
    // Where the popup is in its entrance and exit.
    State GetState() const { return _state; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The panel's full size: NarrowDeviceAdjust's x scale when the panel has one, else 1.
    float FullScale() const;

    State _state = State::Hidden;
    RoutineHandle _panelAnim;
    RoutineHandle _veilAnim;
    bool _fromCurrent = false;  // the hide starts where a cut entrance left the panel and veil
};

}  // namespace wp
