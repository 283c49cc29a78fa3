#pragma once
// The themes the players have switched on, as team entry asks for them when it creates a
// match. The theme list answers it; the composition root hands it to team entry.

#include "model/Game.h"

namespace wp {

class ThemeSelection {
public:
    virtual ~ThemeSelection() = default;
    // A new list of the switched-on themes, in display order; may be empty.
    virtual Game::Themes GetSelectedPackagesTypes() const = 0;
};

}  // namespace wp
