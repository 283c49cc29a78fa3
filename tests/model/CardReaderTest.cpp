/*
 * Checks how the text of a card becomes slots and how the words in them are marked as guessed. The
 * reading tests put text into the fixture's resources under a path, read it with CardReader, and
 * compare the slots, the paths asked for or the lines logged. The marking tests build Word objects
 * directly, because they need no file. Resources and sounds come from the fixture, so a test can
 * inspect what was asked of them.
 */
#include "ModelTestSupport.h"

#include "model/CardReader.h"
#include "model/Word.h"

#include <gtest/gtest.h>

namespace wp::test {
namespace {

class CardReaderTest : public ModelTest {};

// A card written as its slots: the word, or "-" for an empty slot.
std::vector<std::string> Slots(const CardWords& words) {
    std::vector<std::string> slots;
    // An empty slot is a null pointer in the card, so each entry is tested before its text is
    // read.
    for (const auto& word : words) slots.push_back(word ? word->GetWord() : "-");
    return slots;
}

TEST_F(CardReaderTest, FileFormatGivesOneSlotPerLine) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> slots;
        int words;
    };
    // A line feed separates slots, so a final one leaves an empty slot behind it, while a carriage
    // return does not. The control-character text passes its length, 8, because a plain literal
    // would end at its zero byte, right after the line feed.
    const Case cases[] = {
        {"three lines", "a\nb\nc", {"a", "b", "c"}, 3},
        {"blank line inside", "a\n\nc", {"a", "-", "c"}, 2},
        {"final line feed", "a\nb\n", {"a", "b", "-"}, 2},
        {"carriage returns end no word", "a\r\nb\r", {"a", "b"}, 2},
        {"a blank line written with a carriage return", "a\r\n\r\nc", {"a", "-", "c"}, 2},
        {"a line of spaces is blank", "a\n \t \nc", {"a", "-", "c"}, 2},
        {"so is one of control characters", std::string("a\n\0\x01\r\r\nc", 8), {"a", "-", "c"}, 2},
        {"spaces inside a name stay", "a\r\nice cream\r", {"a", "ice cream"}, 2},
        {"one word", "word", {"word"}, 1},
        {"empty file", "", {"-"}, 0},
        {"UTF-8 text", "\xD5\xA2\xD5\xA1\xD5\xBC\nword two", {"\xD5\xA2\xD5\xA1\xD5\xBC", "word two"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resources.files["Cards/base/1"] = c.file;
        const CardWords card = CardReader::ReadCard("BASE", 1);
        EXPECT_EQ(Slots(card), c.slots);
        EXPECT_EQ(CountWords(card), c.words);
        for (const auto& word : card)
            if (word) {
                EXPECT_FALSE(word->IsGuessed());
            }
    }
}

TEST_F(CardReaderTest, PathIsTheLowerCaseThemeAndTheCardNumber) {
    LogCapture log;
    resources.files["Cards/law/17"] = "x";
    ASSERT_EQ(CardReader::ReadCard("LAW", 17).size(), 1u);
    EXPECT_EQ(resources.requested, std::vector<std::string>{"Cards/law/17"});
    EXPECT_EQ(log.Lines(LogLevel::Debug), std::vector<std::string>{"PATH__ = Cards/law/17"});
}

TEST_F(CardReaderTest, EachThemeNameIsItsValueItsKeySuffixAndInLowerCaseItsFolder) {
    struct Case {
        CardPackageType type;
        int value;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {CardPackageType::BASE, 0, "BASE", "Cards/base/3"},
        {CardPackageType::DIFFICULT, 1, "DIFFICULT", "Cards/difficult/3"},
        {CardPackageType::LAW, 2, "LAW", "Cards/law/3"},
        {CardPackageType::MED, 3, "MED", "Cards/med/3"},
        {CardPackageType::FINANCE, 4, "FINANCE", "Cards/finance/3"},
        {CardPackageType::SPORT, 5, "SPORT", "Cards/sport/3"},
    };
    // A theme added to the list without a row here fails the test.
    ASSERT_EQ(ALL_CARD_PACKAGE_TYPES.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.type), c.value);
        // The value doubles as the index into the list, so the enumerators and the list have to
        // keep the same order.
        EXPECT_EQ(ALL_CARD_PACKAGE_TYPES[static_cast<std::size_t>(c.value)], c.type);
        EXPECT_EQ(CardPackageTypeName(c.type), c.name);
        EXPECT_EQ(CardPackageTypeFromName(c.name), c.type);
        EXPECT_EQ(ThemePrefKey(Game::SEED_PREF, c.type),
                  std::string("com.quorvan.quorvan.SEED_PREF") + c.name);
        // Requests pile up from case to case, so each case starts with an empty list.
        resources.requested.clear();
        CardReader::ReadCard(CardPackageTypeName(c.type), 3);
        EXPECT_EQ(resources.requested, std::vector<std::string>{c.path});
    }
    EXPECT_EQ(CardPackageTypeFromName("law"), std::nullopt);  // names are case-sensitive
}

TEST_F(CardReaderTest, MissingFileGivesAnEmptyCardAndAnErrorLine) {
    LogCapture log;
    const CardWords card = CardReader::ReadCard("SPORT", 999);
    EXPECT_TRUE(card.empty());
    EXPECT_EQ(CountWords(card), 0);
    // Stops the test before the next line would index an empty list.
    ASSERT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Lines(LogLevel::Error)[0].find("Cards/sport/999"), std::string::npos);
}

TEST_F(CardReaderTest, AWordLongerThanACardHoldsIsCutAtALetterWithOneLine) {
    // 128 KB of two-byte Armenian letters on one line, then a short word.
    std::string letters;
    for (int i = 0; i < 65536; ++i) letters += "\xD5\xA2";
    resources.files["Cards/base/2"] = letters + "\nshort";
    LogCapture log;
    const CardWords card = CardReader::ReadCard("BASE", 2);
    ASSERT_EQ(card.size(), 2u);
    // Each letter takes two bytes, so a cut counted in code points falls at twice that many bytes
    // and not inside a letter.
    EXPECT_EQ(card[0]->GetWord(), letters.substr(0, 2 * CardReader::MAX_WORD_CODE_POINTS));
    EXPECT_EQ(card[1]->GetWord(), "short");
    EXPECT_EQ(log.Count(LogLevel::Error, "Cards/base/2"), 1) << log.Text();
    // A word of exactly the longest length stays whole and quiet.
    const std::string longest(CardReader::MAX_WORD_CODE_POINTS, 'w');
    EXPECT_EQ(CardReader::ParseCard(longest, "x")[0]->GetWord(), longest);
    // The capture still covers the first card, so a total of one means this word added no line.
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(CardReaderTest, SelectingAWordTogglesItWithTheMatchingSound) {
    Word word(0, "apple");
    word.OnSelect();
    EXPECT_TRUE(word.IsGuessed());
    word.OnSelect();
    EXPECT_FALSE(word.IsGuessed());
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"guessed", "unguessed"}));

    word.SetSelected();  // silent
    EXPECT_TRUE(word.IsGuessed());
    EXPECT_EQ(sounds.played.size(), 2u);

    ModelServices::Current().sounds = nullptr;  // no sound player: marking still works
    // The silent mark above left the word guessed, so this toggle clears it.
    word.OnSelect();
    EXPECT_FALSE(word.IsGuessed());
}

TEST_F(CardReaderTest, ACardIsFinishedWhenEveryNonEmptySlotIsGuessed) {
    auto a = std::make_shared<Word>(0, "a");
    auto b = std::make_shared<Word>(2, "b");
    // Slots 1 and 3 are empty, and b's number 2 is its slot rather than its rank among the words.
    const CardWords card{a, nullptr, b, nullptr};
    EXPECT_FALSE(AllWordsGuessed(card));
    a->SetSelected();
    EXPECT_FALSE(AllWordsGuessed(card));
    EXPECT_EQ(CountGuessedWords(card), 1);
    b->SetSelected();
    EXPECT_TRUE(AllWordsGuessed(card));
    EXPECT_EQ(CountGuessedWords(card), 2);
    // With no word to guess, nothing is left open, so such a card counts as finished.
    EXPECT_TRUE(AllWordsGuessed(CardWords{nullptr}));
}

}  // namespace
}  // namespace wp::test
