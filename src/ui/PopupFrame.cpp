#include "ui/PopupFrame.h"

#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "ui/FitInParent.h"
#include "ui/PopupAnimation.h"
#include "ui/ScreenLayout.h"

namespace wp {
namespace {

// The veil's colour before its entrance: the animation takes it to 0.6 of this dark grey.
constexpr Color VEIL{0.1333333f, 0.1294118f, 0.1294118f, 0.0f};
constexpr float CORNER = 56.0f;

}  // namespace

PopupFrame PopupFrame::Build(Node& canvas, const Display& display, std::string name, Vec2 size, Color face,
                             float margin) {
    using namespace ScreenLayout;
    PopupFrame frame;
    frame.root = Stretched(&canvas, std::move(name));
    frame.root->SetActive(false);
    frame.veil = &Paint(frame.root, VEIL);
    Node* room = Stretched(SafeArea(frame.root, display), "Room");
    room->SetSizeDelta({-2.0f * margin, -2.0f * margin});
    // The fitter shrinks the panel as a whole; the entrance and exit scale the panel inside it.
    Node* fitted = Placed(room, "Frame", {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    fitted->AddComponent<FitInParent>(1.0f);
    frame.panel = Stretched(fitted, "Panel");
    Paint(frame.panel, face, CORNER);
    frame.animation = &frame.root->AddComponent<PopupAnimation>(frame.panel, frame.veil);
    return frame;
}

}  // namespace wp
