#pragma once
// The system's share sheet, offered one web address to pass on.

#include <string_view>

namespace wp {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Offers `link` to the player's other apps (on the desktop: copies it to the clipboard).
    virtual void Share(std::string_view link) = 0;
};

}  // namespace wp
