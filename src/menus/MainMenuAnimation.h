#pragma once
// The main menu's appearing motion, each time the menu is shown: the logo grows from nothing in
// half a second, then the play and other-games buttons drop into place by half the canvas height.
//
// Screen data: attach it to the menu; set the user-interface root (`_uiCanvas`), the logo and
// the two buttons. The buttons are placed half a canvas height above their final places; the
// positions and the logo's scale are recorded the first time the menu is shown, and every
// showing starts from them again.

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

#include <memory>

namespace wp {

class Node;

class MainMenuAnimation : public Component {
public:
    static constexpr float LOGO_SECONDS = 0.5f;

    Node* _uiCanvas = nullptr;          // its layout rectangle gives the canvas height
    Node* _logoImage = nullptr;
    Node* _playButton = nullptr;
    Node* _otherGamesButton = nullptr;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<MainMenuAnimation>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // The appearing routine: logo growth, then the buttons' drop; ends a frame later.
    Routine StartMainMenuAnimation();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Vec3 _logoScale{1.0f, 1.0f, 1.0f};
    Vec2 _playButtonSetUp;
    Vec2 _otherGamesButtonSetUp;
};

}  // namespace wp
