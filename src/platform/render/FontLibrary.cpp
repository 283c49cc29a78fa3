#include "platform/render/FontLibrary.h"

#include "core/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace wp {
namespace {

// The whole file in one allocation of its size: read a character at a time, the vector would
// grow by doubling and keep up to twice the face's size.
std::vector<char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!in || error) {
        Log::Error("FONT__ missing = " + path.string());
        return {};
    }
    std::vector<char> bytes(static_cast<std::size_t>(size));
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("FONT__ cannot read = " + path.string());
        return {};
    }
    return bytes;
}

}  // namespace

FontLibrary::FontLibrary(const std::filesystem::path& fontsDir)
    : _regular{ReadFile(fontsDir / "DejaVuSans.ttf")}, _bold{ReadFile(fontsDir / "DejaVuSans-Bold.ttf")} {}

FontLibrary::~FontLibrary() {
    for (Face* face : {&_regular, &_bold}) {
        if (face->font) TTF_CloseFont(face->font);
    }
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    if (!IsLoaded()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    Face& face = bold ? _bold : _regular;
    if (face.font && face.pixelSize == pixelSize) return face.font;
    if (face.font) {
        if (TTF_SetFontSize(face.font, pixelSize) != 0) {
            Log::Error(std::string("FONT__ cannot set the size: ") + TTF_GetError());
            return nullptr;
        }
        face.pixelSize = pixelSize;
        return face.font;
    }
    // The bytes stay alive in this object, so the font may read them lazily.
    SDL_RWops* rw = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
    face.font = TTF_OpenFontRW(rw, 1, pixelSize);
    if (!face.font) {
        Log::Error(std::string("FONT__ cannot open: ") + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
    face.pixelSize = pixelSize;
    return face.font;
}

}  // namespace wp
