#pragma once
// Reads a language pack's rules pages (rules.json): a picture and a text per page, in order.

#include <string>
#include <vector>

namespace wp {

class ResourceLoader;

class RulesPages {
public:
    struct Page {
        std::string picture;  // resource path under resources/
        std::string text;
    };

    // The pages of "rules.json" read through `pack`. A missing or malformed file gives no page;
    // a page without a text is left out. Faults are logged as error lines beginning "RULES__".
    static std::vector<Page> Load(const ResourceLoader& pack);
    // The same from the text of a rules.json; `source` names it in the log lines.
    static std::vector<Page> Parse(const std::string& text, const std::string& source);
};

}  // namespace wp
