/*
 * Turns the rules file into a list of pages without throwing on broken JSON: Load fetches the
 * text, and Parse checks the file's outer shape before judging each entry on its own.
 */
#include "app/menus/RulesPages.h"

#include "core/Log.h"
#include "core/ResourceLoader.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace wp {

std::vector<RulesPages::Page> RulesPages::Load(const ResourceLoader& pack) {
    const std::optional<std::string> text = pack.LoadText("rules.json");
    if (!text) {
        Log::Error("RULES__ cannot read rules.json: the rules have no pages");
        return {};
    }
    return Parse(*text, "rules.json");
}

std::vector<RulesPages::Page> RulesPages::Parse(const std::string& text, const std::string& source) {
    std::vector<Page> pages;
    // With exceptions turned off, broken JSON comes back as a discarded value. The object and key
    // tests must precede file["pages"], since indexing a const object by a missing key is
    // undefined.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object() || !file.contains("pages") || !file["pages"].is_array()) {
        Log::Error("RULES__ " + source + " is not a JSON object with a \"pages\" list: the rules have no pages");
        return pages;
    }
    const nlohmann::json& list = file["pages"];
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& page = list[i];
        const auto textAt = page.is_object() ? page.find("text") : page.end();
        // The object test comes first, so `textAt` is only dereferenced when it was really found.
        if (!page.is_object() || textAt == page.end() || !textAt->is_string() || textAt->get<std::string>().empty()) {
            Log::Error("RULES__ " + source + " page " + std::to_string(i + 1) + " has no text; it is left out");
            continue;
        }
        Page read;
        read.text = textAt->get<std::string>();
        const auto picture = page.find("picture");
        // A missing or non-string picture leaves the path empty and keeps the page.
        if (picture != page.end() && picture->is_string()) read.picture = picture->get<std::string>();
        pages.push_back(std::move(read));
    }
    return pages;
}

}  // namespace wp
