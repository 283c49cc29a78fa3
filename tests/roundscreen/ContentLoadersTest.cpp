// The theme records and screen texts read from the shipped packs and from broken files.

#include "app/content/ScreenTexts.h"
#include "app/content/ThemeRecords.h"
#include "model/ThemesTypeInfo.h"
#include "platform/base/FileResourceLoader.h"
#include "support/Contrast.h"
#include "support/LogCapture.h"
#include "roundscreen/MemoryResources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace wp {
namespace {

// Checks that theme records and screen texts load correctly, both from the shipped packs and from
// small JSON strings. Pack builds a loader over a language's folder and the shared resource
// folder, and the ShippedPack tests run on it once per language. ThemesWith builds a valid file of
// one record and can swap one value in it, which gives BrokenRecord its faulty input. Loading
// problems are reported as log lines rather than exceptions, so a test creates its LogCapture
// before it loads or parses and then reads the error lines from it.
FileResourceLoader Pack(const std::string& language) {
    const std::filesystem::path resources(WP_RESOURCES_DIR);
    return FileResourceLoader({resources / language, resources});
}

class ShippedPack : public ::testing::TestWithParam<std::string> {};

// Position matters here: record i must be the theme at index i of ALL_CARD_PACKAGE_TYPES, and only
// the first may be marked as kept on. The size is asserted first so that a short or long list
// stops the test before the loop indexes by it.
TEST_P(ShippedPack, HoldsSixThemesInDisplayOrderWithTheirPictures) {
    test::LogCapture log;
    const FileResourceLoader pack = Pack(GetParam());
    const ThemeRecords::Records records = ThemeRecords::Load(pack);
    ASSERT_EQ(records.size(), 6u);
    for (size_t i = 0; i < records.size(); ++i) {
        const ThemesTypeInfo& r = *records[i];
        EXPECT_EQ(r.GetPackageType(), ALL_CARD_PACKAGE_TYPES[i]);
        EXPECT_GE(r.GetTotalCardsCount(), 60);
        EXPECT_EQ(r.GetPackageDescriptionInfo()._type, r.GetPackageType());
        EXPECT_FALSE(r.GetPackageDescriptionInfo()._name.empty());
        for (const std::string& picture : {r.GetThemeIcon(), r.GetTypeIcon(), r.GetClosedCardSprite()}) {
            EXPECT_TRUE(pack.LoadText(picture)) << picture;
        }
        EXPECT_EQ(r.IsKeptOn(), i == 0);
        // The card must be opaque because the contrast test lays the word band over this colour
        // and treats it as the bottom layer.
        EXPECT_EQ(r.GetCardBgColor().a, 1.0f);
    }
    EXPECT_EQ(records[0]->GetTotalCardsCount(), 200);
    EXPECT_EQ(records[2]->GetClosedCardSprite(), "pictures/closed_card/purple.svg");
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

TEST_P(ShippedPack, HoldsTheRoundScreenTexts) {
    test::LogCapture log;
    const ScreenTexts texts = ScreenTexts::Load(Pack(GetParam()));
    for (const char* key : {"round.seconds", "round.pause", "round.resume", "round.paused", "round.leave",
                            "round.leave_question", "round.leave_yes", "round.leave_no", "main_menu.rules",
                            "main_menu.settings"}) {
        EXPECT_TRUE(texts.Has(key)) << key;
        // Get returns the key itself when a text is missing, so this also catches a pack whose
        // text is merely a copy of its key.
        EXPECT_NE(texts.Get(key), key);
    }
    // Both checks are needed: a text that had no placeholder at all would pass this one but would
    // not contain the team name.
    EXPECT_EQ(texts.Format("turn.first_team", "team", "Owls").find("{team}"), std::string::npos);
    EXPECT_NE(texts.Format("turn.first_team", "team", "Owls").find("Owls"), std::string::npos);
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

TEST_P(ShippedPack, AGuessedWordStandsOutAndEveryWordReadsOnEveryTheme) {
    using test::Contrast;
    using test::Over;
    test::LogCapture log;
    const ThemeRecords::Records records = ThemeRecords::Load(Pack(GetParam()));
    ASSERT_EQ(records.size(), 6u);
    std::ostringstream table;
    table << GetParam() << " theme      marked/unmarked  text/unmarked  text/marked\n";
    for (const auto& record : records) {
        const ThemesTypeInfo& r = *record;
        const Color card = r.GetCardBgColor();
        // The selected word colour may be partly transparent, so it is first blended onto the
        // card. The ratios then use the colour the player really sees.
        const Color band = Over(r.GetSelectedWordColor(), card);
        const double states = Contrast(band, card);
        const double unmarked = Contrast(r.GetWordTextColor(), card);
        const double marked = Contrast(r.GetSelectedTextColor(), band);
        const std::string name(CardPackageTypeName(r.GetPackageType()));
        // With a name of up to 10 characters a row takes 52 characters including the line end. The
        // widths are minimums, so a longer name widens the row, and snprintf cuts it at the
        // buffer's end rather than writing past it.
        char row[96];
        std::snprintf(row, sizeof row, "%-10s %9.2f:1 %12.2f:1 %11.2f:1\n", name.c_str(), states, unmarked, marked);
        table << row;
        // These are EXPECTs, so a theme that fails does not stop the loop and the printed table
        // still lists all six.
        EXPECT_GE(states, 3.0) << name << ": a marked word must stand out from the unmarked ones";
        EXPECT_GE(unmarked, 4.5) << name << ": unmarked words must read on the card";
        EXPECT_GE(marked, 4.5) << name << ": marked words must read on their band";
    }
    std::cout << table.str();
}

// The values are folder names under the resource directory. A new language gets the three tests
// above only once its folder name is added here.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedPack, ::testing::Values("en", "hy"));

// One valid record, with `field` replaced by `value` (raw JSON).
std::string ThemesWith(const std::string& field, const std::string& value) {
    // The layout matters to the search below: a field is found by its quoted name, a colon and one
    // space, so a changed record must keep that spacing.
    std::string record = R"({"type": "LAW", "total_cards_count": 60,
        "card_bg_color": [0.3, 0.1, 0.5, 1.0], "selected_word_color": [0.2, 0.0, 0.3, 1.0], "selected_text_color": [0.9, 0.8, 1, 1],
        "text_color": [1, 1, 1, 1], "theme_icon": "pictures/themes/law.svg",
        "type_icon": "pictures/cards/law.svg", "closed_card": "pictures/closed_card/purple.svg",
        "kept_on": false,
        "description": {"name": "Law", "description": "Long", "short_description": "Short",
                        "cards_count": "60 cards", "age": "12+", "is_short": true,
                        "icon": "pictures/themes/law.svg"}})";
    if (!field.empty()) {
        const std::string key = "\"" + field + "\": ";
        // The first match is used, so "description" means the outer object and not the text of the
        // same name inside it. The field must exist in the record, because a failed search would
        // give a meaningless position.
        const size_t at = record.find(key) + key.size();
        size_t end = at;
        // Finds where the old value ends by counting brackets. In "card_bg_color" the '[' raises
        // the depth to 1, so the commas inside are passed over; the ']' brings it back to 0 and
        // the next comma ends the value. A last field has no comma and ends when the enclosing '}'
        // takes the depth to -1. Quotes are not looked at, so the record's texts must hold no
        // brackets, and a text used as a value no commas.
        int depth = 0;
        for (; end < record.size(); ++end) {
            const char c = record[end];
            if (c == '[' || c == '{') ++depth;
            if (c == ']' || c == '}') --depth;
            if (depth < 0 || (depth == 0 && c == ',')) break;
        }
        record.replace(at, end - at, value);
    }
    return R"({"themes": [)" + record + "]}";
}

// The value is raw JSON, so a text needs its own quotes: 0 is a number, while "\"60\"" is a text
// where a number is expected.
struct RecordFault {
    const char* field;
    const char* value;
    const char* logged;  // part of the error line
};

class BrokenRecord : public ::testing::TestWithParam<RecordFault> {};

// One bad field drops the whole record and gives exactly one error line. Themes are counted from 1
// in that line, so the only record is "theme 1".
TEST_P(BrokenRecord, IsLeftOutWithALineNamingTheField) {
    const RecordFault& fault = GetParam();
    test::LogCapture log;
    const auto records = ThemeRecords::Parse(ThemesWith(fault.field, fault.value), "themes.json");
    EXPECT_TRUE(records.empty());
    const auto errors = log.Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("THEMES__ themes.json theme 1"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(fault.logged), std::string::npos) << errors[0];
}

// Each case breaks one rule: theme names are matched with their case, a count must be a number
// above 0, and a colour needs four parts within 0..1. "name" sits inside the description, so its
// error names the outer field.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenRecord,
    ::testing::Values(RecordFault{"type", R"("law")", "\"type\" is not a theme name"},
                      RecordFault{"total_cards_count", "0", "\"total_cards_count\""},
                      RecordFault{"total_cards_count", "\"60\"", "\"total_cards_count\""},
                      RecordFault{"card_bg_color", "[0.3, 0.1, 0.5]", "\"card_bg_color\" is not [r, g, b, a]"},
                      RecordFault{"text_color", "[1, 1, 2, 1]", "\"text_color\" has a part outside 0..1"},
                      RecordFault{"closed_card", R"("../../etc/passwd")", "\"closed_card\" is not a picture path"},
                      RecordFault{"type_icon", "7", "\"type_icon\" is not a text"},
                      RecordFault{"name", "null", "\"description\" is incomplete"},
                      RecordFault{"description", "[]", "\"description\" is not an object"}));

TEST(ThemeRecordsTest, AGoodRecordIsReadFieldByField) {
    test::LogCapture log;
    const auto records = ThemeRecords::Parse(ThemesWith("", ""), "themes.json");
    ASSERT_EQ(records.size(), 1u);
    const ThemesTypeInfo& r = *records[0];
    EXPECT_EQ(r.GetPackageType(), CardPackageType::LAW);
    EXPECT_EQ(r.GetCardBgColor(), (Color{0.3f, 0.1f, 0.5f, 1.0f}));
    EXPECT_EQ(r.GetSelectedWordColor(), (Color{0.2f, 0.0f, 0.3f, 1.0f}));
    // The file gives the last two parts as the integers 1 and 1, so whole numbers must be accepted
    // as colour parts as well as decimals.
    EXPECT_EQ(r.GetSelectedTextColor(), (Color{0.9f, 0.8f, 1.0f, 1.0f}));
    EXPECT_EQ(r.GetTypeIcon(), "pictures/cards/law.svg");
    const PackagesDescriptionInfo& d = r.GetPackageDescriptionInfo();
    EXPECT_EQ(d._name, "Law");
    EXPECT_EQ(d._shortDescription, "Short");
    EXPECT_EQ(d._cardsCount, "60 cards");
    EXPECT_EQ(d._ageInfo, "12+");
    EXPECT_TRUE(d._isShort);
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

TEST(ThemeRecordsTest, OneBadRecordLeavesTheOthersAndASecondRecordOfAThemeIsDropped) {
    test::LogCapture log;
    const std::string good = ThemesWith("", "");
    // Cuts the bare record out of the "themes" array. The first '[' and the last ']' are the
    // array's own, as the colour arrays lie between them.
    const std::string record = good.substr(good.find('[') + 1, good.rfind(']') - good.find('[') - 1);
    // Works on a copy, so `record` stays LAW. The search is for capitals and so hits the type
    // value, not the lower-case picture paths.
    const std::string base = std::string(record).replace(record.find("LAW"), 3, "BASE");
    // The list is BASE, an incomplete MED, LAW and LAW again. Of the two LAW records the first is
    // kept.
    const auto records = ThemeRecords::Parse(
        R"({"themes": [)" + base + R"(, {"type": "MED"}, )" + record + ", " + record + "]}", "themes.json");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->GetPackageType(), CardPackageType::BASE);
    EXPECT_EQ(records[1]->GetPackageType(), CardPackageType::LAW);
    EXPECT_EQ(log.Count(LogLevel::Error, "theme 2: \"total_cards_count\" is missing"), 1);
    // The number is the place in the file, not among the records kept: the repeated LAW is fourth
    // even though only two records were accepted before it.
    EXPECT_EQ(log.Count(LogLevel::Error, "theme 4: a second record of LAW"), 1);
}

TEST(ThemeRecordsTest, AnUnreadableFileGivesNoRecordAndSaysWhy) {
    // The texts fail at different depths: nothing to parse, an unclosed object, a root that is not
    // an object, "themes" that is not an array, and entries that are not objects. The last may log
    // a line per entry, so the check asks for at least one.
    for (const char* text : {"", "{", "[]", R"({"themes": {}})", "{\"themes\": [1, 2]}"}) {
        test::LogCapture log;
        EXPECT_TRUE(ThemeRecords::Parse(text, "themes.json").empty()) << text;
        EXPECT_GE(log.Count(LogLevel::Error, "THEMES__"), 1) << text;
    }
    test::LogCapture log;
    EXPECT_TRUE(ThemeRecords::Load(test::MemoryResources{}).empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "THEMES__ cannot read themes.json"), 1);
}

TEST(ScreenTextsTest, AMissingKeyShowsAsItselfAndIsLoggedOnce) {
    test::LogCapture log;
    const ScreenTexts texts = ScreenTexts::Parse(R"({"round.pause": "Pause", "round.count": 3})", "strings.json");
    EXPECT_EQ(texts.Get("round.pause"), "Pause");
    EXPECT_EQ(texts.Get("round.nothing"), "round.nothing");
    // The second call repeats the first on purpose: it must give the same answer without adding a
    // line, or a text drawn each frame would flood the log.
    EXPECT_EQ(texts.Get("round.nothing"), "round.nothing");
    // A value of the wrong type is reported and then treated like a missing key.
    EXPECT_EQ(texts.Get("round.count"), "round.count");
    EXPECT_EQ(log.Count(LogLevel::Error, "STRINGS__ missing key = round.nothing"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"round.count\" is not a text"), 1);
}

TEST(ScreenTextsTest, AnUnreadableFileGivesAnEmptyTable) {
    for (const char* text : {"", "not json", R"(["a", "b"])"}) {
        test::LogCapture log;
        const ScreenTexts texts = ScreenTexts::Parse(text, "strings.json");
        EXPECT_EQ(texts.Size(), 0u);
        // An empty table is still usable: lookups fall back to the key, so a screen shows key
        // names instead of failing.
        EXPECT_EQ(texts.Get("round.pause"), "round.pause");
        EXPECT_EQ(log.Count(LogLevel::Error, "STRINGS__ strings.json is not a JSON object"), 1) << text;
    }
    test::LogCapture log;
    EXPECT_EQ(ScreenTexts::Load(test::MemoryResources{}).Size(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error, "STRINGS__ cannot read strings.json"), 1);
}

TEST(ScreenTextsTest, FormatReplacesEveryPlaceholder) {
    const ScreenTexts texts = ScreenTexts::Parse(R"({"k": "{count} of {count} points"})", "strings.json");
    EXPECT_EQ(texts.Format("k", "count", "7"), "7 of 7 points");
    // The value contains the placeholder itself. Replacement must go on after the inserted text,
    // because searching it again would find "{count}" without end.
    EXPECT_EQ(texts.Format("k", "count", "{count}"), "{count} of {count} points");
}

}  // namespace
}  // namespace wp
