#pragma once
// The game's two faces (DejaVu Sans regular and bold, which cover Armenian, Latin and digits),
// read once from the resources. Each face is opened once and set to the pixel size asked for:
// a face opened per size costs some 150 KB (FreeType's and HarfBuzz's tables), and the screens
// use dozens of sizes.

#include <filesystem>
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
    bool IsLoaded() const { return !_regular.bytes.empty() && !_bold.bytes.empty(); }
    // The face at `pixelSize` (clamped to 1..512), opened on first use; null when not loaded.
    // It keeps that size until the next Get of the same face: use it before asking again.
    TTF_Font* Get(int pixelSize, bool bold);

private:
    struct Face {
        std::vector<char> bytes;
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    Face _regular;
    Face _bold;
};

}  // namespace wp
