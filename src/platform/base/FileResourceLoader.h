#pragma once
// Loads the shipped resources from folders on disk: the language pack first (resources/hy),
// then the shared resources (resources/) for pictures and other files of every language.

#include "core/ResourceLoader.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace wp {

class FileResourceLoader final : public ResourceLoader {
public:
    // Looks a resource up in each of `roots` in order; the first that holds it wins.
    explicit FileResourceLoader(std::vector<std::filesystem::path> roots);

    // The whole content of `path`, byte for byte; nothing when the path is refused, missing or
    // unreadable, with an error line naming it.
    std::optional<std::string> LoadText(std::string_view path) const override;

    // The file that holds `path`, for loaders that open files themselves (pictures); nothing,
    // with an error line, when the path is refused or missing, or when the file it names (through
    // symbolic links too) lies outside every root.
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

    // Whether `path` names a file inside a root: not empty, relative, without a ".." component
    // and without a NUL character.
    static bool IsSafePath(std::string_view path);

private:
    bool IsInsideARoot(const std::filesystem::path& real) const;

    std::vector<std::filesystem::path> roots_;
};

}  // namespace wp
