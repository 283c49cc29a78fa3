#pragma once
// Checks the SVG pictures of the resources: referenced files exist, and every picture is plain
// enough for the game's SVG loader and really draws something when loaded through SDL_image.

#include <filesystem>
#include <set>
#include <string>

namespace wp::content {

class ProblemList;

class PictureCheck {
public:
    // `root` is the resources folder that picture paths such as "pictures/cards/law.svg" start from.
    PictureCheck(std::filesystem::path root, ProblemList& problems);

    // Checks the picture `path` named on `line` of `from`; each picture file is loaded once.
    void CheckReference(const std::string& path, const std::filesystem::path& from, int line);
    // Loads and checks one picture file.
    void CheckFile(const std::filesystem::path& file);
    // Every .svg below `folder`.
    void CheckFolder(const std::filesystem::path& folder);

    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
    ProblemList& _problems;
    std::set<std::filesystem::path> _checked;
};

}  // namespace wp::content
