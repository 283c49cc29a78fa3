/*
 * Reads text files as raw bytes, cuts them into lines and checks their layout. LineFile::Read goes
 * through ReadWholeFile and SplitLines and gives up if a line is not UTF-8; layout and line count
 * problems are only reported, and the lines are still returned.
 */
#include "LineFile.h"

#include <fstream>
#include <sstream>

#include "ProblemList.h"
#include "Utf8.h"

namespace wp::content {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    // Binary mode keeps carriage returns on every platform, so Read can report them and byte
    // offsets match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            // Whatever follows the last line feed is pushed even when empty: "a\nb\n" gives "a",
            // "b" and "", and an empty text gives one empty piece.
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<std::vector<std::string>> LineFile::Read(const std::filesystem::path& file,
                                                       int expectedLines, const std::string& what,
                                                       ProblemList& problems) {
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        problems.Add(file, 0, "cannot be read");
        return std::nullopt;
    }
    std::vector<std::string> lines = SplitLines(*text);
    bool utf8 = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsValidUtf8(lines[i])) {
            problems.Add(file, static_cast<int>(i + 1), "not valid UTF-8");
            utf8 = false;
        }
    }
    if (!utf8) return std::nullopt;

    // A final line feed shows up as one empty last piece; report it once, not as a blank line.
    size_t used = lines.size();
    if (used > 1 && lines.back().empty()) {
        problems.Add(file, static_cast<int>(used - 1), "line feed after the last line");
        --used;
    }
    for (size_t i = 0; i < used; ++i) {
        const std::string& line = lines[i];
        const int n = static_cast<int>(i + 1);
        if (line.find('\r') != std::string::npos) problems.Add(file, n, "carriage return");
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            problems.Add(file, n, "blank line");
        } else if (line.front() == ' ' || line.front() == '\t' || line.back() == ' ' ||
                   line.back() == '\t') {
            problems.Add(file, n, "space at the start or end of the line");
        }
    }
    if (static_cast<int>(used) != expectedLines) {
        problems.Add(file, static_cast<int>(used),
                     std::to_string(used) + " lines; " + what + " has exactly " +
                         std::to_string(expectedLines));
    }
    // Drops the empty last piece only. The size can still differ from expectedLines, so a caller
    // must check it before indexing.
    lines.resize(used);
    return lines;
}

}  // namespace wp::content
