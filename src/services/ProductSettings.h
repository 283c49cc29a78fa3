#pragma once
// The product's settings (addresses, service endpoints): the shipped file, overlaid key by key by
// an optional settings file in the data folder.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace wp {

class ProductSettings {
public:
    using Value = std::variant<std::string, long long, double, bool>;

    // No settings: every getter gives its fallback.
    ProductSettings() = default;

    // Reads `shipped`, then the keys of `override` on top when that file exists. A missing or
    // malformed file is logged and leaves the other file's keys in place.
    static ProductSettings Load(const std::filesystem::path& shipped, const std::filesystem::path& override);

    // Reads the keys of the JSON object `text` on top of the current ones; false (nothing
    // changed, an error line written) when `text` is not an object. A key whose value is not
    // text, a number or a switch is skipped with an error line. `source` names it in the log.
    bool Overlay(std::string_view text, std::string_view source);

    // The text under `key`, or `fallback` when it is absent or not text.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // The whole number under `key`, or `fallback` when it is absent or not a whole number.
    long long GetInt(std::string_view key, long long fallback) const;
    // The switch under `key`, or `fallback` when it is absent or not true/false.
    bool GetBool(std::string_view key, bool fallback) const;

private:
    const Value* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace wp
