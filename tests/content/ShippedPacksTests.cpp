// The content check on the packs the game ships: both pass, and they carry what the game needs.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <nlohmann/json.hpp>

#include "ContentCheck.h"

namespace wp::content::test {
namespace {

// Three of the tests run the content check over the shipped resources and compare the pack reports
// it fills in with fixed names, minimum counts or a table in the docs; the fourth reads each
// language's strings directly. They share only this constant path, so none depends on the order
// they run in.
const std::filesystem::path kResources = WP_RESOURCES_DIR;

// Evaluated only when the expectation fails, so the log then lists the problems instead of just a
// false Empty().
std::string Printed(const ProblemList& problems) {
    std::ostringstream out;
    problems.Print(out);
    return out.str();
}

TEST(ShippedPacks, PassTheContentCheck) {
    std::vector<PackReport> packs;
    const ProblemList problems = ContentCheck::Run(kResources, &packs);
    EXPECT_TRUE(problems.Empty()) << Printed(problems);
    std::vector<std::string> names;
    for (const PackReport& p : packs) names.push_back(p.pack.filename().string());
    // Order matters here: en must be reported before hy, and an extra pack fails the comparison
    // too.
    EXPECT_EQ(names, (std::vector<std::string>{"en", "hy"}));
}

TEST(ShippedPacks, HaveAtLeastTheCardsOfEveryTheme) {
    const std::map<std::string, int> minimum{{"BASE", 200}, {"DIFFICULT", 100}, {"LAW", 60},
                                             {"MED", 60},   {"FINANCE", 60},    {"SPORT", 60}};
    std::vector<PackReport> packs;
    ContentCheck::Run(kResources, &packs);
    ASSERT_FALSE(packs.empty());
    for (const PackReport& pack : packs) {
        ASSERT_EQ(pack.themes.size(), minimum.size()) << pack.pack;
        for (const ThemeRecord& theme : pack.themes) {
            // A type outside the table makes at() throw, which fails the test; equal sizes alone
            // would let an unknown theme replace a missing one.
            EXPECT_GE(theme.totalCardsCount, minimum.at(theme.type)) << pack.pack << " " << theme.type;
        }
    }
}

TEST(ShippedPacks, LabelTheCardCountInTheirLanguage) {
    const std::pair<const char*, const char*> labels[] = {{"hy", " քարտ"}, {"en", " cards"}};
    for (const auto& [lang, label] : labels) {
        const nlohmann::json table = nlohmann::json::parse(std::ifstream(kResources / lang / "strings.json"));
        // The dotted name is one flat key, not a path, and a missing key gives an empty string
        // that matches neither label.
        EXPECT_EQ(table.value("themes.cards_suffix", ""), label) << lang;
    }
}

// docs/THEMES.md lists the card counts per language; it must follow the records.
TEST(ShippedPacks, AreListedWithTheirCountsInTheThemesPage) {
    std::vector<PackReport> packs;
    ContentCheck::Run(kResources, &packs);
    std::ifstream doc(std::filesystem::path(WP_SOURCE_DIR) / "docs" / "THEMES.md");
    ASSERT_TRUE(doc) << "docs/THEMES.md is missing";
    std::map<std::string, std::vector<std::string>> rows;  // type -> cells of its table row
    for (std::string line; std::getline(doc, line);) {
        if (line.rfind("| ", 0) != 0) continue;
        std::vector<std::string> cells;
        // Without the leading bar the first column is cell 0, so in "| a | b | c | d | e |" the
        // type is b, the hy count d and the en count e.
        std::istringstream in(line.substr(1));
        for (std::string cell; std::getline(in, cell, '|');) {
            const size_t first = cell.find_first_not_of(' ');
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
        }
        // Five cells make the indexes 3 and 4 used below valid, and a length over 2 leaves a name
        // between the backquotes.
        if (cells.size() >= 5 && cells[1].size() > 2 && cells[1].front() == '`') {
            rows[cells[1].substr(1, cells[1].size() - 2)] = cells;
        }
    }
    const std::map<std::string, size_t> column{{"hy", 3}, {"en", 4}};
    for (const PackReport& pack : packs) {
        const std::string lang = pack.pack.filename().string();
        ASSERT_TRUE(column.count(lang)) << lang;
        for (const ThemeRecord& theme : pack.themes) {
            ASSERT_TRUE(rows.count(theme.type)) << theme.type << " has no row";
            EXPECT_EQ(rows[theme.type][column.at(lang)], std::to_string(theme.totalCardsCount) + " cards")
                << lang << " " << theme.type;
        }
    }
}

}  // namespace
}  // namespace wp::content::test
