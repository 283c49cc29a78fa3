/*
 * Runs the separate checks over one language pack or a whole resources folder and gathers their
 * findings in one ProblemList. Run tells the two apart by themes.json directly inside the path.
 * For a resources folder the packs share one PictureCheck and one web page; their string tables
 * are kept and compared afterwards, and the icons, the pictures folder and the fonts come last.
 */
#include "ContentCheck.h"

#include <algorithm>
#include <optional>

#include "CardsCheck.h"
#include "DescriptionsCheck.h"
#include "FontCoverageCheck.h"
#include "JsonFile.h"
#include "PictureCheck.h"
#include "RulesCheck.h"
#include "StringTableCheck.h"
#include "ThemeRecordsCheck.h"

namespace wp::content {
namespace {

// The studio's web page from settings.json next to the packs, when there is one.
std::string WebUrl(const std::filesystem::path& root, ProblemList& problems) {
    // Returns an empty string when there is no usable address, which makes DescriptionsCheck skip
    // its comparison with the web page. A missing settings file is not a problem in itself.
    const std::filesystem::path settings = root / "settings.json";
    if (!std::filesystem::exists(settings)) return {};
    const std::optional<JsonFile> file = JsonFile::Load(settings, problems);
    if (!file) return {};
    const auto it = file->Json().find("web_url");
    // The type is tested before get, which would throw on a value that is not a string; rfind from
    // position 0 tests the prefix only.
    if (it == file->Json().end() || !it->is_string() || it->get<std::string>().rfind("https://", 0) != 0) {
        problems.Add(settings, file->LineOfKey("web_url"), "\"web_url\" must be an https link");
        return {};
    }
    return it->get<std::string>();
}

// The theme records are read first because CardsCheck needs them.
PackReport CheckPackWith(const std::filesystem::path& pack, PictureCheck& pictures,
                         const std::string& webUrl, ProblemList& problems) {
    PackReport report{pack, ThemeRecordsCheck::Run(pack / "themes.json", pictures, problems)};
    CardsCheck::Run(pack, report.themes, problems);
    RulesCheck::Run(pack / "rules.json", pictures, problems);
    StringTableCheck::Run(pack / "strings.json", problems);
    DescriptionsCheck::Run(pack, webUrl, problems);
    return report;
}

void CheckGameIcons(const std::filesystem::path& root, ProblemList& problems) {
    for (int i = 0; i < DescriptionsCheck::kGamesCount; ++i) {
        const std::string letter(1, static_cast<char>('a' + i));
        const std::filesystem::path icon = root / "pictures" / "games" / (letter + ".svg");
        if (!std::filesystem::exists(icon)) problems.Add(icon, 0, "missing: the icon of game " + letter);
    }
}

}  // namespace

PackReport ContentCheck::CheckPack(const std::filesystem::path& pack, ProblemList& problems) {
    // Going through ".." also works for a path with a trailing slash, where parent_path would
    // return the pack itself.
    const std::filesystem::path root = (pack / "..").lexically_normal();
    PictureCheck pictures(root, problems);
    return CheckPackWith(pack, pictures, WebUrl(root, problems), problems);
}

ProblemList ContentCheck::Run(const std::filesystem::path& path, std::vector<PackReport>* packs) {
    ProblemList problems;
    if (!std::filesystem::is_directory(path)) {
        problems.Add(path, 0, "not a folder");
        return problems;
    }
    // A single pack gets no comparison between languages and no icon, pictures folder or font
    // check.
    if (std::filesystem::exists(path / "themes.json")) {
        PackReport report = CheckPack(path, problems);
        if (packs) packs->push_back(std::move(report));
        return problems;
    }

    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "themes.json")) {
            found.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps the report stable and settles which pack can
    // become the reference table below.
    std::sort(found.begin(), found.end());
    if (found.empty()) {
        problems.Add(path, 0, "no language pack (a folder with themes.json) found");
        return problems;
    }
    PictureCheck pictures(path, problems);
    const std::string webUrl = WebUrl(path, problems);
    std::vector<JsonFile> tables;
    for (const auto& pack : found) {
        PackReport report = CheckPackWith(pack, pictures, webUrl, problems);
        if (packs) packs->push_back(std::move(report));
        // Read quietly: the pack check above already reported this table's own problems.
        ProblemList ignored;
        if (std::optional<JsonFile> t = StringTableCheck::Run(pack / "strings.json", ignored)) {
            tables.push_back(std::move(*t));
        }
    }
    // The first table that could be read is the reference, and each other one is compared with it
    // in both directions. With three packs the second and third are not compared directly; with
    // one table the loop does nothing.
    for (size_t i = 1; i < tables.size(); ++i) {
        StringTableCheck::Compare(tables[0], tables[i], true, problems);
        StringTableCheck::Compare(tables[i], tables[0], false, problems);
    }
    CheckGameIcons(path, problems);
    pictures.CheckFolder(path / "pictures");
    FontCoverageCheck::Run(path, found, problems);
    return problems;
}

}  // namespace wp::content
