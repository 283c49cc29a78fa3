/*
 * Merges JSON files into one map of typed values and answers lookups from it. Load overlays the
 * shipped file first and the override second, so the override wins for a key they share. The
 * getters go through Find and accept only the exact stored type, without converting.
 */
#include "services/ProductSettings.h"

#include "core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace wp {
namespace {

// An empty file gives empty text, not nullopt; Overlay then reports it as not being a JSON object.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

ProductSettings ProductSettings::Load(const std::filesystem::path& shipped,
                                      const std::filesystem::path& override) {
    ProductSettings settings;
    if (auto text = ReadFile(shipped))
        settings.Overlay(*text, shipped.string());
    else
        Log::Error("Settings_ cannot read " + shipped.string() + "; the services stay off");

    std::error_code error;
    // The override is optional, so its absence is passed over without a log line; only one that
    // exists but cannot be read is reported.
    if (!override.empty() && std::filesystem::exists(override, error)) {
        if (auto text = ReadFile(override))
            settings.Overlay(*text, override.string());
        else
            Log::Error("Settings_ cannot read " + override.string() + "; it is ignored");
    }
    return settings;
}

bool ProductSettings::Overlay(std::string_view text, std::string_view source) {
    // With exceptions off, malformed text yields a discarded value, which fails the object test
    // below like any other non-object.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        Log::Error("Settings_ " + std::string(source) + " is not a JSON object; it is ignored");
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        // Whole numbers are tested before is_number, which accepts them too: 5 is stored as long
        // long but 5.0 as double, so GetInt gives its fallback for 5.0. A skipped kind, such as
        // null or an array, leaves an earlier value under the key in place.
        if (value.is_string())
            values_[key] = value.get<std::string>();
        else if (value.is_boolean())
            values_[key] = value.get<bool>();
        else if (value.is_number_integer())
            values_[key] = value.get<long long>();
        else if (value.is_number())
            values_[key] = value.get<double>();
        else
            Log::Error("Settings_ " + std::string(source) + ": \"" + key +
                       "\" is not text, a number or a switch; it is ignored");
    }
    return true;
}

const ProductSettings::Value* ProductSettings::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

std::string ProductSettings::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

long long ProductSettings::GetInt(std::string_view key, long long fallback) const {
    const Value* value = Find(key);
    const auto* number = value ? std::get_if<long long>(value) : nullptr;
    return number ? *number : fallback;
}

bool ProductSettings::GetBool(std::string_view key, bool fallback) const {
    const Value* value = Find(key);
    const auto* flag = value ? std::get_if<bool>(value) : nullptr;
    return flag ? *flag : fallback;
}

}  // namespace wp
