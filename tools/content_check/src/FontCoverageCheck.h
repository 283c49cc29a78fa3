#pragma once
// Whether the game's two faces draw every character its texts use: the characters of each text
// file below the language packs (the string values of the JSON files, the whole of the others)
// looked up in the character map of fonts/DejaVuSans.ttf and fonts/DejaVuSans-Bold.ttf.

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace wp::content {

class ProblemList;

class FontCoverageCheck {
public:
    // Where each character is used: the first file that has it.
    using Uses = std::map<char32_t, std::filesystem::path>;
    // The faces every text is drawn with, inside a resources folder.
    static constexpr const char* kFaces[] = {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"};

    // Reports each character of the text files below `textRoots` that a face of `root` lacks,
    // once per face, at the first file that uses it.
    static void Run(const std::filesystem::path& root, const std::vector<std::filesystem::path>& textRoots,
                    ProblemList& problems);
    // The characters of `used` that the face in `fontFile` lacks; nothing, with a problem, when
    // the face cannot be read.
    static std::optional<std::vector<char32_t>> Missing(const std::filesystem::path& fontFile, const Uses& used,
                                                        ProblemList& problems);
    // Adds the characters of the text file `file` to `used`.
    static void Collect(const std::filesystem::path& file, Uses& used);
};

}  // namespace wp::content
