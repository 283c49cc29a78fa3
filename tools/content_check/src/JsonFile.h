#pragma once
// A JSON file of a pack, parsed, with its text kept so that messages can name the line of a key.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wp::content {

class ProblemList;

class JsonFile {
public:
    // Reads and parses `file`; reports a missing file or a syntax error (with its line).
    static std::optional<JsonFile> Load(const std::filesystem::path& file, ProblemList& problems);

    const nlohmann::json& Json() const { return _json; }
    const std::filesystem::path& Path() const { return _path; }
    // The 1-based line of the first `"key"` written as an object key at or after line `from`;
    // `from` when there is none.
    int LineOfKey(std::string_view key, int from = 1) const;
    // The 1-based line of the first occurrence of `"value"` as a string; 1 when there is none.
    int LineOfString(std::string_view value) const;

private:
    std::filesystem::path _path;
    std::string _text;
    nlohmann::json _json;
};

// The 1-based line of byte offset `offset` in `text`.
int LineAt(std::string_view text, size_t offset);

}  // namespace wp::content
