/*
 * Reads a language pack's key and text pairs and answers lookups without ever failing: faults are
 * logged, and a screen shows the key instead.
 */
#include "app/content/ScreenTexts.h"

#include "core/Log.h"
#include "core/ResourceLoader.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace wp {

ScreenTexts ScreenTexts::Load(const ResourceLoader& pack) {
    const std::optional<std::string> text = pack.LoadText("strings.json");
    if (!text) {
        Log::Error("STRINGS__ cannot read strings.json: the screens show their text keys");
        return {};
    }
    return Parse(*text, "strings.json");
}

ScreenTexts ScreenTexts::Parse(const std::string& text, const std::string& source) {
    ScreenTexts table;
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        Log::Error("STRINGS__ " + source + " is not a JSON object of key and text pairs: the screens show their text keys");
        return table;
    }
    for (const auto& [key, value] : file.items()) {
        if (!value.is_string()) {
            Log::Error("STRINGS__ " + source + ": \"" + key + "\" is not a text; it is left out");
            continue;
        }
        table._texts.emplace(key, value.get<std::string>());
    }
    return table;
}

std::string ScreenTexts::Get(std::string_view key) const {
    const auto it = _texts.find(key);
    if (it != _texts.end()) return it->second;
    // The insertion succeeds only on the first miss of a key, which limits the log to one line
    // even if a screen asks repeatedly.
    if (_reportedMissing.emplace(key).second) {
        Log::Error("STRINGS__ missing key = " + std::string(key));
    }
    return std::string(key);
}

std::string ScreenTexts::Format(std::string_view key, std::string_view placeholder, std::string_view value) const {
    std::string text = Get(key);
    const std::string mark = "{" + std::string(placeholder) + "}";
    // The search resumes after the inserted value, so a value that itself contains the mark is not
    // replaced again, which would never end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace wp
