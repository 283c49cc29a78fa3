#pragma once
// The game's two faces (DejaVu Sans regular and bold, which cover Armenian, Latin and digits),
// read once from the resources and opened at each pixel size asked for.

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace wp {

class FontLibrary {
public:
    // Reads the faces from `fontsDir` (DejaVuSans.ttf, DejaVuSans-Bold.ttf); TTF_Init must have
    // run. A missing face is logged and leaves IsLoaded() false.
    explicit FontLibrary(const std::filesystem::path& fontsDir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Whether both faces were read.
    bool IsLoaded() const { return !_regular.empty() && !_bold.empty(); }
    // The face at `pixelSize` (clamped to 1..512), opened on first use; null when not loaded.
    TTF_Font* Get(int pixelSize, bool bold);

private:
    std::vector<char> _regular;
    std::vector<char> _bold;
    std::map<std::pair<int, bool>, TTF_Font*> _open;
};

}  // namespace wp
