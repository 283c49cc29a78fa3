/*
 * Checks SVG pictures in two stages: a scan of the text for constructs the game cannot draw and
 * for size attributes, then a real load through SDL_image with a look for visible pixels.
 * CheckReference validates a path from a content file and CheckFolder gathers a whole tree; both
 * hand over to CheckFile, which remembers the files it has seen.
 */
#include "PictureCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <regex>
#include <system_error>
#include <vector>

#include "LineFile.h"
#include "JsonFile.h"
#include "ProblemList.h"

namespace wp::content {
namespace {

// Elements and attributes the game's rasteriser (nanosvg) ignores or that reach outside the file.
constexpr std::array<const char*, 12> kForbidden{
    "<text", "<filter", "<mask", "<clipPath", "<style", "<image", "<use", "<pattern",
    "<symbol", "<foreignObject", "href=", "@import"};

// Works on a copy in RGBA32, whose bytes lie in the order R, G, B, A on any machine, so byte 3 of
// a pixel is its alpha. One pixel with alpha above 0 is enough; a failed conversion counts as
// nothing drawn.
bool DrawsSomething(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    bool found = false;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h && !found; ++y) {
        // Rows are pitch bytes apart, which can be more than w * 4 because of padding.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w && !found; ++x) found = row[x * 4 + 3] != 0;
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return found;
}

}  // namespace

PictureCheck::PictureCheck(std::filesystem::path root, ProblemList& problems)
    : _root(std::move(root)), _problems(problems) {}

void PictureCheck::CheckReference(const std::string& path, const std::filesystem::path& from, int line) {
    const std::filesystem::path rel(path);
    // The test for ".." looks at the whole string, so a name such as "a..b.svg" is refused too.
    if (rel.is_absolute() || path.find("..") != std::string::npos || path.find('\\') != std::string::npos) {
        _problems.Add(from, line, "picture path \"" + path + "\" must be relative to the resources folder");
        return;
    }
    if (rel.extension() != ".svg") {
        _problems.Add(from, line, "picture \"" + path + "\" is not an .svg file");
        return;
    }
    const std::filesystem::path file = _root / rel;
    // The non-throwing form: a path too long for the system is a missing picture, not an abort.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        _problems.Add(from, line, "picture \"" + path + "\" does not exist");
        return;
    }
    CheckFile(file);
}

void PictureCheck::CheckFile(const std::filesystem::path& file) {
    // Normalising first makes "a/./b.svg" and "a/b.svg" one entry, so a picture used in many
    // places is loaded and reported once.
    if (!_checked.insert(file.lexically_normal()).second) return;
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        _problems.Add(file, 0, "cannot be read");
        return;
    }
    for (const char* token : kForbidden) {
        const size_t at = text->find(token);
        if (at != std::string::npos) {
            _problems.Add(file, LineAt(*text, at),
                          std::string("uses \"") + token + "\", which the game's SVG loader cannot draw");
        }
    }
    static const std::regex svgTag("<svg[^>]*>");
    std::smatch tag;
    if (!std::regex_search(*text, tag, svgTag)) {
        _problems.Add(file, 1, "no <svg> element");
        return;
    }
    const std::string open = tag.str();
    // The leading space keeps stroke-width= from passing as width=.
    for (const char* attr : {" width=", " height=", " viewBox="}) {
        if (open.find(attr) == std::string::npos) {
            _problems.Add(file, LineAt(*text, tag.position()),
                          std::string("<svg> needs the attribute") + attr + "\"...\" for its size");
        }
    }

    // The stream reads straight from text without copying it, so text must stay alive until the
    // stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
    SDL_Surface* surface = rw ? IMG_LoadSVG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        _problems.Add(file, 0, std::string("SDL_image cannot load it: ") + IMG_GetError());
        return;
    }
    if (!DrawsSomething(surface)) _problems.Add(file, 0, "loads as a fully transparent picture");
    SDL_FreeSurface(surface);
}

void PictureCheck::CheckFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
    }
    // Directory order is unspecified; sorting keeps the order of the messages the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) CheckFile(f);
}

}  // namespace wp::content
