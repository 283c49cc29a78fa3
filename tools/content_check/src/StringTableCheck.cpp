/*
 * Checks one table of screen texts and compares two of them. Run returns a table even when some of
 * its texts are faulty; only a file that cannot be loaded or is not an object is withheld. Compare
 * relies on that, and looks in one direction only: finding keys that only b has takes a second
 * call with the tables swapped.
 */
#include "StringTableCheck.h"

#include <regex>
#include <set>
#include <string>

#include "ProblemList.h"

namespace wp::content {
namespace {

// The result is a set, so order and repetition do not count: "{name}: {count}" matches "{count}
// {name} {name}". Only lower-case letters and underscores are recognised between the braces; "{0}"
// is ignored.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex token("\\{[a-z_]+\\}");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

}  // namespace

std::optional<JsonFile> StringTableCheck::Run(const std::filesystem::path& path, ProblemList& problems) {
    std::optional<JsonFile> file = JsonFile::Load(path, problems);
    if (!file) return std::nullopt;
    if (!file->Json().is_object()) {
        problems.Add(path, 1, "must be one object of key and text pairs");
        return std::nullopt;
    }
    for (const auto& [key, value] : file->Json().items()) {
        const int line = file->LineOfKey(key);
        if (!value.is_string()) {
            problems.Add(path, line, "\"" + key + "\" must be a text");
        } else if (value.get<std::string>().find_first_not_of(' ') == std::string::npos) {
            problems.Add(path, line, "\"" + key + "\" is empty");
        } else if (value.get<std::string>().find('\r') != std::string::npos) {
            problems.Add(path, line, "\"" + key + "\" holds a carriage return");
        }
    }
    return file;
}

void StringTableCheck::Compare(const JsonFile& a, const JsonFile& b, bool placeholders,
                               ProblemList& problems) {
    // Includes the parent folder, because tables of different packs can share a file name.
    const std::string aName = a.Path().parent_path().filename().string() + "/" + a.Path().filename().string();
    for (const auto& [key, value] : a.Json().items()) {
        const auto other = b.Json().find(key);
        if (other == b.Json().end()) {
            problems.Add(b.Path(), 1, "key \"" + key + "\" is missing (it is on " + aName + ":" +
                                          std::to_string(a.LineOfKey(key)) + ")");
        } else if (placeholders && value.is_string() && other->is_string() &&
                   Placeholders(value.get<std::string>()) != Placeholders(other->get<std::string>())) {
            problems.Add(b.Path(), b.LineOfKey(key),
                         "\"" + key + "\" has other {placeholders} than on " + aName);
        }
    }
}

}  // namespace wp::content
