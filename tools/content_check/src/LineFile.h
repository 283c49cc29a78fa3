#pragma once
// A text file of a fixed number of lines (a card, an other-games description), read and checked
// for its format: valid UTF-8, no carriage return, no blank line, no line feed after the last line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wp::content {

class ProblemList;

class LineFile {
public:
    // Reads `file` and reports every format problem to `problems`, `what` naming the kind of
    // file in messages ("a card"). Returns the lines (split at line feeds, empty pieces kept),
    // or nothing when the file cannot be read or is not UTF-8.
    static std::optional<std::vector<std::string>> Read(const std::filesystem::path& file,
                                                        int expectedLines, const std::string& what,
                                                        ProblemList& problems);
};

// The whole content of `file`, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Splits `text` at every line feed, keeping empty pieces.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace wp::content
