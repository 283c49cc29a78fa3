#pragma once
// Loads the text resources shipped with the game (card files, descriptions, pictures) by relative path.

#include <optional>
#include <string>
#include <string_view>

namespace wp {

class ResourceLoader {
public:
    virtual ~ResourceLoader() = default;
    // The whole content of the resource at `path` (such as "Cards/law/17"), or nothing when it
    // is missing, unreadable or refused; the reason is logged.
    virtual std::optional<std::string> LoadText(std::string_view path) const = 0;
};

}  // namespace wp
