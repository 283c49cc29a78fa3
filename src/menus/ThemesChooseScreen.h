#pragma once
// The theme selection screen: the list of themes with their switches, a back button and the
// play button that leads to team entry. The screen stays shown under team entry, which reads
// the switched-on themes from its rows.
//
// Screen data: attach it to the screen's root, set team entry's node and the navigator, and
// bind the play button to PlayButtonClicked.

#include "platform/engine/Component.h"

#include <memory>

namespace wp {

class Navigator;
class Node;

class ThemesChooseScreen : public Component {
public:
    Node* _chooseTeamsScreen = nullptr;  // team entry
    Navigator* _navigator = nullptr;     // carries out the switch

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ThemesChooseScreen>(*this); }

    // The play button: shows team entry over this screen.
    void PlayButtonClicked();
};

}  // namespace wp
