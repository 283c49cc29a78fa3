#pragma once
// Reads a language pack's theme records (themes.json) into the records that every screen and
// the match share, in the order the theme list shows them.

#include <memory>
#include <string>
#include <vector>

namespace wp {

class ResourceLoader;
class ThemesTypeInfo;

class ThemeRecords {
public:
    using Records = std::vector<std::shared_ptr<ThemesTypeInfo>>;

    // The records of "themes.json" read through `pack`, in file order. A missing or malformed
    // file gives no record; a malformed record (or a second record of the same theme) is left
    // out. Every fault is logged as an error line beginning with "THEMES__".
    static Records Load(const ResourceLoader& pack);

    // The same from the text of a themes.json; `source` names it in the log lines.
    static Records Parse(const std::string& text, const std::string& source);
};

}  // namespace wp
