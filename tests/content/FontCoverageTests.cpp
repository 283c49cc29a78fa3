// Every character a player may be shown has a glyph in both faces: the packs' texts (through the
// content check) and the texts written into the game's code.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FontCoverageCheck.h"
#include "ProblemList.h"
#include "Utf8.h"
#include "support/TempDir.h"

namespace wp::content::test {
namespace {

namespace fs = std::filesystem;

// The characters inside the string literals of a C++ source, outside comments.
void CollectLiterals(const fs::path& file, FontCoverageCheck::Uses& used) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // All literals of the file run together here; only which characters occur matters, not where
    // one text ends.
    std::string literal;
    for (size_t i = 0; i < text.size(); ++i) {
        // Comments are tried before quotes, so an apostrophe or quote inside a comment does not
        // open a literal. The index stops at the line feed and the loop steps past it.
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (text.compare(i, 3, "R\"(") == 0) {
            // Must come before the plain quote branch, which would treat backslashes as escapes.
            // For R"(ab)" at 0, `end` is 5, two characters are taken from 3 on, and the index
            // moves to the closing quote at 6.
            const size_t end = text.find(")\"", i + 3);
            literal += text.substr(i + 3, end - i - 3);
            i = end + 1;
        } else if (text[i] == '\'') {
            // A character literal, or a digit separator (1'000): skipped either way.
            if (i + 2 < text.size() && text[i + 1] == '\\') i += 2;
            else ++i;
            // Steps onto the closing quote if there is one. After 'a' there is; in 1'000 the next
            // character is another digit, so scanning just goes on. This also keeps '"' from
            // opening a string.
            if (i + 1 < text.size() && text[i + 1] == '\'') ++i;
        } else if (text[i] == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // Skips the escaped character too, so \" does not end the literal.
                if (text[i] == '\\') ++i;
                else literal += text[i];
            }
        }
    }
    for (const char32_t cp : CodePoints(literal)) {
        // Keeps the first file in which a character was met, for the failure message. ASCII is
        // left out.
        if (cp >= 0x80) used.try_emplace(cp, file);
    }
}

TEST(FontCoverage, TextsWrittenInTheCodeHaveGlyphsInBothFaces) {
    FontCoverageCheck::Uses used;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(WP_SOURCE_DIR) / "src")) {
        const fs::path ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) CollectLiterals(entry.path(), used);
    }
    // Guards against an empty pass: if the scan collected nothing, no glyph could be missing.
    ASSERT_TRUE(used.count(U'Բ')) << "the window title's Armenian was not found in the sources";
    for (const char* face : FontCoverageCheck::kFaces) {
        ProblemList problems;
        const auto missing = FontCoverageCheck::Missing(fs::path(WP_RESOURCES_DIR) / face, used, problems);
        // An empty result means that the face gave no answer, which is not the same as an empty
        // list of missing characters.
        ASSERT_TRUE(missing) << face;
        for (const char32_t cp : *missing) {
            // Does not stop the test, so one run lists each missing character for both faces.
            ADD_FAILURE() << ToUtf8(cp) << " in " << used.at(cp) << " has no glyph in " << face;
        }
    }
}

TEST(FontCoverage, ACharacterWithoutAGlyphIsReportedOncePerFaceAtItsFirstFile) {
    wp::test::TempDir root("wordparty-fonts-");
    fs::create_directories(root / "fonts");
    for (const char* face : FontCoverageCheck::kFaces) {
        fs::copy_file(fs::path(WP_RESOURCES_DIR) / face, root / face);
    }
    fs::create_directories(root / "xx" / "Cards" / "base");
    // DejaVu Sans has Armenian, Latin, Cyrillic and the symbols of the round, but no Chinese.
    std::ofstream(root / "xx" / "Cards" / "base" / "1") << "Արամ\nkitten\nкот\n⚙ ❚ ▶ ✕\n中文";
    std::ofstream(root / "xx" / "Cards" / "base" / "2") << "中";
    std::ofstream(root / "xx" / "strings.json") << R"({"a": "\u4e2d", "b": ["Ok"]})";
    ProblemList problems;
    FontCoverageCheck::Run(root.Path(), {root / "xx"}, problems);
    std::string lines;
    for (const Problem& p : problems.All()) {
        lines += p.file.lexically_relative(root.Path()).generic_string() + ": " + p.message + "\n";
    }
    EXPECT_EQ(lines,
              "xx/Cards/base/1: U+4E2D \"中\" has no glyph in fonts/DejaVuSans.ttf, so it would not be drawn\n"
              "xx/Cards/base/1: U+6587 \"文\" has no glyph in fonts/DejaVuSans.ttf, so it would not be drawn\n"
              "xx/Cards/base/1: U+4E2D \"中\" has no glyph in fonts/DejaVuSans-Bold.ttf, so it would not be drawn\n"
              "xx/Cards/base/1: U+6587 \"文\" has no glyph in fonts/DejaVuSans-Bold.ttf, so it would not be drawn\n");
}

TEST(FontCoverage, AFaceThatCannotBeReadIsReported) {
    wp::test::TempDir root("wordparty-fonts-");
    fs::create_directories(root / "fonts");
    fs::copy_file(fs::path(WP_RESOURCES_DIR) / FontCoverageCheck::kFaces[0], root / FontCoverageCheck::kFaces[0]);
    std::ofstream(root / FontCoverageCheck::kFaces[1]) << "not a font";
    fs::create_directories(root / "xx");
    std::ofstream(root / "xx" / "1") << "word";
    ProblemList problems;
    FontCoverageCheck::Run(root.Path(), {root / "xx"}, problems);
    // The unreadable face counts once, not once for each letter of "word", and the good face adds
    // nothing.
    ASSERT_EQ(problems.All().size(), 1u);
    EXPECT_EQ(problems.All()[0].file, root / FontCoverageCheck::kFaces[1]);
}

}  // namespace
}  // namespace wp::content::test
