/*
 * Loads a JSON file and turns keys, strings and byte offsets into line numbers for messages. Load
 * keeps both the raw text and the parsed tree; the lookups search only the raw text, since they
 * need positions in the file. A failed load leaves a problem in the list and returns nothing.
 */
#include "JsonFile.h"

#include <algorithm>

#include "LineFile.h"
#include "ProblemList.h"

namespace wp::content {

int LineAt(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    // Counts the line feeds before the offset: in "a\nb", offset 2 has one before it, so the
    // result is 2.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

std::optional<JsonFile> JsonFile::Load(const std::filesystem::path& file, ProblemList& problems) {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        problems.Add(file, 0, "missing or unreadable");
        return std::nullopt;
    }
    JsonFile result;
    result._path = file;
    result._text = std::move(*text);
    try {
        result._json = nlohmann::json::parse(result._text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser counts bytes from 1, so one is taken off to get an offset; 0 stays 0, as the
        // unsigned value would wrap round.
        problems.Add(file, LineAt(result._text, e.byte == 0 ? 0 : e.byte - 1),
                     std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // A number too large for any type is reported as out of range, not as a syntax error.
        problems.Add(file, 1, std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
    return result;
}

int JsonFile::LineOfKey(std::string_view key, int from) const {
    size_t start = 0;
    for (int line = 1; line < from && start != std::string::npos; ++line) {
        start = _text.find('\n', start);
        if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return from;
    const std::string needle = "\"" + std::string(key) + "\"";
    size_t at = _text.find(needle, start);
    // A match counts only when a colon follows it, so in "type": "type" the second one is passed
    // over as a value.
    while (at != std::string::npos) {
        const size_t after = _text.find_first_not_of(" \t\r\n", at + needle.size());
        if (after != std::string::npos && _text[after] == ':') return LineAt(_text, at);
        at = _text.find(needle, at + 1);
    }
    return from;
}

int JsonFile::LineOfString(std::string_view value) const {
    const size_t at = _text.find("\"" + std::string(value) + "\"");
    return at == std::string::npos ? 1 : LineAt(_text, at);
}

}  // namespace wp::content
