/*
 * Parses an answer body into a map of its text values, or gives a reason and no values when the
 * body is not a JSON object.
 */
#include "services/RemoteConfigAnswer.h"

#include "core/Log.h"

#include <nlohmann/json.hpp>

namespace wp {

RemoteConfigAnswer RemoteConfigAnswer::Parse(std::string_view body) {
    RemoteConfigAnswer answer;
    const auto json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        answer._why = "the answer is not valid JSON";
        return answer;
    }
    if (!json.is_object()) {
        answer._why = "the answer is not a JSON object";
        return answer;
    }
    // Skipped values do not refuse the answer: {"a":"x","b":1,"c":null} keeps a, logs a count of 2
    // and leaves Why() empty.
    std::size_t skipped = 0;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            answer._values[key] = value.get<std::string>();
        else
            ++skipped;
    }
    if (skipped > 0)
        Log::Error("RemoteConfig_ " + std::to_string(skipped) + " values that are not text were ignored");
    return answer;
}

}  // namespace wp
