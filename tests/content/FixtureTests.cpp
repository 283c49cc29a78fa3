// The content check on small fixtures: the good pack passes, and each broken case reports exactly
// its fault with the file and line.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "ContentCheck.h"
#include "FixtureCopy.h"

namespace wp::content::test {
namespace {

// Every problem as "path-relative-to-root:line: message".
std::set<std::string> Lines(const ProblemList& problems, const std::filesystem::path& root) {
    // A set sorts the lines and merges equal ones, so the tests that use it depend neither on the
    // order of the problems nor on how often the same one is reported.
    std::set<std::string> lines;
    for (const Problem& p : problems.All()) {
        lines.insert(p.file.lexically_relative(root).generic_string() + ":" + std::to_string(p.line) +
                     ": " + p.message);
    }
    return lines;
}

// Comparing one joined text instead of two sets makes a failing test print the differing lines.
std::string Joined(const std::set<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Each folder under broken/ becomes a test of its own, so a new case needs no change here. The
// folder name ends up in the test's name, where GoogleTest takes only letters, digits and
// underscores.
std::vector<std::string> BrokenCases() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(DataDir() / "broken")) {
        names.push_back(e.path().filename().string());
    }
    // Directory iteration has no fixed order; sorting keeps the order of the tests the same on
    // each machine.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ContentFixtures, GoodPackPasses) {
    FixtureCopy copy("good");
    const ProblemList problems = ContentCheck::Run(copy.Pack());
    EXPECT_EQ(Joined(Lines(problems, copy.Root())), "");
}

class BrokenFixture : public testing::TestWithParam<std::string> {};

TEST_P(BrokenFixture, ReportsExactlyItsFault) {
    const std::filesystem::path caseDir = DataDir() / "broken" / GetParam();
    FixtureCopy copy(GetParam());
    copy.Apply(caseDir);
    std::set<std::string> expected;
    std::ifstream in(caseDir / "EXPECTED");
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) expected.insert(line);
    }
    // Without this, a case with no EXPECTED file would pass whenever the check finds nothing.
    ASSERT_FALSE(expected.empty()) << "the case needs an EXPECTED file";
    const ProblemList problems = ContentCheck::Run(copy.Pack());
    EXPECT_EQ(Joined(Lines(problems, copy.Root())), Joined(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenFixture, testing::ValuesIn(BrokenCases()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Faults of the theme records are edits of a field or two, so they are made here instead of in
// copies of themes.json. Theme 2 is LAW; theme 0 is BASE with 3 cards.
struct RecordCase {
    const char* name;
    // Gets the "themes" array, not the whole file, and changes it in place.
    std::function<void(nlohmann::json&)> edit;
    // Whole messages in the order they are reported: unlike the sets above, the comparison counts
    // order and repeats.
    std::vector<std::string> messages;
};

TEST(ContentFixtures, ReportsFaultyThemeRecords) {
    using Colour = std::vector<float>;
    // One edit may break several rules: the guessed fill is measured against both its text and the
    // card. "30 քարտ" shows that the count is compared as a whole number, as its first character
    // is indeed 3. The indices start at 0 but the messages count from 1, so swapping t[4] and t[5]
    // is reported for themes 5 and 6.
    const RecordCase cases[] = {
        {"grey_text", [](auto& t) { t[2]["text_color"] = Colour{0.75f, 0.75f, 0.75f, 1.0f}; },
         {"LAW: text on the card has contrast 3.7:1, at least 4.5:1 is needed"}},
        {"fill_like_card", [](auto& t) { t[2]["selected_word_color"] = Colour{0.44f, 0.25f, 0.72f, 1.0f}; },
         {"LAW: guessed text on the guessed fill has contrast 1.7:1, at least 4.5:1 is needed",
          "LAW: the guessed fill is too close to the card colour (1.0:1, at least 3.0:1 is needed)"}},
        {"darker_fill", [](auto& t) { t[2]["selected_word_color"] = Colour{0.28f, 0.16f, 0.46f, 1.0f}; },
         {"LAW: guessed text on the guessed fill has contrast 1.0:1, at least 4.5:1 is needed",
          "LAW: the guessed fill is too close to the card colour (1.7:1, at least 3.0:1 is needed)"}},
        {"pale_guessed_text", [](auto& t) { t[2]["selected_text_color"] = Colour{0.8f, 0.75f, 0.85f, 1.0f}; },
         {"LAW: guessed text on the guessed fill has contrast 1.5:1, at least 4.5:1 is needed"}},
        {"out_of_range", [](auto& t) { t[2]["card_bg_color"] = Colour{0.4f, 1.5f, 0.2f, 1.0f}; },
         {"\"card_bg_color\" must be four numbers in 0..1"}},
        {"count_text", [](auto& t) { t[0]["description"]["cards_count"] = "30 քարտ"; },
         {"BASE: the card count text \"30 քարտ\" does not begin with 3"}},
        {"nothing_kept_on", [](auto& t) { t[0].erase("kept_on"); },
         {"missing field \"kept_on\"",
          "no theme is kept on; a fresh install would have no theme for its first match"}},
        {"wrong_order", [](auto& t) { std::swap(t[4], t[5]); },
         {"theme 5 is \"SPORT\"; the order is BASE, DIFFICULT, LAW, MED, FINANCE, SPORT",
          "theme 6 is \"FINANCE\"; the order is BASE, DIFFICULT, LAW, MED, FINANCE, SPORT"}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureCopy copy(std::string("record_") + c.name);
        const std::filesystem::path file = copy.Pack() / "themes.json";
        nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
        c.edit(json["themes"]);
        std::ofstream(file) << json.dump(2);
        const ProblemList problems = ContentCheck::Run(copy.Pack());
        std::vector<std::string> messages;
        for (const Problem& p : problems.All()) {
            EXPECT_EQ(p.file.filename(), "themes.json");
            EXPECT_GT(p.line, 1) << p.message;
            messages.push_back(p.message);
        }
        EXPECT_EQ(messages, c.messages);
    }
}

TEST(ContentFixtures, ComparesTheTextTablesOfAllPacks) {
    FixtureCopy copy("tables");
    // The second pack starts as a full copy of hy, so the two differ only in the table written
    // next.
    std::filesystem::copy(copy.Pack(), copy.Root() / "en", std::filesystem::copy_options::recursive);
    const std::filesystem::path en = copy.Root() / "en" / "strings.json";
    std::ofstream(en) << "{\n  \"common.yes\": \"Yes\",\n  \"turn.next_up\": \"Next up: {name}\",\n  \"extra\": \"x\"\n}\n";

    const ProblemList problems = ContentCheck::Run(copy.Root());
    std::set<std::string> tableProblems;
    for (const std::string& line : Lines(problems, copy.Root())) {
        // Only the tables matter here; whatever else the check says about the copied pack is left
        // out.
        if (line.find("strings.json") != std::string::npos) tableProblems.insert(line);
    }
    EXPECT_EQ(Joined(tableProblems),
              Joined({"en/strings.json:1: key \"common.no\" is missing (it is on hy/strings.json:3)",
                      "hy/strings.json:1: key \"extra\" is missing (it is on en/strings.json:4)",
                      "hy/strings.json:4: \"turn.next_up\" has other {placeholders} than on en/strings.json"}));
}

TEST(ContentFixtures, ToolPrintsProblemsAndFailsOnlyOnThem) {
    FixtureCopy copy("tool");
    const std::string tool = WP_CONTENT_CHECK_BIN;
    const std::string good = tool + " '" + copy.Pack().string() + "' > /dev/null";
    EXPECT_EQ(std::system(good.c_str()), 0);

    // Laid over the same copy that has just passed, so the new result is due to this case alone.
    copy.Apply(DataDir() / "broken" / "trailing_line_feed");
    // Lies beside the pack folder, not in it, so the tool does not check its own output.
    const std::filesystem::path out = copy.Root() / "out.txt";
    const std::string bad = tool + " '" + copy.Pack().string() + "' > '" + out.string() + "'";
    const int status = std::system(bad.c_str());
    // WEXITSTATUS means something only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    // Exactly 1, since a shell that cannot find the tool also fails, but with 127.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    // The tool prints the full path, where the tests above compare paths relative to the copy.
    EXPECT_EQ(line, (copy.Pack() / "Cards/base/1").lexically_normal().generic_string() +
                        ":5: line feed after the last line");
}

}  // namespace
}  // namespace wp::content::test
