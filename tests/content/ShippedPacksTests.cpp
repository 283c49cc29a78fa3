// The content check on the packs the game ships: both pass, and they carry what the game needs.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "ContentCheck.h"

namespace wp::content::test {
namespace {

const std::filesystem::path kResources = WP_RESOURCES_DIR;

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
            EXPECT_GE(theme.totalCardsCount, minimum.at(theme.type)) << pack.pack << " " << theme.type;
        }
    }
}

TEST(ShippedPacks, LabelTheCardCountInTheirLanguage) {
    const std::pair<const char*, const char*> labels[] = {{"hy", " քարտ"}, {"en", " cards"}};
    for (const auto& [lang, label] : labels) {
        const nlohmann::json table = nlohmann::json::parse(std::ifstream(kResources / lang / "strings.json"));
        EXPECT_EQ(table.value("themes.cards_suffix", ""), label) << lang;
    }
}

}  // namespace
}  // namespace wp::content::test
