#pragma once
// The game's shipped data read from its folder by relative path ("pictures/logo.svg"); a path
// that is absolute or climbs out of the folder is refused and logged, never read.

#include "core/ResourceLoader.h"

#include <filesystem>

namespace wp {

class ResourceFolder final : public ResourceLoader {
public:
    // Reads below `root`.
    explicit ResourceFolder(std::filesystem::path root);
    std::optional<std::string> LoadText(std::string_view path) const override;

private:
    std::filesystem::path _root;
};

}  // namespace wp
