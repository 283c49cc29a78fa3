#pragma once
// The problems one run of the content check found, each tied to a file and a line.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace wp::content {

struct Problem {
    std::filesystem::path file;
    int line = 0;  // 1-based; 0 when the problem concerns the file as a whole
    std::string message;
};

class ProblemList {
public:
    // Records one problem.
    void Add(const std::filesystem::path& file, int line, std::string message);
    // All problems in the order they were found.
    const std::vector<Problem>& All() const { return _problems; }
    bool Empty() const { return _problems.empty(); }
    // Prints every problem as `file:line: message`, one a line.
    void Print(std::ostream& out) const;

private:
    std::vector<Problem> _problems;
};

}  // namespace wp::content
