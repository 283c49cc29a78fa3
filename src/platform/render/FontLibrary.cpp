#include "platform/render/FontLibrary.h"

#include "core/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace wp {
namespace {

std::vector<char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("FONT__ missing = " + path.string());
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

FontLibrary::FontLibrary(const std::filesystem::path& fontsDir)
    : _regular(ReadFile(fontsDir / "DejaVuSans.ttf")), _bold(ReadFile(fontsDir / "DejaVuSans-Bold.ttf")) {}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : _open) TTF_CloseFont(font);
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    if (!IsLoaded()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = _open.find(key); it != _open.end()) return it->second;

    const std::vector<char>& data = bold ? _bold : _regular;
    // The bytes stay alive in this object, so the font may read them lazily.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize);
    if (!font) {
        Log::Error(std::string("FONT__ cannot open: ") + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _open.emplace(key, font);
    return font;
}

}  // namespace wp
