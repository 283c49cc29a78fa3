/*
 * Finds characters in the packs' texts that a font face cannot draw. Run has Collect gather the
 * characters of all text files into one map, each with the first file that uses it, and then asks
 * Missing about each face in turn. Because the map is complete before a face is opened, the files
 * are read only once.
 */
#include "FontCoverageCheck.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "ProblemList.h"
#include "Utf8.h"

namespace wp::content {
namespace {

// try_emplace leaves an existing entry alone, so the file recorded for a character depends on the
// order of the Collect calls.
void AddText(const std::string& text, const std::filesystem::path& file, FontCoverageCheck::Uses& used) {
    for (const char32_t cp : CodePoints(text)) {
        if (cp < 0x20 || cp == 0x7F) continue;  // line ends and tabs are not drawn
        used.try_emplace(cp, file);
    }
}

// Walks arrays and objects at any depth. Iterating an object yields its values, so keys are not
// collected; numbers, booleans and nulls add nothing.
void AddStrings(const nlohmann::json& value, const std::filesystem::path& file, FontCoverageCheck::Uses& used) {
    if (value.is_string()) {
        AddText(value.get<std::string>(), file, used);
    } else if (value.is_structured()) {
        for (const auto& item : value) AddStrings(item, file, used);
    }
}

std::string Name(char32_t cp) {
    char buffer[16];
    // Pads to four hex digits: U+0041, but U+1F600. Even eight digits would fit the buffer.
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

}  // namespace

void FontCoverageCheck::Collect(const std::filesystem::path& file, Uses& used) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (file.extension() == ".json") {
        // Escapes such as \u0531 are characters too; a file that does not parse is reported elsewhere.
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        // Parsing runs with exceptions off, so bad JSON arrives as a discarded value.
        if (!json.is_discarded()) AddStrings(json, file, used);
        return;
    }
    AddText(text, file, used);
}

std::optional<std::vector<char32_t>> FontCoverageCheck::Missing(const std::filesystem::path& fontFile,
                                                                const Uses& used, ProblemList& problems) {
    if (TTF_Init() != 0) {
        problems.Add(fontFile, 0, std::string("cannot start SDL_ttf: ") + TTF_GetError());
        return std::nullopt;
    }
    // The size of 16 has no bearing on which characters the face provides.
    TTF_Font* font = TTF_OpenFont(fontFile.string().c_str(), 16);
    if (!font) {
        problems.Add(fontFile, 0, "cannot read the face, which every text is drawn with");
        // Each successful TTF_Init needs its TTF_Quit, on this early return as well.
        TTF_Quit();
        return std::nullopt;
    }
    std::vector<char32_t> missing;
    for (const auto& [cp, where] : used) {
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) missing.push_back(cp);
    }
    // The font has to be closed before the library is shut down.
    TTF_CloseFont(font);
    TTF_Quit();
    return missing;
}

void FontCoverageCheck::Run(const std::filesystem::path& root, const std::vector<std::filesystem::path>& textRoots,
                            ProblemList& problems) {
    Uses used;
    for (const auto& textRoot : textRoots) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(textRoot)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());  // the first file of a character does not hang on the disk's order
        for (const auto& file : files) Collect(file, used);
    }
    for (const char* face : kFaces) {
        const std::optional<std::vector<char32_t>> missing = Missing(root / face, used, problems);
        // Missing has already reported why the face could not be read; the other face is still
        // checked.
        if (!missing) continue;
        for (const char32_t cp : *missing) {
            // The lookup cannot fail, because the missing characters were taken from `used`
            // itself.
            problems.Add(used.at(cp), 0,
                         Name(cp) + " \"" + ToUtf8(cp) + "\" has no glyph in " + face + ", so it would not be drawn");
        }
    }
}

}  // namespace wp::content
