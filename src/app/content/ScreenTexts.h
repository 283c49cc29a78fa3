#pragma once
// The screen texts of one language pack (strings.json): a table from keys such as
// "round.leave_question" to the text shown. A key the pack lacks shows as the key itself.

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace wp {

class ResourceLoader;

class ScreenTexts {
public:
    // An empty table: every key shows as itself.
    ScreenTexts() = default;

    // The table of "strings.json" read through `pack`. A missing or malformed file gives an
    // empty table, and a value that is not a text is left out; each fault is logged as an
    // error line beginning with "STRINGS__".
    static ScreenTexts Load(const ResourceLoader& pack);
    // The same from the text of a strings.json; `source` names it in the log lines.
    static ScreenTexts Parse(const std::string& text, const std::string& source);

    // The text of `key`; the key itself when the table lacks it, logged once per key.
    std::string Get(std::string_view key) const;
    // The text of `key` with "{placeholder}" replaced by `value` wherever it appears.
    std::string Format(std::string_view key, std::string_view placeholder, std::string_view value) const;
    // Whether the table holds `key`.
    bool Has(std::string_view key) const { return _texts.find(key) != _texts.end(); }
    // The number of keys held.
    size_t Size() const { return _texts.size(); }

private:
    std::map<std::string, std::string, std::less<>> _texts;
    mutable std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace wp
