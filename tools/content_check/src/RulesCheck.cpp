/*
 * Checks the rules pages of a pack. Run loads the file, stops if there is no "pages" array, and
 * otherwise goes through every page, even when their number is wrong. Picture paths go on to
 * PictureCheck with the line they were found on.
 */
#include "RulesCheck.h"

#include "JsonFile.h"
#include "PictureCheck.h"
#include "ProblemList.h"

namespace wp::content {

void RulesCheck::Run(const std::filesystem::path& path, PictureCheck& pictures, ProblemList& problems) {
    const std::optional<JsonFile> file = JsonFile::Load(path, problems);
    if (!file) return;
    const nlohmann::json& root = file->Json();
    // The order of the tests matters: operator[] on a const object requires the key to exist.
    if (!root.is_object() || !root.contains("pages") || !root["pages"].is_array()) {
        problems.Add(path, 1, "must be an object with the array \"pages\"");
        return;
    }
    const nlohmann::json& pages = root["pages"];
    if (pages.size() < 4 || pages.size() > 6) {
        problems.Add(path, file->LineOfKey("pages"),
                     std::to_string(pages.size()) + " pages; the rules have 4 to 6");
    }
    int from = 1;
    for (size_t i = 0; i < pages.size(); ++i) {
        const nlohmann::json& page = pages[i];
        const int line = file->LineOfKey("picture", from);
        from = line + 1;
        const std::string which = "page " + std::to_string(i + 1);
        if (!page.is_object() || !page.contains("picture") || !page["picture"].is_string() ||
            !page.contains("text") || !page["text"].is_string()) {
            problems.Add(path, line, which + " needs the texts \"picture\" and \"text\"");
            continue;
        }
        if (page["text"].get<std::string>().empty()) problems.Add(path, line, which + " has no text");
        pictures.CheckReference(page["picture"].get<std::string>(), path, line);
    }
}

}  // namespace wp::content
